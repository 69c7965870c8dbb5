// An invoice's header and lines, and the searches.
#include "finance/invoices/invoice_form.h"

#include "finance/ledger/accounts.h"
#include "foundation/data/shared_data.h"
#include "foundation/routines.h"
#include "foundation/routines/month_spin.h"

namespace zumis {
namespace {

constexpr int usedColor = 14936257;
// This is year 1 of the ROC calendar, so 2024 becomes 2024 - 1912 + 1 = 113.
constexpr int firstRocYear = 1912;

QString stateText(const QString& state) {
    static const QHash<QString, QString> texts{{invoiceState::voided, "作廢"},
                                               {invoiceState::taxable, "應稅"},
                                               {invoiceState::zeroRated, "零稅率"},
                                               {invoiceState::exempt, "免稅"},
                                               {invoiceState::blank, "空白"}};
    // An unknown state gives an empty text.
    return texts.value(state);
}

} // namespace

InvoiceForm::InvoiceForm(const QString& name, const QString& caption, const QStringList& states)
    : TFA0(name, caption), InvoiceDesign(*this, states, FAcDm().QInvoRec) {
    gpSetRadioValues(DBRadioGroup1);
    qMain.onCalcFields = [this] { qMainCalcFields(); };
    qMain.declare("INVOSTATE").onValidate = [this] { qMainINVOSTATEValidate(); };
    qMain.declare("CUSTNO").onValidate = [this] { qMainCUSTNOValidate(); };
    qMain.declare("INVODT").onValidate = [this] { qMainINVODTValidate(); };
    // Any change of the buyer's number makes the invoice taxable. Code that wants another state
    // must set it afterwards, or write RCVNO quietly.
    qMain.declare("RCVNO").onValidate = [this] { qMain["INVOSTATE"] = invoiceState::taxable; };
    markRows(DBGrid1, usedColor, [this] { return state() != invoiceState::blank; });

    // lineAmount has no body in this class, so this handler must not fire before the deriving form
    // is constructed.
    qDtl.onCalcFields = [this] { qDtl["Amt"] = lineAmount(); };
    qDtl.afterPost = [this] { qDtlAfterPost(); };
    // A change to any factor overwrites INVOAMT, so an amount typed by hand has to come after
    // them.
    for (const char* factor : {"INVOQTY", "INVOPRICE", "INVOKG", "KGPRICE"})
        qDtl.declare(factor).onValidate = [this] { qDtl["INVOAMT"] = pricedAmount(); };

    BtnGoToFirstBlank.onClick = [this] {
        BtnGoToFirstBlankClick();
        showRecordForEntry();
    };
    keepToMonths({SpYm, SpeInvoEnd});
    offerCustomers({Ed0Custno, ED1Cuno, inputOf(qMain, "CUSTNO")});
    offerPhrases({inputOf(qMain, "INVORMK")});
    wireEntry();
}

void InvoiceForm::FormCreate() {
    TFA0::FormCreate();
    DetailRequired = false;
    SpYm.setValue(session().giThisYm);
    Dt11.setDate(today());
    Dt12.setDate(today());
    // Proposes the first day of next month: 17 May gives 1 June.
    dt31.setDate(gfFirstDayOf("M", today()).addMonths(1));
    SpeInvoEnd.setValue(TFAcDm::InvoPeriodYm(dt31.date()));
    searchFrom(PnLines);
    offerItemNames();
}

void InvoiceForm::DsMainStateChange() {
    TFA0::DsMainStateChange();
    BtnGoToFirstBlank.setEnabled(!Editing);
}

void InvoiceForm::QMainBeforeOpen() {
    TFA0::QMainBeforeOpen();
    gpClearWhere(qMain);
    gpAddWhere(qMain, "iv.invono", QQ1.text());
    gpAddWhere(qMain, "iv.shipno", Ed0Shipno.text());
    gpAddWhere(qMain, "iv.custno", Ed0Custno.text());
    // A book is listed if it covers the last day of the chosen month, so one that runs from 1 May
    // to 30 June appears under both months.
    qMain.addCondition(" and :day between iv.initdt and iv.fndt");
    qMain.setParam("day", gfGetYMLastDay(SpYm.value()));
    if (CbOnlyVaild.isChecked())
        gpAddWhereNot(qMain, "iv.invostate", invoiceState::blank);
    session().rpttl1 = SpYm.inputText();
    gpSetDateRangeText(gfGetYMFirstDay(SpYm.value()), gfGetYMLastDay(gfIncYM(SpYm.value(), 1)));
}

void InvoiceForm::QMainAfterScroll() {
    TFA0::QMainAfterScroll();
    // The lines hang on INVONO, so they are loaded anew for each header that becomes current.
    gpOpenQuery(qDtl, {qMain["INVONO"]});
}

void InvoiceForm::btnQyClick() {
    TFA0::btnQyClick();
    if (TabLines.isActive())
        FAcDm().OpenInvoRec({.buyerId = ED1RcvId.text(),
                             .buyerName = ED1RcvName.text(),
                             .partnerNo = ED1Cuno.text(),
                             .state = gfRadioText(RG1Invostate, 1),
                             .from = Dt11.date(),
                             .to = Dt12.date(),
                             .itemName = Ed1Itname.text()});
}

bool InvoiceForm::isBlank(int row) const {
    bool blank = false;
    // A row past the end counts as not blank, which lets firstBlankRow return recordCount when it
    // finds nothing.
    if (row < qMain.recordCount())
        qMain.peek(row, [&] { blank = state() == invoiceState::blank; });
    return blank;
}

void InvoiceForm::BtnGoToFirstBlankClick() {
    const int row = firstBlankRow();
    if (!isBlank(row))
        refuse("已無空白發票可用");
    qMain.goTo(row);
}

// The header.

void InvoiceForm::qMainCalcFields() {
    const qint64 total = gfRoundCurr(qMain["AMT"].num() + qMain["TX"].num());
    const QDate date = qMain["INVODT"].date();
    qMain["mttl"] = total;
    qMain["StrTwTTl"] = gfAmtToChinese(total, "元整");
    qMain["rpState"] = stateText(state());
    qMain["tw_date"] = gfROCDate("%d年%d月%d日", date);
    qMain["yy"] = date.year() - firstRocYear + 1;
    qMain["mm"] = date.month();
    qMain["dd"] = date.day();
    // Digits are taken from the right, units in a0: 1250 gives a0 零, a1 伍, a2 貳, a3 壹, and 零 from
    // a4 to a9. Without the absolute value a negative total would give negative positions in the
    // string. Digits beyond the tenth are dropped.
    qint64 rest = std::abs(total);
    for (int position = 0; position <= 9; ++position, rest /= 10)
        qMain[u'a' + QString::number(position)] = QString("零壹貳參肆伍陸柒捌玖").mid(rest % 10, 1);
}

// Invoices come only from a book; typing into an empty list must not make one.
void InvoiceForm::qMainBeforeInsert() {
    refuse("已無空白發票可用");
}

bool InvoiceForm::takesDateOfUse() const {
    // A book that starts in the future is left out, because today would lie before its INITDT and
    // the edit would be refused.
    return !datesItself && state() == invoiceState::blank && qMain["INITDT"].date() <= today();
}

// Numbers must be used in the order of their dates.
QDate InvoiceForm::dateOfUse() const {
    // On 5 May with MAXDT at 8 May the result is 8 May.
    return std::max(today(), qMain["MAXDT"].date());
}

// A book whose months are over has no use left for its blank invoices: they are refused before anything is
// typed into them.
void InvoiceForm::qMainBeforeEdit() {
    if (takesDateOfUse())
        requireWithinBook(dateOfUse());
    TFA0::qMainBeforeEdit();
}

void InvoiceForm::qMainAfterEdit() {
    TFA0::qMainAfterEdit();
    // qMainBeforeEdit has already tested this date against the book, so the handler of INVODT
    // accepts it.
    if (takesDateOfUse())
        qMain["INVODT"] = dateOfUse();
}

void InvoiceForm::qMainINVODTValidate() {
    requireWithinBook(qMain["INVODT"].date());
}

void InvoiceForm::requireWithinBook(const QDate& date) const {
    // Both INITDT and FNDT themselves are valid dates.
    if (date < qMain["INITDT"].date() || date > qMain["FNDT"].date())
        refuse("發票日期超出發票月份");
}

void InvoiceForm::qMainCUSTNOValidate() {
    if (!FDmPuB().LookupCust(qMain["CUSTNO"].text(), nullptr, false))
        return;
    Query& partner = FDmPuB().qCudata;
    // Only empty fields are filled, so a buyer's name or number typed earlier survives a change of
    // partner.
    if (qMain["RCVNAME"].isEmpty())
        qMain["RCVNAME"] = gfIfEmpty(partner["CUSTINVTTL"].text(), partner["CUSTNAME"].text());
    // This also runs the handler of RCVNO, which sets the state to taxable.
    if (qMain["RCVNO"].isEmpty())
        qMain["RCVNO"] = partner["CUSTID"];
}

void InvoiceForm::qMainINVOSTATEValidate() {
    if (state() == invoiceState::voided)
        qMain["RCVNO"].setQuietly("本張作廢"); // its handler would make the invoice taxable again
}

Currency InvoiceForm::netAmount() const {
    if (!QStringList{invoiceState::taxable, invoiceState::zeroRated, invoiceState::exempt}.contains(state()))
        return 0;
    const Currency entered = gfRoundWhole(qDtl.sum("INVOAMT"));
    // Entered amounts win as a whole, not line by line: INVOAMT of 100 and 0 gives 100, whatever
    // Amt holds for the second line. Amt is used only when the entered amounts add up to 0.
    return entered != 0 ? entered : gfRoundWhole(qDtl.sum("Amt"));
}

void InvoiceForm::qMainBeforePost() {
    TFA0::qMainBeforePost();
    totalInvoice();
    // The old value is needed because the first posted line has already turned the current state
    // from blank to taxable.
    if (qMain["INVOSTATE"].oldValue() == invoiceState::blank)
        requireStillBlank();
}

// Every clerk is led to the same first blank invoice; the second one to save must not write over it.
void InvoiceForm::requireStillBlank() {
    // The stored state is read, not the one on screen, and the lock holds the row until TR1 ends,
    // so that nobody else can use the number between this check and the write.
    if (TR1.scalar("select invostate from jacinvom where invono = ? with lock", {qMain["INVONO"]}) !=
        invoiceState::blank)
        refuse("本張發票已由其他使用者開立 請取消後改用下一張");
}

// The lines.

Currency InvoiceForm::pricedAmount() const {
    // Both parts add up: 10 pieces at 5 and a weight of 2 at 30 give 110. The result is not
    // rounded here; netAmount rounds the sum of the lines.
    return qDtl["INVOPRICE"].num() * qDtl["INVOQTY"].num() + qDtl["KGPRICE"].num() * qDtl["INVOKG"].num();
}

void InvoiceForm::QDtlNewRecord() {
    TFA0::QDtlNewRecord();
    gpSetGenKey(qDtl["PK_INVOD"]);
    // Ties the line to its header; QMainAfterScroll finds the lines by this number.
    qDtl["INVONO"] = qMain["INVONO"];
}

void InvoiceForm::qDtlAfterPost() {
    // Other states stay as they are, so adding a line to an exempt invoice does not make it
    // taxable.
    if (state() == invoiceState::blank)
        qMain["INVOSTATE"] = invoiceState::taxable;
}

} // namespace zumis
