// What the item form asks of the forms that take over the components of a bill of materials.
// Each starts a new, unsaved document and posts a line for each component; the form is not editing when
// called.
#pragma once

#include "platform/core/currency.h"

#include <vector>

namespace zumis {

struct ComponentNeed {
    QString itemNo;
    QString itemName;
    Currency quantity;
};

/// The product purchase order, "FSaItemPchEdit".
class PurchasesComponents {
public:
    virtual void purchaseComponents(const QString& supplierNo, const QString& remark,
                                    const std::vector<ComponentNeed>& needs) = 0;

protected:
    ~PurchasesComponents() = default;
};

/// The stock movement form, "FINItemioEdit". The document is an issue, IOTYPE "O".
class IssuesComponents {
public:
    /// A `pending` quantity goes into CTNERQTY, to be approved later, instead of IOQTY.
    virtual void issueComponents(const QString& remark, const std::vector<ComponentNeed>& needs,
                                 bool pending) = 0;

protected:
    ~IssuesComponents() = default;
};

} // namespace zumis
