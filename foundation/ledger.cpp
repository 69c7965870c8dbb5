#include "foundation/ledger.h"

#include "foundation/routines/messages.h"
#include "platform/db/transaction.h"

namespace zumis {
namespace {

Ledger* living = nullptr;

void writeGoodsLines(Voucher& voucher, const GoodsVoucher& document) {
    const bool sale = document.side == GoodsVoucher::Sale;
    // The partner owes, or is owed, whole units; the other two lines keep their decimals only if they add up.
    const Currency total = document.amount.rounded() + document.tax.rounded();
    const bool exact = document.amount + document.tax == total;
    const auto add = [&](VoucherLine line, Currency amount, bool debitOfSale) {
        const bool debit = (debitOfSale == sale) != document.isReturn;
        (debit ? line.debit : line.credit) = document.isReturn && total < 0 ? -amount : amount;
        voucher.add(line);
    };

    const Ledger& accounts = ledger();
    const QString kind =
        sale ? (document.isReturn ? "銷退單:" : "銷貨單:") : (document.isReturn ? "進貨退回單:" : "進貨單:");
    const QString summary = document.partnerName + " " + kind + document.documentNo;
    add({.account = sale ? accounts.gsAccnoAR : accounts.gsAccnoAP,
         .detail = document.partnerNo,
         .detailName = document.partnerName,
         .summary = kind + document.documentNo,
         .tag = document.tagPrefix + document.documentNo},
        total, true);
    add({.account = sale ? accounts.gsAccnoSales : document.costAccount, .summary = summary},
        exact ? document.amount : document.amount.rounded(), false);
    add({.account = sale ? accounts.gsAccnoOutTax : accounts.gsAccnoInTax, .summary = summary},
        exact ? document.tax : document.tax.rounded(), false);
}

} // namespace

QString postingQuestion(const QString& success, QDate date, const QString& dateFormat,
                        const QString& choice) {
    return success + ",傳票日期：" + formatDate(dateFormat, date) + "\n\r" + choice;
}

Ledger::Ledger() {
    living = this;
}

Ledger::~Ledger() {
    living = nullptr;
}

Ledger& ledger() {
    if (!living)
        throw Error("There is no ledger");
    return *living;
}

bool Ledger::post(const Posting& posting, const std::function<void(Voucher&)>& writeLines) {
    try {
        db::UnitOfWork work(ledgerTransaction());
        Voucher voucher(AddLegM(posting.book, posting.state, posting.date));
        writeLines(voucher);
        if (voucher.lineCount_ > 0 && gfConfirm(posting.question)) {
            work.commit();
            return true;
        }
    } catch (const Abort&) {
    } catch (const std::exception& error) {
        gpShowStatus(gfDbErrorText(error.what()).simplified());
    }
    gpWarning(posting.cancelText);
    return false;
}

bool Ledger::post(const Posting& posting, const GoodsVoucher& document) {
    const db::UnitOfWork lock(ledgerTransaction());
    ledgerTransaction().select("select shipno from jpkshipm where shipno = ? with lock",
                               {document.documentNo});
    if (isPosted(document.tagPrefix + document.documentNo)) {
        ledgerTransaction().rollback();
        refuse(document.alreadyPosted);
    }
    return post(posting, [&](Voucher& voucher) { writeGoodsLines(voucher, document); });
}

bool Ledger::isPosted(const QString& tag, qint64 tagKey) {
    return !ledgerTransaction()
                .select("select first 1 legno from jaclegd where fmiono = ? and coalesce(fmiopk, 0) = ?",
                        {tag, tagKey})
                .empty();
}

} // namespace zumis
