// Look-ups that every form shares: the pick list, the partner finder and the employee finder.
#pragma once

#include "platform/dataset/query.h"

class QWidget;

namespace zumis {

/// What a pick list shows and where the choice goes. The first column is the value that is picked.
struct PickList {
    QString sql;
    /// Of the first four columns; an empty one keeps the field's own label.
    QStringList captions;
    /// The control that asked: a data-bound one, whose field takes the value, or a plain edit box.
    QWidget* target = nullptr;
    /// Takes the value in place of the control's field.
    Field* targetField = nullptr;
    /// Takes the second column of the picked row.
    Field* secondTarget = nullptr;
    /// The value follows the target's text after a blank.
    bool appendText = false;
    bool multiSelect = false;
    /// When the target already has a value, the picked one goes into a new row.
    bool newRow = false;
    QString preFilterLabel;
    /// "A;B;C", which narrow the column that the third caption names; or a select whose first column gives
    /// both the choices and the name of the column.
    QString preFilter;
    /// For the parameters of `sql`.
    Values parameters;
};

class PickLists {
public:
    explicit PickLists(DataModule& module);

    /// Shows nothing for a read-only field. The choice is left in the target's pending edit.
    void ShowPickList(const PickList& list);

    /// Opens `qCudata` on the partners that match all the given search values.
    bool FindCust(const QString& custNo, const QString& custName = {}, const QString& sysNo = {},
                  const QString& tel1 = {}, const QString& contact = {});
    /// Opens `qCudata` on the partner of exactly this number and copies its field of the same name into
    /// `targetField`. With `check` an unknown number is refused. True when the partner exists.
    bool LookupCust(const QString& custNo, Field* targetField = nullptr, bool check = true);
    /// Opens `QHrEmp` on the matching employees who have not left. `rawCondition` is program text, never
    /// input.
    void FindEmp(const QString& empNo, const QString& empName = {}, const QString& teamNo = {},
                 const char* rawCondition = "");

    Query& qCudata;
    DataSource& dscudata;
    Query& QHrEmp;
};

} // namespace zumis
