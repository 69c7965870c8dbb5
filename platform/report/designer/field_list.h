// The chosen data set's fields, to be dragged onto the canvas.
#pragma once

#include "platform/report/designer/catalog.h"

#include <QWidget>

class QComboBox;
class QLineEdit;
class QListWidget;

namespace zumis::report {

class FieldList : public QWidget {
public:
    explicit FieldList(const Catalog& catalog);

    /// A field was double-clicked.
    std::function<void(const FieldInfo&)> onChoose;
    std::function<void(const QString& set)> onParameters;

private:
    void fill();

    const Catalog& catalog_;
    QComboBox* sets_;
    QLineEdit* search_;
    QListWidget* fields_;
};

} // namespace zumis::report
