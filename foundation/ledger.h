// How the business forms post vouchers to the general ledger.
//
//   ledger().post({.date = day, .question = postingQuestion("應收帳款傳票轉出OK", day)}, [&](Voucher&
//   voucher) {
//       voucher.add({.account = ledger().gsAccnoAR, .detail = customer, .summary = text, .debit = total});
//       voucher.add({.account = ledger().gsAccnoSales, .summary = text, .credit = total});
//   });
#pragma once

#include "platform/core/currency.h"
#include "platform/core/dates.h"

namespace zumis {

namespace db {
class Transaction;
}

/// Found in the chart by their names; one that is missing is empty.
struct StandardAccounts {
    QString gsAccnoAR, gsAccnoAP, gsAccnoCash, gsAccnoInTax, gsAccnoOutTax;
    QString gsAccnoSalesDisc, gsAccnoSales, gsAccnoSalesRet, gsAccnoNotesRec, gsAccnoNotesPay;
    /// The period's profit and loss.
    QString gsThisIncom;
};

struct VoucherLine {
    QString account;
    QString detail, detail1, detail2;
    /// Names the detail code when it is new to the account.
    QString detailName;
    QString summary;
    Currency debit, credit;
    /// By these a document finds its posting again.
    QString tag;
    qint64 tagKey = 0;
    QString chequeNo;
    QDate dueDate = noDate;
    /// The open line that this one settles.
    qint64 settledVoucher = 0, settledLine = 0;
    QString currency;
    Currency rate, foreignDebit, foreignCredit;
};

struct Posting {
    QDate date;
    QString question;
    QString cancelText = "轉出傳票取消";
    /// FT both books, FX the financial one, XT the tax book.
    QString book = "FT";
    /// 0 posted by a form, 9 a closing.
    QString state = "0";
};

/// "<success>,傳票日期：3/15" and, on a second line, the choice between Yes and No.
QString postingQuestion(const QString& success, QDate date, const QString& dateFormat = "m/d",
                        const QString& choice = "Yes：寫入資料庫 No：取消結轉？");

/// A shipment or a receipt, as its three voucher lines need it.
struct GoodsVoucher {
    enum Side { Sale, Purchase };

    Side side = Sale;
    bool isReturn = false;
    /// "SASHIP:", "PCHIN:" or "ISSUIN:"; the number is added to it.
    QString tagPrefix;
    QString documentNo;
    QString partnerNo, partnerName;
    /// The supplier's cost account; sales go to sales revenue.
    QString costAccount;
    /// Before tax, and the tax, as the document holds them.
    Currency amount, tax;
    /// The refusal of a second posting.
    QString alreadyPosted;
};

class Voucher;

class Ledger : public StandardAccounts {
public:
    static inline const QString notPostable = "isempty";

    /// Reads the standard accounts and the ledger's settings again.
    virtual void LoadAcConst() = 0;
    /// The name of an account that can be posted to, else `notPostable`.
    virtual QString ChkAccno(const QString& account) = 0;

    /// Opens a voucher, lets `writeLines` fill it and asks the question; true when Yes has committed it.
    /// After No, a refusal or an error, and for a voucher without lines, nothing is stored and the cancel
    /// text shown.
    bool post(const Posting& posting, const std::function<void(Voucher&)>& writeLines);
    /// Posts a goods document, and refuses when it has been posted. Its header stays locked from that check
    /// to the end, so two clerks cannot both post it; the caller must not be editing it.
    bool post(const Posting& posting, const GoodsVoucher& document);
    /// Whether a stored line carries the tag at this moment.
    bool isPosted(const QString& tag, qint64 tagKey = 0);

    // The steps of post().
    /// Starts the ledger transaction and returns the new voucher's LEGNO. Refuses a date before a closing.
    virtual qint64 AddLegM(const QString& book, const QString& state, QDate date, int serialOffset = 0) = 0;
    /// Refuses a wrong account and a line without an amount; false when it has skipped a tax line of 0.
    virtual bool AddLegD(qint64 legNo, const VoucherLine& line) = 0;
    virtual db::Transaction& ledgerTransaction() = 0;

protected:
    /// From here to its destruction it is what ledger() returns.
    Ledger();
    virtual ~Ledger();
};

Ledger& ledger();

/// The voucher that is being posted.
class Voucher {
public:
    void add(const VoucherLine& line) { lineCount_ += ledger().AddLegD(legNo_, line) ? 1 : 0; }

private:
    friend class Ledger;
    explicit Voucher(qint64 legNo) : legNo_(legNo) {}

    qint64 legNo_;
    int lineCount_ = 0;
};

} // namespace zumis
