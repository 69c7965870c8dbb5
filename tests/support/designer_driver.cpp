/*
 * Works the report designer with the events that a user's mouse and keyboard would cause. Places
 * are given in a band and millimetres, and pointOf asks the canvas for the pixel under its present
 * layout. Controls and actions are found by object name, and a missing one raises an Error. The
 * actions return the driver, so that they can be chained.
 */
#include "tests/support/designer_driver.h"

#include <QMimeData>
#include <QTest>

namespace zumis::test {
namespace {

// A part of the caption is enough; when several entries contain it, the first one found is taken.
// The list keeps ownership.
QListWidgetItem& entryOf(QListWidget& list, const QString& caption) {
    const auto found = list.findItems(caption, Qt::MatchContains);
    if (found.isEmpty())
        throw Error("no field " + caption);
    return *found.first();
}

} // namespace

DesignerDriver::DesignerDriver(QDialog& designer)
    : designer_(designer), canvas_(dynamic_cast<report::Canvas&>(child<QWidget>(designer, "canvas"))) {
    designer.activateWindow();
    // Keys reach the canvas only in an active window, so the driver waits for that here.
    EXPECT_TRUE(QTest::qWaitForWindowActive(&designer));
}

QPoint DesignerDriver::pointOf(Place place) const {
    return canvas_.pointOf(place.band, {place.x, place.y}).toPoint();
}

DesignerDriver& DesignerDriver::choose(const QString& name) {
    QAction& action = child<QAction>(designer_, name);
    // Triggering a disabled action does nothing, so without this check the step would pass
    // unnoticed.
    EXPECT_TRUE(action.isEnabled()) << name.toStdString();
    action.trigger();
    return *this;
}

DesignerDriver& DesignerDriver::click(Place place, Qt::KeyboardModifiers modifiers) {
    QTest::mouseClick(&canvas_, Qt::LeftButton, modifiers, pointOf(place));
    return *this;
}

DesignerDriver& DesignerDriver::drag(Place from, Place to) {
    // The end is worked out before the press, so nothing that the press changes can shift it.
    const QPoint end = pointOf(to);
    QTest::mousePress(&canvas_, Qt::LeftButton, {}, pointOf(from));
    QTest::mouseRelease(&canvas_, Qt::LeftButton, {}, end);
    return *this;
}

DesignerDriver& DesignerDriver::key(Qt::Key key, Qt::KeyboardModifiers modifiers) {
    canvas_.setFocus();
    QTest::keyClick(&canvas_, key, modifiers);
    return *this;
}

DesignerDriver& DesignerDriver::dropField(const QString& set, const QString& caption, Place place) {
    // The set is chosen first, because the field list is searched for that set's entries.
    child<QComboBox>(designer_, "sets").setCurrentText(set);
    auto& list = child<QListWidget>(designer_, "fields");
    // The model hands the data over to the caller. It has to outlive both events, which only point
    // to it.
    const std::unique_ptr<QMimeData> data(
        list.model()->mimeData({list.indexFromItem(&entryOf(list, caption))}));
    QDragEnterEvent enter(pointOf(place), Qt::CopyAction, data.get(), Qt::LeftButton, {});
    // A real drag would run a loop of its own. Sending the events directly keeps the test in
    // control, with the enter before the drop as Qt delivers them.
    QApplication::sendEvent(&canvas_, &enter);
    QDropEvent drop(pointOf(place), Qt::CopyAction, data.get(), Qt::LeftButton, {});
    QApplication::sendEvent(&canvas_, &drop);
    return *this;
}

void tickTableFields(QDialog& dialog, const QString& set, const QStringList& captions) {
    // The set comes before the ticks, as the captions are looked up among its fields.
    child<QComboBox>(dialog, "tableSet").setCurrentText(set);
    for (const QString& caption : captions)
        entryOf(child<QListWidget>(dialog, "tableFields"), caption).setCheckState(Qt::Checked);
    dialog.accept();
}

} // namespace zumis::test
