/*
 * Arranges the bar and the query page of a read-only form; a derived design fills Panel3 and
 * places MGRID.
 */
#include "forms/base/query_form_design.h"

namespace zumis {

QueryFormDesign::QueryFormDesign(const QString& name, const QString& caption) : BarFormDesign(name, caption) {
    using namespace ui;
    PnA.setContent(Row{btnQy, BitBtn1, CBQRD, PnOwnButtons, Stretch{}, BtnHlp, BtnCls});
    TabSheet1.setContent(Panel3);
    setContent(Column{PnA, Grow{PageControl1}}, 0);

    pnPrg.setContent(Column{LMsg, pbar});
    pnPrg.setFrameShape(QFrame::StyledPanel);
    // No layout holds pnPrg here, so it needs a size of its own.
    pnPrg.resize(400, 60);
    LMsg.setAlignment(Qt::AlignCenter);
    mmhelp.setGeometry(20, 30, 700, 400);

    pmExcel.setText("傳送至EXCEL");
    SendOO.setText("傳送到OpenOffice");
    SendOO.setName("PMOOO");
    ppmu1.insertSeparator(&PMSQL);
}

} // namespace zumis
