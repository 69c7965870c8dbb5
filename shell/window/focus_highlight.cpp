#include "shell/window/focus_highlight.h"

#include "platform/widgets/theme.h"

namespace zumis {
namespace {

const QColor highlight = bgr(15780518);
// Kept on the box, so that one that was left painted still gets its own colour back after its next visit.
constexpr auto ownColour = "colourBeforeFocus";

bool isWatched(QWidget& widget) {
    return qobject_cast<QLineEdit*>(&widget) || qobject_cast<QPlainTextEdit*>(&widget) ||
           qobject_cast<QComboBox*>(&widget);
}

void paint(QWidget& box, const QColor& colour) {
    QPalette palette = box.palette();
    palette.setColor(QPalette::Base, colour);
    box.setPalette(palette);
}

} // namespace

FocusHighlight::FocusHighlight() {
    connect(qApp, &QApplication::focusChanged, this,
            [this](QWidget*, QWidget* focused) { focusMovedTo(focused); });
}

void FocusHighlight::focusMovedTo(QWidget* focused) {
    if (!focused) {
        // A window that merely loses activation keeps its focused control.
        if (painted_ && painted_->window()->focusWidget() != painted_)
            painted_ = nullptr;
        return;
    }
    if (painted_)
        paint(*painted_, painted_->property(ownColour).value<QColor>());
    painted_ = isWatched(*focused) ? focused : nullptr;
    if (!painted_)
        return;
    if (const QColor colour = painted_->palette().color(QPalette::Base); colour != highlight)
        painted_->setProperty(ownColour, colour);
    paint(*painted_, highlight);
}

} // namespace zumis
