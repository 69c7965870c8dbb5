// The window that shows a report's pages, and prints or exports them.
#pragma once

#include "platform/report/delivery.h"

#include <QDialog>

class QComboBox;
class QLabel;
class QSpinBox;

namespace zumis::report {

class PageView;
class ToolBar;

class Preview : public QDialog {
public:
    Preview(const Job& job, QWidget* parent);

    /// Empty until something has been printed.
    const QString& printerUsed() const { return printerUsed_; }

private:
    void addPaging(ToolBar& bar);
    void addZoom(ToolBar& bar);
    void print();
    void exportTo(const QString& kind, const QString& extension,
                  void (*write)(const Document&, const QString&));

    Job job_;
    PageView* view_;
    /// Where the last export went.
    QLabel* saved_;
    QString printerUsed_;
};

} // namespace zumis::report
