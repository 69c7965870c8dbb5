// The window in which users design a report format.
#pragma once

#include "platform/report/designer/catalog.h"
#include "platform/report/designer/draft.h"

#include <QDialog>

namespace zumis::report {

class Canvas;
class PropertyPanel;
class ToolBar;

class Designer : public QDialog {
public:
    struct Host {
        /// Proposed as the report's title.
        QString reportName;
        /// Raises an Error when it cannot; the design then stays open.
        std::function<void(const Format&)> save;
        std::function<void(const Format&)> preview;
    };

    Designer(const Format& format, const Environment& environment, Host host, QWidget* parent);

    /// Closing asks what is to become of changes.
    void reject() override;

private:
    ToolBar* editBar();
    ToolBar* insertBar();
    void addViewTools(ToolBar& bar);
    QMenu* addMenu(ToolBar& bar, const QString& text);
    void addChoice(QMenu& menu, const QString& name, const QString& text, std::function<void()> handler);
    QAction* needs(std::function<bool()> condition, QAction* action);
    void refresh();

    void insert(Item item, QSizeF size);
    void paste();
    void saveAndClose();
    /// False when the user had to be told of a fault.
    bool attempt(const std::function<void(const Format&)>& step);

    Host host_;
    Catalog catalog_;
    Draft draft_;
    Canvas* canvas_;
    PropertyPanel* panel_;
    std::vector<std::pair<QAction*, std::function<bool()>>> conditions_;
    std::vector<Item> copied_;
};

} // namespace zumis::report
