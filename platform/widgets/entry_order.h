// Where Enter takes the clerk: on to the next box that takes a value, in the order in which the window reads.
#pragma once

#include <Qt>

class QWidget;

namespace zumis {

/// Whether Enter may stop at this widget: it stands for a box that the user may change now, or for a grid
/// that can be edited. Tab bars, buttons, labels, read-only boxes, check boxes, boxes whose value the program
/// gives (`Field::enterPasses`), the controls beside the entry (as a report chooser) and the buttons of a
/// radio group other than the chosen one are passed over. A widget on a page behind may be reached when its
/// page can be turned to (see moveToNextInput).
bool takesEntry(QWidget& widget);

/// Moves the focus from `from`'s control to the next widget, or the one before, that takes entry, in the
/// window's focus chain, round to its start. On the way it turns the pages of page controls that lie within
/// the page shown, so that a record spread over several pages is typed page by page; a form's outermost page
/// control stays on its page, as its other pages hold other work (the search, lists to print). False when
/// there is nowhere to go.
bool moveToNextInput(QWidget& from, bool forward = true);

/// Turns the page control that holds `from` to its next (or previous) page that is shown, and puts the focus
/// into the first box there that takes entry. From a control on no page, as the window's button bar, the
/// window's outermost page control is turned. False when there is none.
bool turnPage(QWidget& from, bool forward);

/// F6: moves the focus to the first control of the next area of the window, or of the one before: the boxes
/// of a place, its buttons, each grid, the page shown below the record, the button bar, and each page of the
/// window's own page control, which is turned to. Round to the start. False when there is nowhere to go.
bool moveToNextArea(QWidget& from, bool forward);

/// Puts the focus into `widget` as Tab does on arriving, also when it has the focus already: what the box
/// holds is selected, so that what is typed replaces it.
void focusForEntry(QWidget& widget, Qt::FocusReason reason = Qt::TabFocusReason);

/// For a control that has lost the focus because it was disabled or hidden: unless something else has taken
/// the focus meanwhile, it goes back to the control once it can take it again, else to the next control of
/// the same window, never into another form.
void keepFocusInWindow(QWidget& lost);

/// Unless the focus is in a box or grid of the window already, puts it into the first one that is shown.
void focusFirstEntry(QWidget& window);

} // namespace zumis
