/*
 * Turns a typed partner or item number into a row of a shared query and copies fields from it into
 * a document's header or line. The pricing functions then choose a price from that item row by the
 * header's CUSTTYPE, and componentsOf condenses a bill of materials into one entry per component.
 * Because the queries are shared, a returned row has to be used before the next look-up replaces
 * it.
 */
#include "sales/documents/line_entry.h"

#include "foundation/data/look_ups.h"
#include "foundation/data/shared_data.h"
#include "foundation/routines.h"
#include "platform/widgets/inputs.h"
#include "sales/data/sales_data.h"

#include <QScopeGuard>

namespace zumis {
namespace {

Currency lastPriceOf(DataSet& header, DataSet& item) {
    return FSADM().GetLastPrice(header["CUSTNO"].text(), item["ITEMNO"].text());
}

} // namespace

DataSet& takePartner(DataSet& header, const QStringList& fields) {
    DataSet& partner = FDmPuB().qCudata;
    if (!FDmPuB().LookupCust(header["CUSTNO"].text(), &header["CUSTNAMES"])) {
        // The number was cleared, and the shared query still holds whoever was looked up last.
        partner.close();
        header["CUSTNAMES"].clear();
    }
    for (const QString& name : fields)
        header[name] = partner[name];
    return partner;
}

bool isFreeText(const QString& itemNo) {
    return itemNo.startsWith(u'*');
}

// An empty number skips the search but counts as unknown, so it is refused too when gbItemnoCheck
// is set.
DataSet* lookUpItem(const QString& partnerNo, const QString& itemNo) {
    if (!itemNo.isEmpty() && FHalvaneDm().FindItem(partnerNo, itemNo))
        return &FHalvaneDm().qItData;
    if (session().gbItemnoCheck)
        refuse(ZuConst::unknownItem);
    return nullptr;
}

void takeItemFields(DataSet& line, DataSet& item, const QStringList& fields) {
    for (const QString& name : fields)
        if (Field* field = line.findField(name))
            *field = item[name];
}

void enterCustomerPart(DataSet& line, const QString& custNo) {
    if (line["CUSTPARTNO"].isEmpty() || skipsLookUps())
        return;
    const QString item = FHalvaneDm().FindCustPartno(custNo, line["CUSTPARTNO"].text(), &line["CUSAPRICE"]);
    // A part number without a match comes back as the text "isempty", not as an empty string;
    // ITEMNO then stays as it was.
    if (item != "isempty")
        line["ITEMNO"] = item;
}

Currency salesPrice(DataSet& header, DataSet& item) {
    if (item["CIDSAPRICE"].num() != 0)
        return item["CIDSAPRICE"].num();
    const QString type = header["CUSTTYPE"].text();
    // The comparison is by text, so a letter such as "B" sorts after "9" and counts as 9, the last
    // price. An empty type becomes 0 and goes to GetCustPrice as level "0".
    switch (const int basis = type > "9" ? 9 : type.toInt()) {
    case 6:
        return item["LASTSALEPRICE"].num();
    case 7:
        return item["LASTINCOST"].num();
    case 8:
        return item["ITCOST"].num();
    case 9:
        return lastPriceOf(header, item);
    default:
        return FHalvaneDm().GetCustPrice(QString::number(basis), header["MTRARATIO"].num(), &item);
    }
}

std::optional<Currency> purchasePrice(DataSet& header, DataSet& item) {
    const QString basis = header["CUSTTYPE"].text().toUpper();
    if (basis == "A")
        return lastPriceOf(header, item);
    // Without a price of the supplier's own, basis B falls through to no result, which differs
    // from a price of zero.
    if (basis == "B" && item["CIDSAPRICE"].num() != 0)
        return item["CIDSAPRICE"].num();
    if (basis == "C" || basis == "D")
        return item[basis == "C" ? "ITCOST" : "LASTINCOST"].num();
    return std::nullopt;
}

std::vector<ComponentShare> componentsOf(const QString& itemNo, const QString& priceLevel,
                                         Currency discount) {
    std::vector<ComponentShare> shares;
    Query& bill = FSADM().QItsub;
    gpOpenQuery(bill, {itemNo, "%", ""});
    bill.forEach([&] {
        const QString component = bill["SUBITEMNO"].text();
        auto known = std::ranges::find(shares, component, &ComponentShare::itemNo);
        // A new entry starts at ratio 0 and the line below adds to it: a component listed with 2
        // and again with 3 ends at 5, priced from its first row.
        if (known == shares.end())
            known = shares.insert(known, {component, bill["ITNAME"].text(), 0,
                                          FHalvaneDm().GetCustPrice(priceLevel, discount, &bill)});
        known->ratio += bill["U_RATIO"].num();
    });
    return shares;
}

void wireScanBox(Edit& box, const std::function<void(const QString&)>& scanned) {
    box.onReturn = [&box, scanned] {
        // The guard also runs when the handler throws, so a refused scan does not stay in front of
        // the next one.
        const auto readyForTheNext = qScopeGuard([&] {
            box.clear();
            box.focus();
        });
        scanned(box.trimmed());
    };
}

QString pictureFile(const QString& drawingNo) {
    // The parts are joined without a separator, so the folder setting has to end with one.
    const QString& folder = session().gsItemPictPath;
    return folder.isEmpty() ? QString() : folder + drawingNo + ".jpg";
}

} // namespace zumis
