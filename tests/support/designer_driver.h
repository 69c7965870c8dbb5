// Works the report designer through its own controls.
#pragma once

#include "platform/report/designer/canvas.h"

#include <QDialog>

namespace zumis::test {

/// The control or action of that object name; raises when there is none.
template <class T>
T& child(QWidget& window, const QString& name) {
    if (T* found = window.findChild<T*>(name))
        return *found;
    throw Error("no control " + name);
}

class DesignerDriver {
public:
    /// A place on the canvas: a band, and millimetres within it.
    struct Place {
        int band;
        double x;
        double y;
    };

    explicit DesignerDriver(QDialog& designer);

    DesignerDriver& choose(const QString& action);
    DesignerDriver& click(Place place, Qt::KeyboardModifiers modifiers = {});
    DesignerDriver& drag(Place from, Place to);
    DesignerDriver& key(Qt::Key key, Qt::KeyboardModifiers modifiers = {});
    /// Drags the field list's entry whose caption contains the text.
    DesignerDriver& dropField(const QString& set, const QString& caption, Place place);

private:
    QPoint pointOf(Place place) const;

    QDialog& designer_;
    report::Canvas& canvas_;
};

/// Ticks fields in the designer's table dialog and confirms it.
void tickTableFields(QDialog& dialog, const QString& set, const QStringList& captions);

} // namespace zumis::test
