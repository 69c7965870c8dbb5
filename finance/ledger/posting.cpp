// The accounting data module: writing vouchers, and the dates on which that is no longer allowed.
#include "finance/ledger/accounts.h"
#include "foundation/routines.h"

namespace zumis {
namespace {

constexpr int summaryLength = 60;

} // namespace

// The next serial number within one day and book, where the book is a pattern for LIKE. If the
// highest number is 7 the result is 8.
int TFAcDm::GetDtsno(const QString& book, QDate date) {
    const Value last = session().TRAutoCommit.scalar(
        "SELECT max(DTSNO) as msno from jaclegm where legdt = ? and fintx like ?", {date, book});
    return static_cast<int>(last.integer()) + 1;
}

// noDate means that no closing stands in the way, which is how refuseWhenClosed() reads it. That
// is also the answer when the lock is switched off or no profit and loss account is set.
QDate TFAcDm::GetIncomeBlnDt(QDate date) {
    if (!gbLockLegAfterIncomeBln || gsThisIncom.isEmpty())
        return noDate;
    const Value closing =
        session().TRAutoCommit.scalar(sqlFile("finance/ledger/next_closing.sql"), {gsThisIncom, date});
    return closing.isNull() ? noDate : closing.date();
}

void TFAcDm::refuseWhenClosed(QDate date, const QString& before, const QString& after) {
    if (const QDate closing = GetIncomeBlnDt(date); closing != noDate)
        refuse(before + formatDate("yyyy/mm/dd", closing) + after);
}

// The lock date itself is locked: with 31 January, a voucher of that day is refused and one of 1
// February passes. noDate locks nothing.
void TFAcDm::ChkLegLockDt(QDate date) const {
    if (gdAccLegLockdate != noDate && date <= gdAccLegLockdate)
        refuse("傳票關帳日為" + formatDate("yyyy/mm/dd", gdAccLegLockdate) + " 不可再增刪修傳票");
}

qint64 TFAcDm::AddLegM(const QString& book, const QString& state, QDate date, int serialOffset) {
    // An empty account serves as the sign that the constants are not loaded yet. They are needed
    // before the date check, since GetIncomeBlnDt() takes an empty gsThisIncom to mean that
    // nothing is closed.
    if (gsAccnoAP.isEmpty())
        LoadAcConst();
    if (date == noDate)
        refuse("請輸入 傳票日期 之值");
    refuseWhenClosed(date, "要轉出的傳票日期已經經過損益結轉 結轉日期:", " 不可再新增傳票");
    // The transaction starts only after the checks, so a refused date leaves none open. Line
    // numbers begin at 1 again for each voucher, so this must run before its first AddLegD().
    TRLeg.start();
    nextLineOrder_ = 1;
    return TRLeg
        .scalar(sqlFile("finance/ledger/add_voucher.sql"),
                {date, serialOffset + GetDtsno(book, date), book, state, session().gsuser, session().gtnow})
        .integer();
}

// Tells whether a line was written. A line without an amount is refused, except on the two tax
// accounts, where it is skipped and the result is false.
bool TFAcDm::AddLegD(qint64 legNo, const VoucherLine& line) {
    if (line.account.trimmed().isEmpty())
        refuse(line.summary + "科目編號不可為空值");
    if (ChkAccno(line.account) == notPostable)
        refuse(line.summary + "[" + line.account + "]科目編號錯誤");
    if (line.debit + line.credit == 0) {
        if (line.account != gsAccnoOutTax && line.account != gsAccnoInTax)
            refuse(line.summary + "借方及貸方金額=0");
        return false;
    }
    TRLeg.execute(sqlFile("finance/ledger/add_line.sql"), {legNo,
                                                           line.account,
                                                           line.detail,
                                                           line.detail1,
                                                           line.detail2,
                                                           line.debit,
                                                           line.credit,
                                                           leftCharacters(line.summary, summaryLength),
                                                           line.currency,
                                                           line.rate,
                                                           line.foreignDebit,
                                                           line.foreignCredit,
                                                           nextLineOrder_,
                                                           line.dueDate,
                                                           line.chequeNo,
                                                           line.settledVoucher,
                                                           line.settledLine,
                                                           session().gsuser,
                                                           session().gtnow,
                                                           line.tag,
                                                           line.tagKey});
    ChkAccdno(line.account, line.detail, line.detail1, line.detail2, line.detailName, false);
    // Counted only after a line is written, so a skipped tax line leaves no gap: the lines around
    // it get 1 and 2.
    nextLineOrder_ += 1;
    return true;
}

} // namespace zumis
