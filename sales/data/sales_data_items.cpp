// Items, their last prices, and a partner's delivery addresses.
#include "forms/sales/data/sales_data_design.h"
#include "foundation/routines.h"
#include "platform/widgets/inputs.h"
#include "sales/data/sales_data.h"

namespace zumis {
namespace {

constexpr int lastBatchCard = 100;
constexpr int priceMonths = 12;

int nextBatchCard(const QString& lastCard) {
    // The card number follows the first "##": a text ending in "##57" gives 58 and "##100" starts
    // again at 1. An empty text, or one without "##", converts to 0 and also gives 1.
    const int last = lastCard.section("##", 1).toInt();
    return last >= lastBatchCard ? 1 : last + 1;
}

} // namespace

void TFSADM::wireItems() {
    designItemList(QItQY1);
    MtItqy.calculated("rowno", FieldType::Integer, "序");
    MtItqy.onCalcFields = [this] { MtItqy["rowno"] = MtItqy.rowIndex() + 1; };

    designItemList(qItData);
    qItData.live("JSAITEMM");
    qItData.calculated("newsno", FieldType::Integer, "下張批次卡號");
    qItData.onCalcFields = [this] { qItData["newsno"] = nextBatchCard(qItData["LASTSERNO"].text()); };
    qItData.onNewRecord = [this] {
        gpSetAuditFields(qItData, true);
        qItData["HARDTYPE"] = "Y";
    };
    qItData.beforePost = [this] { gpSetFieldDefaults(qItData); };
}

void TFSADM::ItemSearch(const QString& itemNoPrefix, const QString& category) {
    // The parameters go by position: the first is the number, the third the category, and "%"
    // leaves the others open. An empty prefix also becomes "%".
    gpOpenQuery(QItQY1, {itemNoPrefix + u'%', "%", category + u'%', "%", "%", "%", "%", "%", "%"});
    gpLoadMemTable(MtItqy, true, &QItQY1);
}

void TFSADM::ItemQuery(const ItemCriteria& criteria) {
    gpClearWhere(qItData);
    gpAddWhere(qItData, "pm.itemno", criteria.itemNo);
    gpAddWhere(qItData, "pm.itemno2", criteria.category);
    gpAddWhere(qItData, "pm.descno", criteria.descNo);
    gpAddWhere(qItData, "pm.itname", criteria.itName);
    gpAddWhere(qItData, "pm.itsize", criteria.itSize);
    gpAddWhereNum(qItData, "pm.mtradia", criteria.diaFrom, criteria.diaTo);
    gpAddWhere(qItData, "cmd", criteria.extraCondition);
    // The number is compared with like, so a typed "%" works as a wildcard. Because of exists, an
    // item listed several times for the customer still gives one row.
    if (const QString custNo = criteria.custNo.trimmed(); !custNo.isEmpty())
        qItData.addCondition(
            " and exists (select 1 from jsaitemdcust c where c.itemno = pm.itemno and c.custno like ?)",
            {custNo});
    gpOpenQuery(qItData);
}

void TFSADM::EnsureItem(const ItemDescription& item, ExistingItem existing, const QString& fieldName,
                        const Value& fieldValue) {
    // The number is brought into the form of the ITEMNO field first, so that the search and a new
    // row use the same value. A blank number ends the call before qItData is touched.
    const Value itemNo = qItData["ITEMNO"].converted(item.itemNo.trimmed());
    if (itemNo.isEmpty())
        return;
    gpClearWhere(qItData);
    // An exact match, unlike the searches. It replaces the conditions of an earlier ItemQuery, so
    // qItData no longer shows that result afterwards.
    qItData.addCondition(" and pm.itemno = ?", {itemNo});
    gpOpenQuery(qItData);

    // A row that could not be stored must not stay pending in a query that every form shares.
    const auto dropFailedRow = qScopeGuard([&] { quietly([&] { qItData.cancel(); }); });
    if (qItData.isEmpty()) {
        qItData.appendRow({{"ITEMNO", itemNo},
                           {"ITNAME", item.itName},
                           {"ITSIZE", item.itSize},
                           {"ITEMNO2", item.category},
                           {"ITUNIT", item.unit}});
    } else if (existing == UpdateExisting) {
        // Only the word "isempty" keeps the old name; an empty text is written and clears it.
        if (item.itName != "isempty")
            qItData["ITNAME"] = item.itName;
        if (item.itSize != "isempty")
            qItData["ITSIZE"] = item.itSize;
    }
    if (!fieldName.isEmpty())
        qItData[fieldName] = fieldValue;
    gpCommit(qItData);
}

Currency TFSADM::GetLastPrice(const QString& partnerNo, const QString& itemNo, const QString& material) {
    // Orders before the same day twelve months ago do not count. Only the first row is read, so
    // the order in which the query returns its rows decides which price is the last.
    QCuItprice.openWith({itemNo, partnerNo, today().addMonths(-priceMonths), material});
    return QCuItprice["ORDPRICE"].num();
}

void TFSADM::FillDvAddrCombo(const QString& partnerNo, Combo& combo, Addresses which) {
    // Address rows are marked by a TELDT one day after noDate, which tells them from the partner's
    // other detail rows.
    const QDate addressRows = noDate.addDays(1);
    gpClearWhere(QCuTel);
    QCuTel.addCondition(" and d.custno = ? and d.teldt = ?", {partnerNo, addressRows});
    gpFillListFromQuery(QCuTel, "TELRMK", {}, combo, true, true);
    if (which == WithCompanyAddress) {
        QCustM.openWith({partnerNo});
        gpFillListFromQuery(QCustM, "CUSTADD", {}, combo, false, false);
    }
}

} // namespace zumis
