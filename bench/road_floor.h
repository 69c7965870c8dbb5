// The least SQL that stores an order, its shipment and the shipment's voucher.
#pragma once

#include "platform/db/transaction.h"

namespace zumis::bench {

/// Each function commits. The database's triggers move the stock and close the order lines, as for the forms.
class RoadFloor {
public:
    RoadFloor(db::Connection& connection, QString customer)
        : sql_(connection), customer_(std::move(customer)) {}

    /// Three of each item at its list price; returns the order's number.
    Value storeOrder(const QStringList& items);
    /// Returns the shipment's number.
    Value storeShipment(const Records& orderLines);
    void postVoucher(const Value& shipment);

    db::Transaction& sql() { return sql_; }

private:
    db::Transaction sql_;
    QString customer_;
    Currency amount_, tax_;
};

} // namespace zumis::bench
