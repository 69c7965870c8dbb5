// What a form offers to forms that stand above it in the order of the folders. The caller gets the target
// with mainWindow().open<Interface>("form name"). A new document is left unsaved, for the user to check.
#pragma once

#include "platform/core/record.h"

namespace zumis {

/// FSaItemPchEdit and FPcItIssuEdit.
class SupplierOrderTarget {
public:
    /// `priceField` names the field of `lines` that gives the price; without one the lines have none.
    virtual void AddFromOrder(const Record& header, const Records& lines, const QString& priceField,
                              const QString& supplierNo) = 0;

protected:
    ~SupplierOrderTarget() = default;
};

/// FPkItShip, FPkItPchIn and FPcIssuIn.
class GoodsDocumentTarget {
public:
    virtual void AddFromOrder(const Record& header, const Records& lines) = 0;

protected:
    ~GoodsDocumentTarget() = default;
};

/// FARShipPayEdit.
class CollectionTarget {
public:
    /// Lists the customer's documents of one accounting month.
    virtual void showReceivables(const QString& custNo, qint64 month) = 0;

protected:
    ~CollectionTarget() = default;
};

/// FAcInvoEdit.
class InvoiceTarget {
public:
    struct Invoice {
        QString number;
        QDate date;
    };
    /// Fills the first blank invoice of the shipment's month from its header and lines; the lines' prices are
    /// divided by `priceFactor`. Refuses while the book is being edited, and when no blank invoice is left.
    virtual Invoice fillFromShipment(const Record& header, const Records& lines, Currency priceFactor) = 0;

protected:
    ~InvoiceTarget() = default;
};

} // namespace zumis
