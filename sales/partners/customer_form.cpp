/*
 * Edits customers together with their detail sets, which are reopened for the customer whenever
 * the header row changes. The search has two levels: boxes that identify a customer, and wider
 * filters that count only while those boxes are empty. Saving a customer also adds the main
 * telephone number to the address rows if it is not there yet. Besides typing, customers arrive by
 * CSV import, which passes over numbers that exist already, and they can be collected on a list
 * for labels.
 */
#include "sales/partners/customer_form.h"

#include "foundation/data/look_ups.h"
#include "foundation/data/shared_data.h"
#include "foundation/routines.h"
#include "foundation/spreadsheets.h"
#include "sales/data/sales_data.h"

namespace zumis {
namespace {

// Must agree with the tag of the page that shows QAddDtl; with any other tag, the buttons for
// details work on qDtl.
constexpr int addressPageTag = 1;
// Counted in Big5, where a Chinese character takes two bytes, so four such characters fit.
constexpr int shortNameBytes = 8;

/// GPAddComboBox for several boxes in one pass over the partners, which costs as much as listing them. It is
/// made when the first of them is used.
void offerValuesInUse(const std::vector<Combo*>& combos) {
    // Shared by the handlers of all the boxes, so that whichever is used first fills the others
    // too.
    const auto filled = std::make_shared<bool>(false);
    const auto fillAll = [combos, filled] {
        // The first call finds false, sets the flag and goes on; later calls find true and return.
        if (std::exchange(*filled, true))
            return;
        QStringList columns;
        for (const Combo* combo : combos)
            columns << combo->fieldName();
        // Distinct applies to the combination of columns, so a single value can still repeat: area
        // N with NTD and area N with USD are two rows. Sorting by each box's own column in turn
        // brings equal values together before that box is filled.
        Query used(session().TRAutoCommit, "select distinct " + columns.join(u',') + " from jsacustm");
        used.open();
        for (Combo* combo : combos) {
            used.sort(combo->fieldName());
            gpFillListFromQuery(used, combo->fieldName(), {}, *combo, true, true, {});
        }
    };
    for (Combo* combo : combos)
        combo->fillWhenNeeded(fillAll);
}

} // namespace

TFsaCustDtlEdit::TFsaCustDtlEdit()
    : PartnerForm("FsaCustDtlEdit", "客戶主檔編輯"), CustomerDesign(*this, *this, FHalvaneDm().QCuTel) {
    manageDetail(QAddDtl, [this] { startDetailRow(QAddDtl, addressRowDate); });
    manageDetail(QSetUpDtl, [this] {
        startDetailRow(QSetUpDtl, today());
        QSetUpDtl["TP_CUD"] = "[CUSETUP]";
    });
    qMain.declare("CUSTNAME").onValidate = [this] { qMainCUSTNAMEValidate(); };
    qMain.declare("CUSTTYPE").onValidate = [this] {
        if (qMain["CUSTTYPE"].text() > "9")
            refuse("客戶主檔之類別碼限定為0..9");
    };
    PGDtl.onChange = [this] { CurDetailSet = PGDtl.activePage().tag == addressPageTag ? &QAddDtl : &qDtl; };
    BtnAddEinvoSetup.onClick = [this] { BtnAddEinvoSetupClick(); };
    Btn1goto.onClick = [this] { Btn1gotoClick(); };
    BtnOpenCuCsv.onClick = [this] { gfOpenCsvFile(MtCsv); };
    BtnInputCsv.onClick = [this] {
        importRows(MtCsv, [this](const QStringList& cells) { importCsvRow(cells); });
    };
    offerCustomers({QQ1, inputOf(qMain, "SYSNO")});
    offerPhrases({inputOf(qMain, "CUSTREM")});
    searchFrom(PnCalls);
}

void TFsaCustDtlEdit::FormCreate() {
    PartnerForm::FormCreate();
    ExtraSet1 = &QAddDtl;
    showRecentDays(dt21, dt22);
    offerValuesInUse({&DBCxArea, &DBCxNation, &DBCCurr, &CBSales});
    CBNA.takeItemsFrom(DBCxNation);
    CB0Sales.takeItemsFrom(CBSales);
    CbTaxChoose.setItems({""});
    if (!session().gsCuPriceType.isEmpty())
        DBRGCuPriceType.setItems(gfStrToList(session().gsCuPriceType));
    // Comes after the items may have been replaced, so that the values fit the final list.
    gpSetRadioValues(DBRGCuPriceType);
}

void TFsaCustDtlEdit::QMainBeforeOpen() {
    PartnerForm::QMainBeforeOpen();
    const std::pair<const char*, Edit&> boxes[] = {{"cu.custno", QQ1},     {"cu.custnames", EDnm},
                                                   {"cu.custgsm", EdGsm},  {"cu.custtel1", Edtel},
                                                   {"cu.custfax1", Edfax}, {"cu.custcontact", Edcont}};
    gpClearWhere(qMain);
    for (const auto& [column, box] : boxes)
        gpAddWhere(qMain, column, box.text());
    // Holds the search to the same types that the check on CUSTTYPE lets the user enter.
    gpAddWhere(qMain, "cu.custtype", "0", "9");
    // Once one of the boxes is filled, the filters below are passed over. A customer looked up by
    // telephone is found whatever nation, salesperson or shipping choice is still set.
    if (std::ranges::any_of(boxes, [](const auto& each) { return !each.second.text().isEmpty(); }))
        return;

    gpAddWhere(qMain, "cu.cunation", CBNA.text());
    gpAddWhere(qMain, "cu.salesname1", CB0Sales.text());
    if (cbPay.isChecked())
        qMain.addCondition(" and cu.custpay>=0 ");
    if (RGOD.index() == 1)
        qMain.addCondition("and exists (select 1 from jpkshipm sm where sm.custno = cu.custno)");
    // On 15 June with 3 months chosen, this finds customers with no shipment after 15 March,
    // including those that never had one.
    if (RGOD.index() == 2)
        qMain.addCondition(
            "and not exists (select 1 from jpkshipm sm where sm.custno = cu.custno and sm.shipdt > ?)",
            {today().addMonths(-SpNoShipMn.value())});
}

void TFsaCustDtlEdit::QMainAfterScroll() {
    PartnerForm::QMainAfterScroll();
    gpOpenQuery(QAddDtl, {qMain["CUSTNO"]});
    gpOpenQuery(QSetUpDtl, {qMain["CUSTNO"]});
}

void TFsaCustDtlEdit::QMainNewRecord() {
    PartnerForm::QMainNewRecord();
    qMain["CUSTTYPE"] = "0";
    qMain["INVOTYPE"] = "空白";
}

// Fills the short name only while it is empty. 甲乙丙丁公司 takes twelve bytes and is cut to 甲乙丙丁, while
// 甲乙公司 fits into eight and stays whole. A name that starts with 公司 or lacks it is taken over
// uncut.
void TFsaCustDtlEdit::qMainCUSTNAMEValidate() {
    const QString name = qMain["CUSTNAME"].text();
    const qsizetype company = name.indexOf("公司");
    if (qMain["CUSTNAMES"].isEmpty())
        qMain["CUSTNAMES"] =
            company > 0 && big5Length(name.left(company)) >= 2 ? big5Left(name, shortNameBytes) : name;
}

// Every main telephone number is an address row too, by which the call console finds a caller. It is added
// only now, because a number that the database refuses may be another customer's.
void TFsaCustDtlEdit::QMainAfterPost() {
    PartnerForm::QMainAfterPost();
    // Converted to the form that TP_CUD holds, so that the search below compares like with like
    // and does not add a number twice.
    const QString telephone = QAddDtl["TP_CUD"].converted(qMain["CUSTTEL1"]).text().trimmed();
    if (telephone.isEmpty() || QAddDtl.indexOf({{"TP_CUD", telephone}}) >= 0)
        return;
    // Without its beforeInsert handler, the new row leaves the header just posted as it is. The
    // handler is put back at the end of the scope, even if the append fails.
    const QScopedValueRollback<Handler> headerStaysPosted(QAddDtl.beforeInsert, nullptr);
    QAddDtl.appendRow({{"TP_CUD", telephone}});
}

void TFsaCustDtlEdit::BtnAddEinvoSetupClick() {
    // A row needs both a tax choice and an invoice type; with either missing, the click does
    // nothing.
    if (!CbTaxChoose.text().isEmpty() && RgEinvoType.index() >= 0)
        QSetUpDtl.appendRow({{"CUSTCONTACT", "[發票歸屬]"},
                             {"TELRMK", CbTaxChoose.text()},
                             {"CUDRMK", gfRadioText(RgEinvoType, 5)}});
}

void TFsaCustDtlEdit::addLabel() {
    DataSet& labels = FDmPuB().MtBAR;
    FDmPuB().AddBarLabel({qMain["CUSTNAME"], qMain["fulladd"], qMain["CUSTNO"], qMain["CUSTCONTACT"],
                          qMain["CUSTTEL1"], qMain["CUSTFAX1"], qMain["CUSTEMAIL"], 0, 0, 0, qMain["CUSTID"]},
                         {.bar = labels["data6"].index(), .more = {labels["data1"].index(), -1, -1, -1, -1}});
}

void TFsaCustDtlEdit::AddToLabelList(const QString& custNo) {
    TabCuPrint.activate();
    FDmPuB().MtBAR.open();
    const int row = qMain.indexOf({{"CUSTNO", custNo}});
    // A customer already on the list, found by its number in data1, is not added again. As
    // addLabel reads the current fields of qMain, it has to run inside peek, on the row found.
    if (row >= 0 && FDmPuB().MtBAR.indexOf({{"data1", custNo}}) < 0)
        qMain.peek(row, [this] { addLabel(); });
}

void TFsaCustDtlEdit::BtnRfhClick() {
    session().rpsum1 = Ed1Cuname.text();
    session().rpfoot1 = Ed1ADD.text();
    session().rpfoot2 = Ed1Tel.text();
    // Without a customer number the query gets the marker [BLANK] instead of an empty category.
    if (reportName().contains("產品"))
        FSADM().ItemQuery({.category = gfIfEmpty(qMain["CUSTNO"].text(), "[BLANK]")});
    PartnerForm::BtnRfhClick();
}

void TFsaCustDtlEdit::btnQyClick() {
    PartnerForm::btnQyClick();
    if (TabCalls.isActive())
        FHalvaneDm().OpenCuTel(Ed2TelRmk.text(), Ed2TelDtl.text(), dt21.date(), dt22.date());
}

void TFsaCustDtlEdit::Btn1gotoClick() {
    if (FHalvaneDm().QCuTel.isEmpty())
        return;
    quickSearch(FHalvaneDm().QCuTel["CUSTNO"].text());
    // Emptied once the search is done, so that the next one is not held to this customer.
    QQ1.clear();
    Ts1.activate();
}

// Skips a row whose first cell is not a number, such as a heading, and a number already in the
// table. QStringList::value gives an empty string for a missing cell, so a short row is taken in
// with its last fields empty.
void TFsaCustDtlEdit::importCsvRow(const QStringList& cells) {
    const Value number = qMain["CUSTNO"].converted(cells.value(0));
    // Asked in TR1, which also sees the rows of this very import.
    if (gfIsCurrency(cells.value(0)) &&
        TR1.scalar("select 1 from jsacustm where custno = ?", {number}).isNull())
        qMain.appendRow({{"CUSTNO", number},
                         {"CUSTNAME", cells.value(1)},
                         {"CUSTID", cells.value(2)},
                         {"CUSTADD", cells.value(3)},
                         {"CUSTDVADD", cells.value(4)}});
}

} // namespace zumis
