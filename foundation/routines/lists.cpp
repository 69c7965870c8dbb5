/*
 * Fills combo boxes, list boxes and radio groups from texts, queries or table columns, and resets
 * search panels. Most list changes go through changeItems, which reads a control's items, lets a
 * callback edit them and writes them back in one go. GPAddComboBox builds on gpFillListFromQuery
 * and may put the work off until a combo box is used.
 */
#include "foundation/routines/lists.h"

#include "foundation/routines/messages.h"
#include "foundation/routines/texts.h"
#include "foundation/session.h"

namespace zumis {
namespace {

// Each cast gives null for the wrong type, so only the matching control is changed; a control of
// another kind is left as it is, without an error.
void changeItems(ControlBase& list, const std::function<void(QStringList&)>& change) {
    const auto apply = [&](auto* control) {
        if (!control)
            return;
        QStringList items = control->items();
        change(items);
        control->setItems(items);
    };
    apply(dynamic_cast<Combo*>(&list));
    apply(dynamic_cast<ListBox*>(&list));
    apply(dynamic_cast<RadioGroup*>(&list));
}

} // namespace

void gpAddListItem(const QString& item, ControlBase& list, bool allowDuplicate) {
    changeItems(list, [&](QStringList& items) {
        if (item == "isempty")
            items.clear();
        else if (allowDuplicate || !items.contains(item))
            items << item;
    });
}

void gpAddListItems(const QStringList& more, ControlBase& list) {
    changeItems(list, [&](QStringList& items) { items << more; });
}

void gpFillListFromQuery(DataSet& query, const QString& field, const QString& field2, ControlBase& list,
                         bool addBlank, bool clear, const QString& separator, bool allowDuplicates) {
    query.open();
    changeItems(list, [&](QStringList& items) {
        // Clearing comes before the blank item, which therefore stands first in a cleared list.
        if (clear)
            items.clear();
        if (addBlank)
            items << QString();
        const Field* first = query.findField(field);
        const Field* second = query.findField(field2);
        query.forEach([&] {
            // With the separator "-", the values "A1 " and "Bolt" give "A1-Bolt". If `field` is
            // not in the query every item is empty and skipped; if `field2` is missing the
            // separator is dropped too.
            const QString item =
                !first ? QString()
                       : first->text().trimmed() + (second ? separator + second->text().trimmed() : "");
            if (!item.isEmpty())
                items << item;
        });
        // This covers the items that were in the list before as well, when it was not cleared.
        if (!allowDuplicates)
            items.removeDuplicates();
    });
}

QStringList distinctValues(const QString& table, const QString& field, const QString& where) {
    QStringList values;
    for (const Record& row :
         session().TRAutoCommit.select("select distinct " + field + " from " + table + "  " + where))
        if (!row[0].text().trimmed().isEmpty())
            values << row[0].text().trimmed();
    return values;
}

void GPAddComboBox(ControlBase& list, const QString& table, const QString& field, bool addBlank,
                   const QString& where, const QString& field2, const QString& separator, bool clear) {
    const auto* input = dynamic_cast<Input*>(&list);
    // A list that is not an Input has no field name to fall back on, so its caller must pass
    // `field`.
    const QString first = field.isEmpty() && input ? input->fieldName() : field;
    const QString sql = "select distinct " + first + (field2.isEmpty() ? "" : u',' + field2) + " from " +
                        table + "  " + where;
    // Everything but the list is captured by value, since a combo box may call this long after the
    // parameters are gone. The query is created inside for the same reason.
    const auto fill = [=, &list] {
        Query values(session().TRAutoCommit, sql);
        if (!quietly([&] { gpFillListFromQuery(values, first, field2, list, addBlank, clear, separator); }))
            gpShowStatus("ERROR on GPAddComboBox " + sql);
    };
    // A pass over a whole table costs as much as a form's list: a combo box waits until it is used.
    if (auto* combo = dynamic_cast<Combo*>(&list))
        combo->fillWhenNeeded(fill);
    else
        fill();
}

void gpAddComboBoxText(const QString& text, const QString& separator, Combo& combo, bool addBlank,
                       bool clear) {
    // The order is the kept items, the blank one, then the new ones; duplicates are not removed.
    combo.setItems((clear ? QStringList() : combo.items()) + QStringList(addBlank ? 1 : 0, QString()) +
                   gfStrToList(text, separator));
}

QString gfRadioText(const RadioGroup& group, int length) {
    return (length > 0 ? group.itemText().left(length) : group.itemText()).trimmed();
}

void gpSetRadioValues(RadioGroup& group) {
    QStringList values;
    // The item "1:Cash" gets the value "1".
    for (const QString& item : group.items())
        values << gfStrBefore(item, ":");
    group.setValues(values);
}

void gpResetQueryPanel(Panel& panel) {
    for (Input* box : panel.inputs())
        if (box->tag >= 0 && !box->dataSet() && (dynamic_cast<Edit*>(box) || dynamic_cast<Combo*>(box)))
            box->setInputText(box->hint);
}

void gpClearQueryEdit(Edit& edit) {
    if (session().gbQQclear)
        edit.clear();
}

} // namespace zumis
