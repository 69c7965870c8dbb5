// Paints the box that has the focus light blue, in every window of the program.
#pragma once

#include <QPointer>
#include <QWidget>

namespace zumis {

class FocusHighlight : public QObject {
public:
    FocusHighlight();

private:
    void focusMovedTo(QWidget* focused);

    QPointer<QWidget> painted_;
};

} // namespace zumis
