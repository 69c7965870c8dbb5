/*
 * Finds partners and employees and lets the user pick a value from any select. The finders reopen
 * the shared queries `qCudata` and `QHrEmp` and leave them on the result for the caller to read,
 * so the next search replaces it. The pick list instead runs on a query of its own and hands the
 * choice to a field or a plain edit box.
 */
#include "foundation/data/pick_lists.h"

#include "foundation/data/look_ups.h"

#include "foundation/forms/pick_list_dialog.h"
#include "foundation/routines.h"
#include "platform/widgets/dialogs.h"

namespace zumis {
namespace {

// The text "select " decides between the two forms. "A;B;C" is split as it stands and narrows the
// column named by the third caption.
TFMisParam::PreFilter preFilterOf(const PickList& list, db::Transaction& transaction) {
    if (!list.preFilter.contains("select ", Qt::CaseInsensitive))
        return {list.preFilter.split(';', Qt::SkipEmptyParts), list.captions.value(2)};
    TFMisParam::PreFilter preFilter{{QString()}};
    for (const Record& row : transaction.select(list.preFilter)) {
        preFilter.choices << row[0].text().trimmed();
        // The column name comes from the rows themselves, so a select that finds nothing leaves it
        // empty.
        preFilter.column = row.names().first();
    }
    // Done after trimming, so that values differing only in their padding become one choice.
    preFilter.choices.removeDuplicates();
    return preFilter;
}

} // namespace

PickLists::PickLists(DataModule& module)
    : qCudata(module.add<Query>("qCudata", session().TRAutoCommit, "foundation/partner_lookup.sql")
                  .live("JSACUSTM")),
      dscudata(module.add<DataSource>("dscudata", qCudata)),
      QHrEmp(module.add<Query>("QHrEmp", session().TRAutoCommit, "foundation/employee_lookup.sql")) {
    qCudata.calculated("cuno_name", FieldType::Text);
    qCudata.calculated("CuNoAndNm", FieldType::Text);
    qCudata.onCalcFields = [this] {
        qCudata["cuno_name"] = qCudata["CUSTNO"].text() + "_" + qCudata["CUSTNAMES"].text();
        qCudata["CuNoAndNm"] = qCudata["CUSTNAMES"].text() + "&&" + qCudata["CUSTNO"].text();
    };
    qCudata.beforePost = [this] { gpSetFieldDefaults(qCudata); };
    // Set again after each opening, so the filter also holds when the query is opened without
    // `FindEmp`.
    QHrEmp.afterOpen = [this] { QHrEmp.setFilter("emplvdate = '8888/8/8'"); };
}

void PickLists::ShowPickList(const PickList& list) {
    PickList resolved = list;
    const auto* input = dynamic_cast<Input*>(list.target);
    Field* const ownField = input ? input->field() : nullptr;
    if (!resolved.targetField)
        resolved.targetField = ownField;
    // Checked before the query runs. Both the control's own field and an explicit target must
    // accept the value.
    if ((ownField && !input->editable()) || (resolved.targetField && !resolved.targetField->writable()))
        return;
    // A data-bound control gets its value through the field alone; only a plain edit box stays as
    // the target.
    if (ownField)
        resolved.target = nullptr;

    // A query of its own: the target's handlers may use every shared one while the list is open.
    Query rows(qCudata.transaction(), list.sql);
    rows.openWith(list.parameters);
    // A column that the list gives no caption shows its wording, not its name.
    for (int i = 0; i < rows.fieldCount(); ++i)
        if (Field& field = rows[i]; field.label.isEmpty())
            field.label = wordingOf(field.name());
    TFMisParam dialog(rows, resolved, preFilterOf(list, rows.transaction()));
    dialogs().run(dialog);
}

bool PickLists::FindCust(const QString& custNo, const QString& custName, const QString& sysNo,
                         const QString& tel1, const QString& contact) {
    qCudata.clearConditions();
    gpAddWhere(qCudata, "cu.custno", custNo);
    gpAddWhere(qCudata, "cu.custname", custName);
    gpAddWhere(qCudata, "cu.sysno", sysNo);
    gpAddWhere(qCudata, "cu.custtel1", tel1);
    gpAddWhere(qCudata, "cu.custcontact", contact);
    qCudata.open();
    return !qCudata.isEmpty();
}

bool PickLists::LookupCust(const QString& custNo, Field* targetField, bool check) {
    // Returns before anything is touched: `qCudata` keeps its rows and `gbHandOver` its value.
    if (custNo.isEmpty())
        return false;
    // Clears the flag on each way out from here, also when an unknown number is refused.
    const auto endHandOver = qScopeGuard([] { session().gbHandOver = false; });
    qCudata.clearConditions();
    qCudata.addCondition("and cu.custno = ?", {custNo});
    qCudata.open();
    const bool found = qCudata.locate("CUSTNO", custNo);
    if (!found && check)
        refuse(ZuConst::unknownPartner);
    // Copies by name: a target called CUSTNAMES receives the partner's CUSTNAMES. A name that the
    // query lacks leaves the target unchanged.
    if (found && targetField && qCudata.hasField(targetField->name()))
        *targetField = qCudata[targetField->name()];
    return found;
}

void PickLists::FindEmp(const QString& empNo, const QString& empName, const QString& teamNo,
                        const char* rawCondition) {
    QHrEmp.clearConditions();
    gpAddWhere(QHrEmp, "empno", empNo);
    gpAddWhere(QHrEmp, "empname", empName);
    gpAddWhere(QHrEmp, "teamno", teamNo);
    // Joined with the other conditions, this keeps only employees whose leaving date is still the
    // `noDate` mark.
    QHrEmp.addCondition("and emplvdate = ?", {noDate});
    QHrEmp.addCondition(rawCondition);
    QHrEmp.open();
}

} // namespace zumis
