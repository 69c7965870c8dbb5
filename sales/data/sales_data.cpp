/*
 * Builds the module that holds the shared sales queries and gives callers one way to reach it. The
 * constructor creates each component and binds it to its reference member, then attaches field
 * lists and handlers, and registers the module last. FSADM() hands out that registered module and
 * throws when there is none.
 */
#include "sales/data/sales_data.h"

#include "foundation/session.h"

namespace zumis {
namespace {

// Does not own the module; whoever creates it also destroys it.
TFSADM* instance = nullptr;

} // namespace

TFSADM::TFSADM()
    : DataModule("FSADM"), QitOrd(addQuery("QitOrd", "sales/data/order_lines.sql")),
      dsItOrd(add<DataSource>("dsItOrd", QitOrd)), MtOrdSt(add<MemTable>("MtOrdSt")),
      qOrdShipdata(addQuery("qOrdShipdata", "sales/data/line_shipments.sql")),
      dsOrdShipdata(add<DataSource>("dsOrdShipdata", qOrdShipdata)),
      qMaD(addQuery("qMaD", "sales/data/material_suppliers.sql")),
      QOrdIssu(addQuery("QOrdIssu", "sales/data/line_issues.sql")),
      qItLot(addQuery("qItLot", "sales/data/item_batches.sql")),
      QOrdPdc(addQuery("QOrdPdc", "sales/data/line_processes.sql")),
      QItQY1(addQuery("QItQY1", "sales/data/item_search.sql")), MtItqy(add<MemTable>("MtItqy")),
      qItData(addQuery("qItData", "sales/data/items.sql")),
      QCuItprice(addQuery("QCuItprice", "sales/data/last_prices.sql")),
      QCuTel(addQuery("QCuTel", "sales/data/partner_details.sql")),
      QItsub(addQuery("QItsub", "sales/data/components.sql")),
      QDescData(addQuery("QDescData", "sales/data/description_numbers.sql")),
      qChkItM(addQuery("qChkItM", "select * from jsaitemm where itemno = :itemno")),
      QCustM(addQuery("QCustM", "select * from jsacustm where custno = :custno")) {
    wireOrderLines();
    wireItems();
    // Set after the wiring, so that an exception there leaves no pointer to a half-built module.
    instance = this;
}

TFSADM::~TFSADM() {
    instance = nullptr;
}

Query& TFSADM::addQuery(const QString& name, const QString& sql) {
    // All queries made here run on the session's TRAutoCommit.
    return add<Query>(name, session().TRAutoCommit, sql);
}

TFSADM& FSADM() {
    if (!instance)
        throw Error("FSADM 尚未建立");
    return *instance;
}

} // namespace zumis
