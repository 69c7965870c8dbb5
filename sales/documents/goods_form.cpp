// A goods document's header: searching, partner, dates, totals, saving and posting.
#include "sales/documents/goods_form.h"

#include "foundation/data/look_ups.h"
#include "foundation/data/shared_data.h"
#include "foundation/forms/statistics.h"
#include "foundation/routines.h"

namespace zumis {

GoodsForm::GoodsForm(const QString& name, const QString& caption, Kind kind, Words words, Texts texts)
    : TFA0(name, caption), GoodsDesign(*this, std::move(words)),
      movements(*this, QLoTdtl, "SHIPNO", "SHIPSNO", kind.movementType), kind_(std::move(kind)),
      texts_(std::move(texts)) {
    KeyFieldNames = QStringList{"SHIPNO", "IO"};
    ExtraSet1 = &QLoTdtl;
    manageDetail(QLoTdtl, [this] {
        // The sign is the direction in stock: a sale (IO 1) gives -1 and its return (IO -1) gives
        // 1, while a purchase gives 1 and its return -1.
        movements.startRow(static_cast<int>(qMain["IO"].integer()) * (isSale() ? -1 : 1), qMain["SHIPDT"]);
    });
    qMain.onCalcFields = [this] { qMainCalcFields(); };
    qMain.declare("SHIPNO").enterPasses = true; // given at Save
    qMain.declare("CUSTNO").onValidate = [this] { qMainCUSTNOValidate(); };
    qMain.declare("SHIPDT").onValidate = [this] { qMainSHIPDTValidate(); };
    qMain.declare("ARYM").onValidate = [this] { qMainARYMValidate(); };
    qMain.declare("TERMS").onValidate = [this] { qMainTERMSValidate(); };
    qMain.declare("TEXRATE").onChange = [this] { RecalcTotals(); };
    qMain.declare("INVONO").onChange = [this] { qMainINVONOChange(); };
    wireFields();
    btnSumTTL.onClick = [this] { RecalcTotals(); };
    BtnSendToLeg.onClick = [this] { BtnSendToLegClick(); };
}

void GoodsForm::FormCreate() {
    TFA0::FormCreate();
    ledger().LoadAcConst();
    dt02.setDate(today());
    DtLeg.setDate(today());
}

void GoodsForm::DsMainStateChange() {
    TFA0::DsMainStateChange();
    // Posting is offered under the same condition as deleting.
    BtnSendToLeg.setEnabled(DeleteOffered());
}

void GoodsForm::QMainBeforeOpen() {
    constexpr int longestPartialNumber = 8;
    TFA0::QMainBeforeOpen();
    gpClearWhere(qMain);
    gpAddWhere(qMain, "sm.shipno", EdSno.text());
    // A sales number of nine or more characters is taken as complete and finds its document
    // whatever partner, type or dates are set. Shorter numbers, and all purchase numbers, are
    // combined with the other conditions.
    if (isSale() && EdSno.text().size() > longestPartialNumber)
        return;
    gpAddWhere(qMain, "sm.custno", QQ1.text());
    gpAddWhere(qMain, "sm.shiptype", kind_.shipType);
    gpAddWhereDate(qMain, "sm.shipdt", dt01.date(), dt02.date());
    // Index 0 shows both directions, 1 the documents with IO 1 and 2 the returns.
    if (RGIo.index() > 0)
        qMain.addCondition("and sm.io = ?", {RGIo.index() == 1 ? 1 : -1});
    // Not all forms have this box, so it is looked up by name and may be missing.
    if (const auto* carrier = find<Edit>("Ed0Transer"))
        gpAddWhere(qMain, "sm.transer", carrier->text());
}

void GoodsForm::QMainAfterScroll() {
    TFA0::QMainAfterScroll();
    // The lines are read again unless the caller has vouched for them through linesAreCurrent_ and
    // the open set really belongs to this document.
    if (!linesAreCurrent_ || !qDtl.active() || qDtl.param(0) != qMain["SHIPNO"].value())
        gpOpenQuery(qDtl, {qMain["SHIPNO"]});
    gpOpenQuery(qPayDtl, {qMain["SHIPNO"]});
    FHalvaneDm().QCuHisItem.close();
    // Proposes the document's own date for posting. A date that is unset or not after the system's
    // start leaves DtLeg alone.
    if (const QDate date = qMain["SHIPDT"].date(); date > session().GDSYSBEGIN && date != noDate)
        DtLeg.setDate(date);
    DsMainStateChange();
}

void GoodsForm::qMainCalcFields() {
    FDmPuB().CalcCustYm(qMain);
    // Both parts are rounded before they are added: 100.4 and 5.4 give 105, where rounding the sum
    // would give 106.
    qMain["amtandtax"] = qMain["TTLNTARAMT"].num().rounded() + qMain["TAXAMT"].num().rounded();
}

void GoodsForm::BtnAddClick() {
    TFA0::BtnAddClick();
    // With one direction still selected, a new document of the other direction would be missing
    // from the list.
    RGIo.setIndex(0);
}

void GoodsForm::QMainNewRecord() {
    TFA0::QMainNewRecord();
    qDtl.close(); // it still holds the lines of the document that was shown, which must not be added up
    qMain["TRANSER"].setQuietly("");
    qMain["SHIPTYPE"] = kind_.shipType;
    qMain["IO"] = 1;
    qMain["CURR"].setQuietly("NTD");
    qMain["EX_RATIO"] = 1;
    qMain["CUTAMT4"] = 0;
}

void GoodsForm::qMainBeforeEdit() {
    requireOwnKind();
    TFA0::qMainBeforeEdit();
}

void GoodsForm::proposeDate() {
    FDmPuB().SetDateAfterClose(qMain["CUSTDATE"], qMain["SHIPDT"]);
}

void GoodsForm::qMainSHIPDTValidate() {
    // The closing date is checked first, so that no accounting month is worked out from a refused
    // date.
    if (!FDmPuB().IsAfterCloseDate(qMain["CUSTDATE"], qMain["SHIPDT"]))
        refuse(texts_.beforeClosingDate);
    FDmPuB().CalcArYm(qMain["ARYM"], qMain["CUSTPAY"], 0, qMain["SHIPDT"]);
    if (isSale())
        qMain["DT_SHIP"] = qMain["SHIPDT"];
}

void GoodsForm::qMainARYMValidate() {
    const qint64 month = qMain["ARYM"].integer();
    // A month equal to the closed one is refused too. A sale may carry 0, meaning no month; for a
    // purchase 0 is refused like any month that is not after the closed one.
    if (month <= qMain["custym"].integer() && (month > 0 || !isSale()))
        refuse("輸入之帳期必須大於關帳之帳期:" + QString::number(qMain["custym"].integer()));
}

void GoodsForm::qMainTERMSValidate() {
    // Writing TEXRATE runs its change handler, and that recalculates the totals.
    qMain["TEXRATE"] = qMain["TERMS"].text() == "空白" ? 0 : session().grtaxrate;
}

int GoodsForm::amountDecimals() {
    return FDmPuB().GetCurrDecimals(qMain["CURR"].text());
}

void GoodsForm::RecalcTotals() {
    if (qMain.isEmpty())
        return;
    // Stores a line that is still being edited, so that the sum includes it.
    qDtl.post();
    // IO gives the total its sign: lines worth 1000 on a return make -1000.
    const Currency amount = qDtl.sum("amt").rounded(amountDecimals()) * qMain["IO"].integer();
    // Collection and payment write these two methods, with the company's rate added to the amount.
    const QString method = qMain["TERMS"].text();
    const bool issued = method.endsWith("開立");
    gpCalcTax(issued ? method + "外加" : method, qMain["TTLNTARAMT"], qMain["TAXAMT"], amount,
              issued ? session().grtaxrate : qMain["TEXRATE"].num());
}

bool GoodsForm::hasPayments() {
    // Read anew at each check, because a payment may have been entered since the document was
    // shown. With a tag other than 0 nothing is read and the answer is no.
    if (DsMain.tag == 0)
        gpOpenQuery(qPayDtl, {qMain["SHIPNO"]});
    return DsMain.tag == 0 && !qPayDtl.isEmpty();
}

void GoodsForm::CheckNoPayments() {
    if (!hasPayments())
        return;
    // Brings the payments into view before the refusal, so that the user sees what stands in the
    // way.
    TabPay->activate();
    refuse(texts_.paidLine);
}

QString GoodsForm::nextNumber() const {
    return nextDocumentNo(kind_.numberLetters, kind_.generator);
}

void GoodsForm::qMainBeforePost() {
    // It would move stock without ever appearing in a partner's accounts or in the records.
    if (const Field& partner = qMain["CUSTNO"]; partner.isEmpty())
        refuse("請輸入 " + partner.displayLabel() + " 之值");
    // Drawn only at the first save, so an abandoned document uses up no number. If a later check
    // refuses the save, the next attempt finds SHIPNO filled and draws no second one.
    if (qMain["SHIPNO"].isEmpty())
        qMain["SHIPNO"] = nextNumber();
    TFA0::qMainBeforePost();
    if (qMain["TERMS"].text() == "隨貨開立" && qMain["INVONO"].isEmpty())
        refuse("隨貨開立必須輸入發票號碼");
    // Catches a document whose totals were never calculated.
    if (qMain["TTLNTARAMT"].num() == 0)
        RecalcTotals();
}

void GoodsForm::BtnSavClick() {
    // Otherwise a document dated outside the searched period would not be found when the list is
    // read again.
    if (!qMain.isEmpty())
        gpWidenDateRange(&dt01, &dt02, qMain["SHIPDT"].isNull() ? noDate : qMain["SHIPDT"].date());
    TFA0::BtnSavClick();
}

void GoodsForm::beforeCommit() {
    // The totals must also count what a colleague has done to the lines since they were read.
    if (const Currency shown = qDtl.sum("amt"); DsMain.tag == 0) {
        qDtl.setParam(0, qMain["SHIPNO"]); // the lines of a new document were opened before it had a number
        qDtl.refresh();
        // The sum from before the refresh is compared with the one after it: 900 shown and 1000
        // read means that a line came in meanwhile. Equal sums leave the totals alone, along with
        // any tax corrected by hand.
        if (qDtl.sum("amt") != shown)
            RecalcTotals();
        // RecalcTotals may have changed the header again, so it is posted once more before the
        // commit.
        qMain.post();
    }
    // In the order of the items, so that two clerks who save at once take the items' locks in the same order.
    TR1.execute(
        "update jpkshipd set lotno = 'ITQTY' where shipno = ? and coalesce(lotno, '') in ('', '0', '8888/8/8')"
        " order by itemno, shipsno",
        {qMain["SHIPNO"]});
    movements.followDate(qMain["SHIPDT"]);
}

void GoodsForm::BtnDltClick() {
    requireOwnKind();
    // Checked before the base class starts deleting, since a paid document must keep its header
    // and lines.
    if (hasPayments()) {
        Ts1.activate();
        TabPay->activate();
        refuse(texts_.paidDocument);
    }
    TFA0::BtnDltClick();
}

void GoodsForm::BtnRfhClick() {
    // Reports with "圖" in their name print the line's picture, so its field is handed over before
    // the base class runs the report.
    if (reportName().contains("圖"))
        session().goQrd_dtl_FileField = qDtl["fnpict"];
    TFA0::BtnRfhClick();
}

void GoodsForm::BtnSendToLegClick() {
    if (qMain.isEmpty())
        refuse(texts_.nothingToPost);
    requireOwnKind();
    // Another clerk may have changed the document, or its supplier's account, since the list was read.
    const QDate date = DtLeg.date();
    // Number and date are kept aside because reading again runs the scroll handler, which puts the
    // document's own date into DtLeg and would overwrite the one the user chose.
    const Value number = qMain["SHIPNO"];
    const auto readAgain = [&] { qMain.refreshRow("sm.shipno = ?", {number}); };
    readAgain();
    DtLeg.setDate(date);
    // If the document has been deleted meanwhile, the current row no longer carries its number.
    if (qMain["SHIPNO"].value() != number)
        refuse(texts_.nothingToPost);
    // Taken after the second reading, so that a change to the supplier's account counts. A sale
    // needs no cost account.
    const QString costAccount = isSale() ? QString() : qMain["APACCNO"].text();
    if (!isSale() && costAccount.isEmpty())
        refuse(texts_.noCostAccount);

    const Posting posting{date, postingQuestion(texts_.posted, date, "m/d", texts_.postingChoice),
                          texts_.postingCancelled};
    if (ledger().post(posting, GoodsVoucher{.side = kind_.side,
                                            .isReturn = qMain["IO"].integer() != 1,
                                            .tagPrefix = kind_.tagPrefix,
                                            .documentNo = number.text(),
                                            .partnerNo = qMain["CUSTNO"].text(),
                                            .partnerName = qMain["CUSTNAMES"].text(),
                                            .costAccount = costAccount,
                                            .amount = qMain["TTLNTARAMT"].num(),
                                            .tax = qMain["TAXAMT"].num(),
                                            .alreadyPosted = texts_.alreadyPosted})) {
        // Posting changes the header alone, and its lines were read just before.
        const QScopedValueRollback keepLines(linesAreCurrent_, true);
        // Shows the header as posting left it. The flag returns to its old value when the block
        // ends, even through an exception.
        readAgain();
    }
}

void GoodsForm::wireRecords(GoodsRecordsDesign& records, const std::function<void(ShipSearch&)>& narrow,
                            const std::vector<StatisticsKey>& keys, const QString& sumFields) {
    Query& lines = FHalvaneDm().QShipdata;
    isSale() ? offerCustomers({records.Ed1cust}) : offerSuppliers({records.Ed1cust});
    offerItems({records.Ed1Itno});
    searchFrom(records.panel);
    runAfter(btnQy.onClick, [this, &records, narrow] {
        // The search button serves the whole form, so this search runs only while the records page
        // is in front.
        if (!records.page.isActive())
            return;
        ShipSearch search{kind_.shipType, records.Dt11.date(), records.DT12.date(), records.Rg1Io.index()};
        search.custNo = records.Ed1cust.text();
        search.itemNo = records.Ed1Itno.text();
        (isSale() ? search.itemName : search.wkDesc1) = records.Ed1ItName.text();
        // Runs after the common criteria are filled in, so that a form can add to them or replace
        // them.
        fire(narrow, search);
        FHalvaneDm().FindShipdata(search);
        gpSetDateRangeText(search.from, search.to);
    });
    runBefore(BtnRfh.onClick, [&records] {
        // The period text is shared by the whole session and another search may have changed it,
        // so it is set again before the report.
        if (records.page.isActive())
            gpSetDateRangeText(records.Dt11.date(), records.DT12.date());
    });
    records.BitBtn2.onClick = [this, &lines] {
        if (!lines.isEmpty())
            showDocument(lines.record());
    };
    // The keys and sum fields are copied into the handler because the caller's may be gone by the
    // time of the click; `records` is held by reference and must live as long as the button.
    records.statistics.Btnordst.onClick = [&records, &lines, keys, sumFields] {
        sumByTicked(records.statistics.CBLSt, keys, lines, FDmPuB().MtShipSt, sumFields);
    };
}

void GoodsForm::showDocument(const Record& line) {
    // Comes first, because the new search would take the current row away from under an unfinished
    // edit.
    requireNotEditing();
    gpResetQueryPanel(PnQry);
    // The partner box stays out of the reset: a partner searched for before would hide the document.
    QQ1.clear();
    RGIo.setIndex(0);
    // The dates must include the document, since a purchase number or a short sales number is
    // searched together with them.
    gpWidenDateRange(&dt01, &dt02, line["SHIPDT"].date());
    EdSno.setText(line["SHIPNO"].text());
    requery();
    // Cleared once the document is found, so that the next search is not tied to its number.
    EdSno.clear();
    Ts1.activate();
}

} // namespace zumis
