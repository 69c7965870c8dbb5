/*
 * Arranges the bar, the pages and the line buttons of a master-detail form. A derived design then
 * fills Ts1 and PnQry, and gives pndtl, QQ1 and La0 their places.
 */
#include "forms/base/edit_form_design.h"

namespace zumis {

// TR1 is declared before qMain and qDtl, so it is already set when their initialisers use it.
EditFormDesign::EditFormDesign(const QString& name, const QString& caption, db::Connection& connection)
    : BarFormDesign(name, caption), TR1(add<Transaction>("TR1", connection)) {
    using namespace ui;
    PnA.setContent(Row{DbnZ, BtnAdd, BtnMdf, BtnDlt, BtnCnl, BtnSav, btnQy, BtnRfh, CBQRD, PnOwnButtons,
                       Stretch{}, BtnHlp, BtnCls});
    pndtl.setContent(Row{BtnAdd1, BtnDlt_d});
    pndtl.setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    TabNewQy.setContent(PnQry);
    setContent(Column{PnA, Grow{PgCtl}}, 0);

    La0.setForegroundRole(QPalette::PlaceholderText);
    BtnCnl.discardsInput = true;
    // Lines are added by keys in the grid, so Tab goes from the header straight into it.
    BtnAdd1.setFocusPolicy(Qt::NoFocus);
    BtnDlt_d.setFocusPolicy(Qt::NoFocus);
    // insertAction puts an item before the one named first: copying lines stands ahead of the
    // plain copy, pasting ahead of the export.
    ppmu1.insertAction(&PMCopytoClipbd, &PMCopyAdd);
    ppmu1.insertAction(&pmExcel, &PMPasteFromClipbd);
}

Query& EditFormDesign::addDetail(const QString& name, const QString& sql, int setTag) {
    Query& set = add<Query>(name, TR1, sql).live();
    set.tag = setTag;
    return set;
}

} // namespace zumis
