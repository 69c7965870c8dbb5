// A short list of choices, any number of which may be ticked.
#pragma once

#include "platform/widgets/control.h"

#include <QListWidget>

namespace zumis {

class CheckList : public Control<CheckList, QListWidget> {
public:
    explicit CheckList(const QStringList& items = {}) { setItems(items); }

    /// None of them is ticked.
    void setItems(const QStringList& items) {
        clear();
        for (const QString& text : items)
            (new QListWidgetItem(text, this))->setCheckState(Qt::Unchecked);
    }

    bool isTicked(int index) const { return item(index)->checkState() == Qt::Checked; }
    /// In list order.
    QStringList ticked() const {
        QStringList texts;
        for (int i = 0; i < count(); ++i)
            if (isTicked(i))
                texts << item(i)->text();
        return texts;
    }
    /// Ticks exactly these items.
    void tickOnly(const QStringList& items) {
        for (int i = 0; i < count(); ++i)
            item(i)->setCheckState(items.contains(item(i)->text()) ? Qt::Checked : Qt::Unchecked);
    }
};

} // namespace zumis
