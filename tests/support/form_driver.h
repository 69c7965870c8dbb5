// Works a form as a clerk would. Each step fails the test when the clerk could not take it: the control is
// missing, hidden, disabled or read-only. A refusal ends the step, and its text is taken back as Esc would.
#pragma once

#include "platform/widgets/form.h"

#include <QPointer>

namespace zumis::test {

using Entries = std::vector<Match>;

/// Sends keys to the control that has the focus: "\t" is Tab, "\n" Enter, "\x1b" Esc; Chinese arrives as from
/// an input method.
void typeKeys(const QString& text);
void pressKey(Qt::Key key, Qt::KeyboardModifiers modifiers = {});
/// Saves a picture as build/pictures/<name>.png.
void savePicture(QWidget& widget, const QString& name);
/// Every cell of every row of the grid, the current one and the others, must be legible: text that stands
/// out from its background at least 4.5 to 1.
void expectLegible(Grid& grid);
/// Names a widget in a test's message: the field of its box, else its control's name, else its class.
QString describe(QWidget* widget);

class FormDriver {
public:
    template <class W>
    explicit FormDriver(Window<W>& window) : owner_(&window), widget_(&window) {}

    bool isOpen() const;
    template <class T>
    T& as() const {
        return dynamic_cast<T&>(owner());
    }
    template <class T>
    T& get(const QString& name) const {
        return owner().get<T>(name);
    }
    DataSet& set(const QString& name) const { return get<DataSet>(name); }
    /// A field of qMain.
    const Value& operator[](const QString& field) const { return set("qMain")[field].value(); }
    /// Each row of a set as the given fields ("A,B") joined by "|".
    QStringList rows(const QString& setName, const QString& fields) const;
    /// Whether a control is there for the user: shown and enabled, as is everything around it.
    bool offers(const QString& name) const;

    FormDriver& press(const QString& button);
    /// Brings a page to the front, by its name or caption.
    FormDriver& showPage(const QString& page);
    /// Types or chooses each value in turn. A name is that of a control, or of a field of `setName` that has
    /// an input or a grid column. Tick boxes take true and false; radio groups a value, an item or an index.
    FormDriver& enter(const Entries& entries, const QString& setName = "qMain");
    /// Moves down past the last row of the grid on `setName`, types the cells and posts the line.
    FormDriver& addLine(const Entries& cells, const QString& setName = "qDtl");
    /// Types cells of the current row and posts it.
    FormDriver& editLine(const Entries& cells, const QString& setName = "qDtl");
    /// Moves a set to the first row with these values.
    FormDriver& goTo(const QString& setName, const Entries& row);
    FormDriver& tick(const QString& grid, const Entries& row);
    FormDriver& focus(const QString& control);
    /// Puts the cursor of the grid on `setName` on a column.
    FormDriver& focusCell(const QString& field, const QString& setName = "qDtl");
    FormDriver& key(const QString& control, Qt::Key key, Qt::KeyboardModifiers modifiers = {});
    /// Enters a text and presses Enter, as a scanner does.
    FormDriver& submit(const QString& control, const QString& text);
    FormDriver& doubleClick(const QString& control);
    /// Chooses an entry of a control's pop-up menu.
    FormDriver& choose(const QString& control, const QString& menuItem);
    FormDriver& close();
    /// Saves a picture of the whole window; see savePicture.
    FormDriver& picture(const QString& name);

private:
    ComponentOwner& owner() const;
    ControlBase& control(const QString& name) const;
    Grid& gridOn(DataSet& set, const QString& field = {}) const;
    void reach(ControlBase& control) const;
    void enterInto(Input& input, const Value& value) const;
    void enterCell(DataSet& set, const Match& cell) const;
    FormDriver& step(const Handler& action);

    ComponentOwner* owner_;
    QPointer<QWidget> widget_;
};

} // namespace zumis::test
