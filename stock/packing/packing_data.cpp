/*
 * Builds the receipt and packing issue queries for an order line and lends them to the sales data
 * module for as long as this module lives. The constructor labels the fields and adds the
 * calculated figures before it hands over the queries' addresses, and the destructor takes the
 * loans back. Receipts run in the module's own transaction, packing issues in the session's
 * TRAutoCommit.
 */
#include "stock/packing/packing_data.h"

#include "foundation/session.h"
#include "platform/dataset/living_module.h"
#include "sales/data/sales_data.h"
#include "stock/inventory/report_sources.h"

namespace zumis {
namespace {

/// The boxes or bags that the finished quantity, which is in thousands, fills or begins.
Currency packages(Figures f, const char* piecesInOne) {
    // Both raw values carry the same scale, so it cancels, and adding size - 1 makes the division
    // round up: 2.5 thousand pieces at 1000 to a box give 3. A size of zero or less gives 0
    // packages instead of a division by zero.
    const qint64 size = f(piecesInOne).raw();
    return size > 0 ? Currency(((f("fnqty") * 1000).raw() + size - 1) / size) : 0;
}

} // namespace

TFPKDM& FPKDM() {
    return theLiving<TFPKDM>();
}

TFPKDM::TFPKDM()
    : DataModule("FPKDM"), TRPK(add<Transaction>("TRPK", session().gDbMain)),
      QOrdIn(add<Query>("QOrdIn", TRPK, "stock/packing/order_line_movements.sql")),
      QOrdsnoHisPkIssu(
          add<Query>("QOrdsnoHisPkIssu", session().TRAutoCommit, "stock/packing/packing_issues.sql")) {
    labelFields(QOrdIn, {{"INTYPE", "類別"},
                         {"IONO", "單號"},
                         {"INDT", "日期"},
                         {"LOTPLACE", "儲位"},
                         {"CUSTNO", "廠商編號"},
                         {"CUSTNAMES", "名稱"},
                         {"PCNAME", "製程"},
                         {"LOTNO", "批號"},
                         {"IOKG", "重量KG"},
                         {"IOQTY", "數量"},
                         {"PRICE", "單價"},
                         {"KGPRICE", "重量單價"},
                         {"INWT", "單重"}});
    addPackingText(QOrdIn);

    Query& issues = QOrdsnoHisPkIssu;
    labelFields(issues, {{"SHIPNO", "包裝單號"},
                         {"SHIPDT", "包裝單日期"},
                         {"CNO_S", "起始箱號"},
                         {"ISSUCTN", "發包箱數"},
                         {"ISSUQTY", "發包數量"},
                         {"FNCTN", "完成箱數"},
                         {"UNITCTN", "每箱數量"},
                         {"LASTUNIT", "尾箱數量"},
                         {"LASTNW", "尾箱重量"}});
    // Full cartons plus the contents of the last one: 3 cartons of 2.5 and a last one of 1 give
    // 8.5. FnBox and FnBag start from this figure.
    addFigure(issues, "fnqty", "完成數量",
              [](Figures f) { return f("FNCTN") * f("UNITCTN") + f("LASTUNIT"); });
    addFigure(issues, "fnkg", "完成KG", [](Figures f) { return f("FNCTN") * f("NW") + f("LASTNW"); });
    addFigure(issues, "FnBox", "完成盒數", [](Figures f) { return packages(f, "PCBOX"); });
    addFigure(issues, "FnBag", "完成袋數", [](Figures f) { return packages(f, "PCBAG"); });

    FSADM().LendDetailSet(TFSADM::Receipts, &QOrdIn);
    FSADM().LendDetailSet(TFSADM::PackingIssues, &QOrdsnoHisPkIssu);
}

// The body runs while the queries still exist, so the sales module is not left holding pointers to
// destroyed ones.
TFPKDM::~TFPKDM() {
    FSADM().LendDetailSet(TFSADM::Receipts, nullptr);
    FSADM().LendDetailSet(TFSADM::PackingIssues, nullptr);
}

} // namespace zumis
