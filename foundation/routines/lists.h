// Filling combo boxes, list boxes and radio groups; resetting search panels.
#pragma once

#include "platform/widgets/containers.h"

namespace zumis {

/// "isempty" empties the list.
void gpAddListItem(const QString& item, ControlBase& list, bool allowDuplicate = false);
void gpAddListItems(const QStringList& items, ControlBase& list);
/// Each row gives the trimmed `field`, followed by the separator and `field2` when there is one.
void gpFillListFromQuery(DataSet& query, const QString& field, const QString& field2, ControlBase& list,
                         bool addBlank, bool clear, const QString& separator = {},
                         bool allowDuplicates = false);
/// The distinct values of a table's column that are not blank. `where` is program text and may also order.
QStringList distinctValues(const QString& table, const QString& field, const QString& where = {});
/// Fills a list with the distinct values of a table's column; a bound list's own when `field` is empty.
/// A failure only shows on the status line.
void GPAddComboBox(ControlBase& list, const QString& table, const QString& field = {}, bool addBlank = true,
                   const QString& where = {}, const QString& field2 = {}, const QString& separator = {},
                   bool clear = true);
void gpAddComboBoxText(const QString& text, const QString& separator, Combo& combo, bool addBlank,
                       bool clear = true);

/// The chosen item, or its first `length` characters, trimmed.
QString gfRadioText(const RadioGroup& group, int length = 0);
/// Makes each item's value its text before ":".
void gpSetRadioValues(RadioGroup& group);

/// Puts the hint of each edit and combo box back as its text; a negative tag keeps the text.
void gpResetQueryPanel(Panel& panel);
/// Where the settings ask for it.
void gpClearQueryEdit(Edit& edit);
inline void gpSetFocus(ControlBase& control) {
    control.focus();
}

} // namespace zumis
