// The accounting data module: its constants and the chart of accounts.
#include "finance/ledger/accounts.h"

#include "forms/finance/ledger/account_tree.h"
#include "foundation/routines.h"

namespace zumis {
namespace {

constexpr int detailNameLength = 40;
// Both fragments begin with "and", so they must follow an existing condition. The coalesce keeps
// accounts whose cruser is null, which a bare <> would drop.
const QString shown = " and coalesce(cruser, '') <> 'N'";
const QString noSubtotal = " and accno not like '%Z'";

db::Transaction& chart() {
    return session().TRAutoCommit;
}

// Either case of "y" counts as yes; whatever else is stored counts as no.
bool isYes(const QString& key, const QString& otherwise, const QString& description) {
    return gfGetConstStr(key, otherwise, description).toUpper() == "Y";
}

QString blanks(int count) {
    return {count, u' '};
}

} // namespace

// The cast is unchecked and relies on ledger() returning the object that is a TFAcDm.
TFAcDm& FAcDm() {
    return static_cast<TFAcDm&>(ledger());
}

TFAcDm::TFAcDm() : AccountsDesign(session().TRAutoCommit) {
    // The detail list is narrowed to the account under the cursor, so each move in qAccm changes
    // what qAccd shows.
    qAccm.afterScroll = [this] { qAccd.setFilter("accno = " + db::quoted(qAccm["ACCNO"].text())); };
    for (MemTable* table : {&qTriBln, &qIncome, &qBS, &QAcc_D_Bln})
        table->onCalcFields = [table] { calcBalanceFields(*table); };
    wireLists();
}

void TFAcDm::LoadAcConst() {
    chart().commit();
    // Each pair holds a reference to a member, so assigning to `number` in the loop sets that
    // member. The account names must match the chart exactly.
    const std::pair<QString&, QString> accounts[] = {
        {gsAccnoAR, "應收帳款"},       {gsAccnoAP, "應付帳款"},         {gsAccnoCash, "現金"},
        {gsAccnoInTax, "進項稅額"},    {gsAccnoOutTax, "銷項稅額"},     {gsAccnoSalesDisc, "銷貨折讓"},
        {gsAccnoSales, "銷貨收入"},    {gsAccnoSalesRet, "銷貨退回"},   {gsAccnoNotesRec, "應收票據"},
        {gsAccnoNotesPay, "應付票據"}, {gsThisIncom, profitAccountName}};
    for (const auto& [number, name] : accounts)
        number = GetAccnoByName(name);
    loadSettings();
}

// Those whose values are dropped are only registered.
void TFAcDm::loadSettings() {
    giLegRow = gfGetConstInt("giLegRow", "12", "[U_acc]傳票每頁列印筆數");
    session().gsAccBlnAmtDigit = gfGetConstInt("gsAccBlnAmtDigit", "0", "[U_acc]總帳列印餘額時 小數點位數");
    gfGetConstInt("giAccIncomeSumZ", "2", "[U_accint012]income statement SumZ level");
    gbGetCheckTtlFromJsacustm =
        isYes("gbGetCheckTtlFromJsacustm", "Y", "[accbool]印支票時以明細碼到客戶主檔抓支票抬頭（Y/N）");
    gbLockLegAfterIncomeBln = isYes("gbLockLegAfterIncomeBln", "Y", "[accbool]損益結轉後鎖定傳票紀錄（Y/N）");
    gbCopyLegrmk = isYes("gbCopyLegrmk", "N", "[U_accbool]新增傳票明細時 自動帶入上筆明細之傳票摘要（Y/N）");
    isYes("gbWriteAccdnameToLegrmk", "Y", "[accbool]將傳票明細名稱寫到傳票摘要（Y/N）");
    gbDiffOfAccdno12 = isYes("gbDiffOfAccdno12", "N", "[acc]明細碼1 2視為不同明細碼紀錄（Y/N）");
    gfGetConstStr("gsSheetFooter", "核准：" + blanks(29) + "覆核：" + blanks(26) + "製表：",
                  "[U_acc]資產負債表損益表表尾");
    gsAccnoGetBankNo =
        gfGetConstStr("gsAccnoGetBankNo", {}, "[U_acc001]以明細碼為銀行代碼抓銀行別之科目編號");
    gdAccLegLockdate = gfGetConstDate("gdAccLegLockdate", {},
                                      "[U_acc001]傳票關帳日 此日期之前所有傳票都不可修改刪除也不可新增傳票");
    gsAccnoIcsBase = gfGetConstStr("gsAccnoIcsBase", "4Z", "[U_acc]損益表百分比之分母科目");
    gsAccnoBsBase = gfGetConstStr("gsAccnoBsBase", "1ZZZZ", "[U_acc]資產負債表百分比之分母科目");
    gsLegSortstring =
        gfGetConstStr("gsLegSortstring", "1,ld.legsno",
                      "[U_accstr]傳票排序字串 借方在前:[1,ld.legsno];照序號順序:[ld.legkg,ld.legsno]");
    gfGetConstStr("gsActFooter",
                  "核准：" + blanks(32) + "覆核：" + blanks(30) + "審核：" + blanks(20) + "製表：",
                  "[U_acc]分類帳表尾");
}

// When several accounts share a name, the lowest number wins. An aggregate returns a row even
// without a match, so a missing name shows up as null; it is reported in the status line and
// doesn't stop the caller.
QString TFAcDm::GetAccnoByName(const QString& name) {
    const Value number =
        chart().scalar("select min(accno) from jacaccm where accname = ?" + shown + noSubtotal, {name});
    if (number.isNull())
        gpShowStatus("找不到『" + name + "』之科目編號");
    return number.text();
}

QString TFAcDm::ChkAccno(const QString& account) {
    const Records found =
        chart().select("select accno, accname from jacaccm where accno = ?" + shown + noSubtotal, {account});
    // SQL equality can accept a number whose text differs, for example by trailing blanks. The
    // second comparison turns such a number into `notPostable`, as it does for hidden accounts and
    // subtotals, which the query leaves out.
    return !found.empty() && found[0]["accno"] == account ? found[0]["accname"].text() : notPostable;
}

// With gbDiffOfAccdno12 off, codes 1 and 2 are ignored: a stored A/1/2 answers for A/3/4. With it
// on, all three codes must match.
bool TFAcDm::hasDetailCode(const QString& account, const QString& detail, const QString& detail1,
                           const QString& detail2) {
    const QString sql = "select first 1 1 from jacaccd where accno = ? and accdno = ?";
    return !(gbDiffOfAccdno12 ? chart().select(sql + " and accdno1 = ? and accdno2 = ?",
                                               {account, detail, detail1, detail2})
                              : chart().select(sql, {account, detail}))
                .empty();
}

bool TFAcDm::ChkAccdno(const QString& account, const QString& detail, const QString& detail1,
                       const QString& detail2, QString name, bool ask) {
    // A line without any detail code needs no record, so it passes just like one whose code
    // exists.
    if ((detail + detail1 + detail2).trimmed().isEmpty() || hasDetailCode(account, detail, detail1, detail2))
        return true;
    // Cancelling leaves before anything is written. The name typed here replaces the proposed one
    // only in this method's own copy.
    if (ask && !gfInputBox("警告", "自動新增明細碼明細碼名稱：", false, false, name))
        return false;
    try {
        // With the setting off, codes 1 and 2 are left empty, in keeping with hasDetailCode, which
        // then ignores them. The name is cut to detailNameLength before it is stored.
        chart().execute("insert into jacaccd (accno, accdno, accdno1, accdno2, accdname, accdrmk)"
                        " values (?, ?, ?, ?, ?, '')",
                        {account, detail, gbDiffOfAccdno12 ? detail1 : QString(),
                         gbDiffOfAccdno12 ? detail2 : QString(), leftCharacters(name, detailNameLength)});
    } catch (const db::DatabaseError& error) {
        if (!error.isDuplicateKey()) // another workstation has just added it
            throw;
    }
    // An open list is read again to show the new code; a closed one stays closed.
    if (qAccd.active())
        LoadAccdList();
    return true;
}

void TFAcDm::OpenAccList(bool noSubtotals) {
    // Conditions stay on the query between openings, so the earlier ones go first; otherwise a
    // list once opened without subtotals would never show them again.
    qAccm.clearConditions();
    qAccm.addCondition(noSubtotals ? shown + noSubtotal : shown);
    qAccm.open();
}

void TFAcDm::LoadAccdList() {
    qAccd.reopen();
}

QString TFAcDm::GetAccdName(const QString& account, const QString& detail) {
    // Several records can share a detail code and differ in codes 1 and 2; the ordering makes the
    // choice of name the same each time.
    return chart()
        .scalar(
            "select first 1 accdname from jacaccd where accno = ? and accdno = ? order by accdno1, accdno2",
            {account, detail})
        .text();
}

QString TFAcDm::GetBankName(const QString& bankCode) {
    // Bank names sit in the merge table under the type [BANKCODE], with the code in newstrpk and
    // the name in fromstrpk.
    return chart()
        .scalar("select fromstrpk from jmisrecmerge where mergetype = '[BANKCODE]' and newstrpk = ?",
                {bankCode})
        .text();
}

void TFAcDm::FillVtvAccno(AccountTree& tree) {
    std::vector<AccountNode> nodes;
    QAllAcno.reopen();
    QAllAcno.forEach([&] {
        const auto text = [&](const char* field) { return QAllAcno[field].text(); };
        // The texts fill AccountNode by position, so their order must stay that of its fields.
        nodes.push_back({text("ACCNO"), text("ACCNAME"), text("BLNTYPE"), text("ACCDNO"), text("ACCDNO1"),
                         text("ACCDNO2"), text("ACCDNAME")});
    });
    tree.setNodes(std::move(nodes));
}

QString TFAcDm::FindVtvAccno(AccountTree& tree, const QString& account) {
    const AccountNode* node = tree.goToAccount(account);
    return node ? node->accountName : notPostable;
}

} // namespace zumis
