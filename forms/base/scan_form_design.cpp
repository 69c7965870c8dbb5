/*
 * Arranges a scan station: a large box for the scanned code on the bar, the work page below it and
 * a message strip, hidden at first, at the bottom. A derived design fills Panel1.
 */
#include "forms/base/scan_form_design.h"

namespace zumis {
namespace {

// Changes a copy of the widget's font, so that family and weight stay as they are.
void setPixelSize(QWidget& widget, int pixels) {
    QFont font = widget.font();
    font.setPixelSize(pixels);
    widget.setFont(font);
}

} // namespace

ScanFormDesign::ScanFormDesign(const QString& name, const QString& caption, db::Connection& connection)
    : BarFormDesign(name, caption), TRB0(add<Transaction>("TRB0", connection)) {
    using namespace ui;
    setPixelSize(*this, 16);
    setPixelSize(edbar, 19);
    edbar.upperCase = true;
    PnA.setContent(
        Row{edbar, PnOwnButtons, CBQRD.hidden(), Stretch{}, btnQy.hidden(), BtnHlp.hidden(), BtnCls});
    TabSheet1.setContent(Grow{Panel1});
    // With one page no tab shows; a station that adds a second gets the tab bar.
    PageControl1.setTabBarAutoHide(true);
    setContent(Column{PnA, Grow{PageControl1}, PnMsg}, 0);
    mmhelp.setGeometry(20, 30, 700, 400);

    PnMsg.setFixedHeight(50);
    PnMsg.setAlignment(Qt::AlignCenter);
    PnMsg.setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Fixed); // a long text must not widen the form
    PnMsg.setStyleSheet("background: red; color: yellow; font: bold 27px");

    pmExcel.setText("傳送至EXCEL");
    SendOO.setText("傳送到OpenOffice");
    SendOO.setName("PMOOO");
    ppmu1.removeAction(&PMCopytoClipbd);
    ppmu1.removeAction(&PmF10);
}

} // namespace zumis
