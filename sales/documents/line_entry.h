// The look-ups behind typing a partner or an item into any order or goods document.
#pragma once

#include "platform/dataset/data_set.h"

namespace zumis {

class Edit;

/// Looks up the header's CUSTNO, refusing an unknown one, and gives the header the partner's short name and
/// the named fields, empty ones too. Returns the partner's row.
DataSet& takePartner(DataSet& header, const QStringList& fields);

/// An item number that begins with "*" stands for a text line, which no look-up touches.
bool isFreeText(const QString& itemNo);

/// The item's row with the partner's own price, or null for an unknown item, which is refused instead where
/// the settings ask for that.
DataSet* lookUpItem(const QString& partnerNo, const QString& itemNo);
/// Gives a line the item's fields of these names, where the line has them.
void takeItemFields(DataSet& line, DataSet& item, const QStringList& fields);
/// When the line's CUSTPARTNO is one of the customer's part numbers, enters its item.
void enterCustomerPart(DataSet& line, const QString& custNo);

/// The customer's own price, else that of the price basis in the header's CUSTTYPE.
Currency salesPrice(DataSet& header, DataSet& item);
/// By the supplier's price basis in the header's CUSTTYPE; nothing when that gives none.
std::optional<Currency> purchasePrice(DataSet& header, DataSet& item);

struct ComponentShare {
    QString itemNo, name;
    Currency ratio, price;
};
/// One entry for each component, also when the bill of materials names it twice.
std::vector<ComponentShare> componentsOf(const QString& itemNo, const QString& priceLevel = {},
                                         Currency discount = 0);

/// Makes Enter in a scanner's box hand its text to `scanned`; the box is emptied and keeps the focus.
void wireScanBox(Edit& box, const std::function<void(const QString&)>& scanned);

/// The picture file of a drawing number; empty when no picture folder is set.
QString pictureFile(const QString& drawingNo);

} // namespace zumis
