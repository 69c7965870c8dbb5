/*
 * Takes a sales shipment from customer and items through price and cost to printing and invoicing.
 * GoodsForm carries the general flow, and the overrides here fill the header from the customer,
 * the line from the item, and the display values from the line. Item entry reads the customer from
 * the header, so the customer has to be set first. Lookups leave their results in shared data
 * modules, and the handlers read them there straight after the call. The constructor does the
 * wiring and leaves the sources of lines to wireSources.
 */
#include "sales/shipping/shipment_form.h"

#include "foundation/data/look_ups.h"
#include "foundation/data/shared_data.h"
#include "foundation/forms/statistics.h"
#include "foundation/main_window.h"
#include "foundation/pictures.h"
#include "foundation/routines.h"
#include "foundation/workstation.h"
#include "sales/documents/line_entry.h"
#include "sales/partners/customer_form.h"
#include "sales/shipping/item_summary_form.h"

namespace zumis {
namespace {

// The last purchase cost counts only when it is above zero: 12 and 10 give 12, while 0 and 10 give
// 10.
Currency referenceCost(const Value& lastPurchase, const Value& standard) {
    return lastPurchase.num() > 0 ? lastPurchase.num() : standard.num();
}

} // namespace

TFPkItShip::TFPkItShip()
    : GoodsForm("FPkItShip", " 銷貨出貨單作業",
                {GoodsVoucher::Sale, shipType::salesShipment, "OD", "gn_shipno", "S", "零件領料", "SASHIP:"},
                {"客戶", "出貨", "收款紀錄", "Ed0Shipno", {"全部", "銷貨", "銷退"}, {"全部", "銷貨", "銷退"}},
                {.beforeClosingDate = "出貨日不可在客戶關帳日之前！",
                 .unitMismatch = "出貨單位無法換算庫存單位異動",
                 .paidLine = "請按[Esc]取消修改，修改前請到[出貨單沖帳]刪除本單的收款紀錄",
                 .paidDocument = "本單已有收款紀錄 刪除前請到[出貨單沖帳...]刪除收款紀錄",
                 .nothingToPost = "請先查詢欲轉傳票之銷貨單！！",
                 .alreadyPosted = "本銷貨單已轉傳票！",
                 .posted = "銷貨單傳票轉出OK",
                 .postingChoice = "Yes：寫入資料庫，No：取消結轉？",
                 .postingCancelled = "轉出傳票取消！！"}),
      ShipmentDesign(*this, *this,
                     {FSADM().QitOrd, FHalvaneDm().QShipdata, FDmPuB().MtShipSt, FHalvaneDm().QCuHisItem,
                      FSADM().MtItqy}),
      orderPage_(*this, openOrders, {.excludedKinds = {"QY", "PH"}}) {
    qMain.declare("TRANSER").onValidate = [this] {
        // A number that is not found empties TRANSERNAME, so the name from an earlier entry does
        // not stay behind.
        const bool known = FDmPuB().LookupCust(qMain["TRANSER"].text(), nullptr, false);
        qMain["TRANSERNAME"] = known ? FDmPuB().qCudata["CUSTNAMES"].text() : QString();
    };
    qMain.declare("CURR").onChange = [this] { RecalcTotals(); };
    qDtl.declare("CUSTPARTNO").onValidate = [this] { enterCustomerPart(qDtl, qMain["CUSTNO"].text()); };
    qDtl.declare("CTNERNAME").onValidate = [this] {
        if (!qDtl["CTNERNAME"].isEmpty())
            qDtl["GWADD"] = FDmPuB().GetCtnWtByNo(qDtl["CTNERNAME"].text(), 1);
    };
    // One handler serves both events: scrolling to another line and turning to another page each
    // refresh the picture.
    runAfter(
        qDtl.afterScroll, PGCBarCode.onChange = [this] { showPicture(); });
    markRows(DBGrid1, markColors[0], [this] { return qDtl["TTLIOQTY"].num() != 0; });
    CBDVADD.onDropDown = [this] {
        FSADM().FillDvAddrCombo(qMain["CUSTNO"].text(), CBDVADD, TFSADM::WithCompanyAddress);
    };
    offerCustomers({QQ1, Ed2Cu, inputOf(qMain, "CUSTNO")});
    offerSuppliers({Ed0Transer, Ed1Transer, inputOf(qMain, "TRANSER")});
    offerPhrases({inputOf(qMain, "SMRMK")});

    BtnCopyAdd.onClick = [this] { copyDocument(); };
    BtnExpBom.onClick = [this] { BtnExpBomClick(); };
    BtnSendToInvoice.onClick = [this] { BtnSendToInvoiceClick(); };
    BtnChKar.onClick = [this] {
        mainWindow()
            .open<CollectionTarget>("FARShipPayEdit")
            .showReceivables(qMain["CUSTNO"].text(), qMain["ARYM"].integer());
    };
    BtnCustEdit.onClick = [this] {
        mainWindow().open<TFsaCustDtlEdit>("FsaCustDtlEdit").quickSearch(qMain["CUSTNO"].text());
    };
    BtnSelToItemTtl.onClick = [this] { BtnSelToItemTtlClick(); };
    wireSources();

    const auto narrow = [this](ShipSearch& search) {
        search.wkNo = Ed1Wkno.text();
        search.carrier = Ed1Transer.text();
        // The condition adds a line's V16 to its shipping date and looks for sums from dt13 to
        // dt14. Lines with V16 at 0 are left out, since for them the sum would just be the
        // shipping date.
        if (cb1nextmaintaindate.isChecked())
            search.extraCondition = " and sd.v16 > 0 and sm.shipdt + sd.v16 between " +
                                    gfQuotedDate(dt13.date()) + " and " + gfQuotedDate(dt14.date());
    };
    wireRecords(records, narrow,
                {{"yyship"},
                 {"mmship"},
                 {"custno", "custnames"},
                 {"itemno2"},
                 {"itemno", "itname"},
                 {"cusales"},
                 {"shipprice"}},
                "shipq;shipamt;grossmargin");
    markRows(records.DBGrid6, markColors[0], [] { return FHalvaneDm().QShipdata["SHIPQ"].num() < 0; });
}

void TFPkItShip::FormCreate() {
    GoodsForm::FormCreate();
    showRecentDays(dt01, dt02);
    showRecentDays(records.Dt11, records.DT12);
    showRecentDays(dt13, dt14);
    showRecentDays(openOrders.from, openOrders.to);
    Dt21.setDate(today().addMonths(-24));
    DT22.setDate(today());
    GPAddComboBox(CB01type, "jsaitemm", "itemno2");
    FDmPuB().FillParamCombo(&cbbcurr, "params0", "CURR");
    // Only the second character counts: NY ticks the box, YN does not, and a setting of one
    // character leaves it unticked.
    CBAutoItio.setChecked(session().gsPkAutoItSubIO.mid(1, 1) == "Y");
}

void TFPkItShip::DsMainStateChange() {
    GoodsForm::DsMainStateChange();
    BtnChKar.setEnabled(BtnDlt.isEnabled());
    // An invoice can be sent only while INVONO is empty and TERMS contains 隨, so a document that
    // already has an invoice number does not get a second one this way.
    BtnSendToInvoice.setEnabled(BtnSendToLeg.isEnabled() && !qMain.isEmpty() &&
                                qMain["TERMS"].text().contains("隨") && qMain["INVONO"].isEmpty());
}

// A long search number finds goods documents of any type.
void TFPkItShip::requireOwnKind() {
    if (QStringList{shipType::purchaseReceipt, shipType::outsourcingReceipt, shipType::lendOut}.contains(
            qMain["SHIPTYPE"].text()))
        refuse(ZuConst::noRightToModify);
}

void TFPkItShip::QMainNewRecord() {
    GoodsForm::QMainNewRecord();
    qMain["TERMS"] = "空白";
}

void TFPkItShip::qMainCUSTNOValidate() {
    const Record customer =
        takePartner(qMain, {"CUSTPAY", "CUSTDATE", "CUSTTYPE", "MTRARATIO", "CUSTNAME", "CUSTADD",
                            "CUSTDVADD", "CUSTTEL1", "CUSTFAX1", "CUSTID", "CUSTCONTACT", "APDATE"})
            .record();
    qMain["TERMS"] = customer["INVOTYPE"];
    qMain["EXITNAME"] = customer["CUSTNAME"];
    // The delivery address falls back to the customer's main address when none is recorded.
    qMain["SHIPDVADD"] = gfIfEmpty(customer["CUSTDVADD"].text(), customer["CUSTADD"].text());
    qMain["SHIPFROM"] = customer["CUSTTEL1"];
    proposeDate();
    // Lines that were entered before the customer was set or changed get their V16 here; later
    // ones get it in itemEntered. An APDATE of 0 leaves the existing lines as they are.
    if (customer["APDATE"].num() != 0)
        qDtl.changeEach([&] {
            if (isMaintenanceItem(qDtl["ITNAME"].text()))
                qDtl["V16"] = customer["APDATE"];
        });
}

// Entering a number proposes the shipping date as PDT1, and clearing it leaves PDT1 alone. The
// totals are worked out again unless TERMS ends in 開立.
void TFPkItShip::qMainINVONOChange() {
    if (!qMain["INVONO"].isEmpty())
        qMain["PDT1"] = qMain["SHIPDT"];
    if (!qMain["TERMS"].text().endsWith("開立"))
        RecalcTotals();
}

void TFPkItShip::QDtlNewRecord() {
    GoodsForm::QDtlNewRecord();
    // Serial numbers go in steps of ten, so a count of 3 gives 30 and leaves room to place lines
    // in between.
    qDtl["SDSERNO"] = 10 * qDtl.recordCount();
}

void TFPkItShip::qDtlITEMNOValidate() {
    GoodsForm::qDtlITEMNOValidate();
    if (!looksUp(qDtl["ITEMNO"].text()))
        return;
    // Scope 1 looks for the last shipment of the item to this customer, scope 2 to any customer,
    // by way of the % pattern. An empty remark there does not overwrite the one on the line.
    if (const int scope = session().giShipAutoLastSdRmk; scope == 1 || scope == 2) {
        FHalvaneDm().OpenItLastShip(scope == 1 ? qMain["CUSTNO"].text() : "%", "%", qDtl["ITEMNO"].text(),
                                    shipType::salesShipment);
        if (!FHalvaneDm().QItLastShip["SDRMK"].isEmpty())
            qDtl["SDRMK"] = FHalvaneDm().QItLastShip["SDRMK"];
    }
    showPicture();
}

void TFPkItShip::itemEntered(DataSet& item) {
    if (isMaintenanceItem(qDtl["ITNAME"].text()))
        qDtl["V16"] = qMain["APDATE"];
    // V18 and SHIPPRICE both come from the item just looked up, but the price also depends on the
    // customer's terms in qMain.
    qDtl["V18"] = referenceCost(item["LASTINCOST"], item["ITCOST"]);
    qDtl["SHIPPRICE"] = salesPrice(qMain, item);
}

// Derives the values that are shown but not entered. With 3 containers of weight 1.5 and SHIPKG
// 40, ttlkg is 44.5. A V17 of 2.35 is split into twkg 2 and twg 35. A line without a container
// name counts a container weight of 0.
void TFPkItShip::QDtlCalcFields() {
    const Currency quantity = qDtl["SHIPQTY"].num();
    qDtl["amt"] = quantity * qDtl["SHIPPRICE"].num();
    qDtl["forsalesamt"] = quantity * qDtl["V15"].num();
    qDtl["shipItname"] = gfIfEmpty(qDtl["ODSIZE"].text(), qDtl["ITNAME"].text());

    const QString container = qDtl["CTNERNAME"].text();
    const Currency containers = qDtl["CTN2"].num();
    if (containers > 0)
        qDtl["strctn"] = containers.toString() + container;
    qDtl["mawt"] = container.isEmpty() ? 0 : FDmPuB().GetCtnWtByName(container);
    qDtl["ttlkg"] = containers * qDtl["mawt"].num() + qDtl["SHIPKG"].num();
    if (const Currency catties = qDtl["V17"].num(); catties > 0) {
        qDtl["twkg"] = catties.integerPart();
        qDtl["twg"] = catties.fraction() * 100;
    }
    qDtl["fnpict"] = pictureFile(gfIsDevMachine() ? "test" : qDtl["PICTNO"].text());
    calcMaintenanceDates(qDtl, qMain["SHIPDT"].date());
}

// The picture is loaded only while its page is in front, so scrolling through lines elsewhere
// reads no image files. Turning to the page calls this again.
void TFPkItShip::showPicture() {
    if (TabPic->isActive())
        gpLoadPicture(qDtl["fnpict"].text(), ItemPict);
}

void TFPkItShip::BtnExpBomClick() {
    if (qDtl.isEmpty())
        return;
    // A line that was handed over has not been looked up.
    if (qDtl["CHILDEXIST"].isEmpty() && FHalvaneDm().FindItem(qMain["CUSTNO"].text(), qDtl["ITEMNO"].text()))
        qDtl["CHILDEXIST"] = FHalvaneDm().qItData["CHILDEXIST"];
    ExpandComponents();
}

// The sum of the components fills only a price that is still 0, so a price already on the line is
// kept.
void TFPkItShip::componentsExpanded(Currency unitTotal) {
    if (CBSumSuBPrice.isChecked() && qDtl["SHIPPRICE"].num() == 0 && unitTotal != 0)
        qDtl["SHIPPRICE"] = unitTotal;
}

void TFPkItShip::AddFromOrder(const Record& header, const Records& lines) {
    GoodsForm::AddFromOrder(header, lines);
    // The base call has filled the header by now, so the order's own address can replace the
    // customer's. The field is searched for because not every order record need carry it.
    if (const Value* address = header.find("OMPACKING"); address && !address->isEmpty())
        qMain["SHIPDVADD"] = *address;
}

void TFPkItShip::takeOrderLine(const Record& orderLine) {
    qDtl["V15"] = orderLine["ODP4"];
    // Not every order record carries the cost fields. Without ITCOST, V18 is left alone; without
    // LASTINCOST, an empty value makes referenceCost fall back on ITCOST.
    if (orderLine.has("ITCOST"))
        qDtl["V18"] = referenceCost(orderLine.has("LASTINCOST") ? orderLine["LASTINCOST"] : Value(),
                                    orderLine["ITCOST"]);
}

void TFPkItShip::BtnSavClick() {
    // Read before saving, so the decision to print rests on the document being saved and not on
    // whatever is current afterwards. A counter sale then prints by itself if a report is chosen.
    const bool walkIn = qMain["CUSTNO"].text() == walkInCustomer;
    GoodsForm::BtnSavClick();
    AdoDs.close();
    if (walkIn && !reportName().isEmpty() && BtnRfh.shown())
        guarded([this] { BtnRfhClick(); });
}

void TFPkItShip::BtnRfhClick() {
    const QString report = reportName();
    if (report.contains("條碼"))
        session().goQrd_dtl_BarStrField = qDtl["DESCNO"];
    session().rpsummary = gfAmtToChinese(qMain["amtandtax"].integer(), "元整");
    // A report name may end in ## and a number of rows. For a name ending in ##12 and a document
    // of 5 lines, FillLabelCopies is asked for 7 more. The session values and these rows must be
    // ready before the base call prints.
    if (const QString rows = gfStrAfter(report, "##"); report.contains("##") && gfIsInteger(rows)) {
        gpShowStatus("add rec:" + rows);
        FDmPuB().FillLabelCopies(rows.toInt() - qDtl.recordCount());
    }
    GoodsForm::BtnRfhClick();
}

void TFPkItShip::btnQyClick() {
    GoodsForm::btnQyClick();
    if (TabSheet4.isActive())
        FHalvaneDm().FindCuHisItem({shipType::salesShipment, Dt21.date(), DT22.date(), Ed2Cu.text()});
}

void TFPkItShip::BtnSendToInvoiceClick() {
    requireOwnKind();
    // Before an invoice is used up for it.
    if (!CanModify() && !gfIsDevMachine())
        refuse(ZuConst::noRightToModify);
    // Terms containing 含 raise the prices by the tax rate: a rate of 5 gives a factor of 1.05,
    // other terms give 1.
    const Currency priceFactor = qMain["TERMS"].text().contains("含") ? 1 + session().grtaxrate / 100 : 1;
    const auto invoice = mainWindow()
                             .open<InvoiceTarget>("FAcInvoEdit")
                             .fillFromShipment(qMain.record(), qDtl.records(), priceFactor);
    // The sets are opened for writing before the invoice number and date go into them.
    SetSetsReadOnly(false);
    qMain["INVONO"] = invoice.number;
    // Set after INVONO, because qMainINVONOChange puts the shipping date into PDT1 and would
    // otherwise replace the invoice's date.
    qMain["PDT1"] = invoice.date;
}

void TFPkItShip::BtnSelToItemTtlClick() {
    const Records shipments = DBGSm.tickedRows();
    if (shipments.empty())
        refuse("目前沒有勾選紀錄，請先勾選要統計的紀錄!");
    Records lines;
    // The form's own detail query is run for each ticked shipment, so the lines carry the fields
    // of the detail grid, and the document currently open is not moved.
    for (const Record& shipment : shipments)
        std::ranges::move(TR1.select(qDtl.sql(), {shipment["SHIPNO"]}), std::back_inserter(lines));
    mainWindow().open<TFPkShipItemSt>("FPkShipItemSt").summarise(shipments, lines);
}

} // namespace zumis
