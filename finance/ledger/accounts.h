// The accounting data module: the general ledger's constants, its posting steps, and the balances and lists
// that the ledger forms share.
#pragma once

#include "forms/finance/ledger/accounts_design.h"
#include "foundation/ledger.h"

namespace zumis {

class AccountTree;

struct LedgerSettings {
    int giLegRow = 0;
    bool gbGetCheckTtlFromJsacustm = false;
    bool gbLockLegAfterIncomeBln = false;
    bool gbCopyLegrmk = false;
    bool gbDiffOfAccdno12 = false;
    QString gsAccnoGetBankNo;
    QDate gdAccLegLockdate = noDate;
    /// The accounts that are 100 % in the income statement and in the balance sheet.
    QString gsAccnoIcsBase, gsAccnoBsBase;
    QString gsLegSortstring;
};

/// The lines of one account in a period.
struct LineScope {
    QDate from, to;
    /// "F%" the financial book, "%T" the tax book.
    QString book;
    QString account;
    /// Without one, any detail code.
    std::optional<QString> detail;
    /// An empty one matches any.
    QString detail1, detail2;
};

/// An empty text, and "isempty", leave a condition out.
struct InvoiceLineSearch {
    enum Issue { Issued, Blank, Any };

    QString buyerId, buyerName, partnerNo, state;
    QDate from = zeroDate;
    QDate to = noDate;
    QString itemName;
    Issue issue = Issued;
    QString company, invoiceNo;
};

/// Made after the session and the shared data module. FAcDm() is the one that is alive, and ledger() too.
class TFAcDm : public AccountsDesign, public Ledger, public LedgerSettings {
public:
    static inline const QString profitAccountName = "本期損益";

    TFAcDm();

    // accounts.cpp: the constants and the chart.

    void LoadAcConst() override;
    QString GetAccnoByName(const QString& name);
    QString ChkAccno(const QString& account) override;
    bool hasDetailCode(const QString& account, const QString& detail, const QString& detail1 = {},
                       const QString& detail2 = {});
    /// Adds a missing detail code and commits it at once; with `ask` the user names it, or cancels (false).
    bool ChkAccdno(const QString& account, const QString& detail, const QString& detail1,
                   const QString& detail2, QString name, bool ask);
    void OpenAccList(bool noSubtotals);
    void LoadAccdList();
    QString GetAccdName(const QString& account, const QString& detail);
    QString GetBankName(const QString& bankCode);
    void FillVtvAccno(AccountTree& tree);
    /// The account's name, or `notPostable`; the tree goes to its node.
    static QString FindVtvAccno(AccountTree& tree, const QString& account);

    // posting.cpp

    /// The next serial of a day and book, by the vouchers that are committed.
    int GetDtsno(const QString& book, QDate date);
    /// The date of the closing that locks this date; "no date" when there is none.
    QDate GetIncomeBlnDt(QDate date);
    /// Refuses a date that a closing locks, with `before`, that closing's date and `after`.
    void refuseWhenClosed(QDate date, const QString& before, const QString& after);
    /// Refuses a date on or before the lock date of the settings.
    void ChkLegLockDt(QDate date) const;
    qint64 AddLegM(const QString& book, const QString& state, QDate date, int serialOffset = 0) override;
    bool AddLegD(qint64 legNo, const VoucherLine& line) override;
    db::Transaction& ledgerTransaction() override { return TRLeg; }

    // balances.cpp

    /// Gives each account of a balance table its amounts, and drops those that have none.
    void CalcTriBln_M(MemTable& table, const QString& book, QDate from, QDate to);
    /// The same for detail codes.
    void CalcTriBln_D(MemTable& table, const QString& book, const QString& excludedBook, QDate from, QDate to,
                      bool ignoreCodes12, bool dropEmpty);
    /// The calculated fields of a balance table.
    static void calcBalanceFields(DataSet& row);
    /// The level of a subtotal account; 0 for any other.
    static int ZLevel(const QString& account);

    // lines.cpp

    /// Opens QaccLeg.
    void openLedgerLines(const LineScope& scope);
    /// Opens a list of open items as they stood at the end of the period.
    static void openOpenItems(Query& items, const LineScope& scope, bool onlyWithDueDate);
    static void CalcLegRmk(DataSet& row, bool withDetailCodes);
    static QString GetDnoText(DataSet& row);
    static void CalcUnBln(DataSet& row);

    /// Splits the current template into MtLegList.
    void LoadLegSmp();
    static QString templateItem(DataSet& line);
    /// Stores a template at once, in place of the one of that name.
    void saveTemplate(const QString& name, const QStringList& items);

    /// Opens QInvoRec.
    void OpenInvoRec(const InvoiceLineSearch& search);
    /// The second month, as YYYYMM, of the two-month period that holds the date.
    static int InvoPeriodYm(QDate date) { return date.year() * 100 + date.month() + date.month() % 2; }

private:
    void loadSettings();
    void wireLists();

    Currency nextLineOrder_ = 1;
};

TFAcDm& FAcDm();

/// Goes to each row of a table for `keep`, which may change it, and removes those for which that is false.
void rewriteRows(MemTable& table, const std::function<bool()>& keep);

} // namespace zumis
