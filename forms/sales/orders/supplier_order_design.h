// The layout that enquiries, purchase orders and outsourcing orders share, and the first two's own parts.
#pragma once

#include "forms/sales/orders/order_design.h"

namespace zumis {

class SupplierOrderDesign {
    EditFormDesign& form;
    OrderDesign& order;

public:
    /// What differs between the three forms.
    struct Variant {
        OrderLinePageDesign::Names searchNames;
        /// Its `order` is what the order is called all over the form.
        OrderLinePageDesign::Look searchLook;
        QString dateLabel;
        /// They follow the line number and the item.
        std::vector<GridColumn> lineColumns;
    };
    static Variant enquiry();
    static Variant purchaseOrder();

    SupplierOrderDesign(EditFormDesign& form, OrderDesign& order, DataSet& orderLines,
                        const Variant& variant);

    Button& btnSendToPchin = form.add<Button>("btnSendToPchin", "轉進貨單", "send");
    /// Beside btnSendToPchin, for a form's further hand-overs.
    Panel& PnHandOvers = form.add<Panel>("PnHandOvers");
    Edit& EdTotal = form.add<Edit>("EdTotal").displayOnly();
    /// The form's design gives the page its grid.
    OrderLinePageDesign lineSearch;
    Button& Btn1goto = form.add<Button>("Btn1goto", "GOTO", "send");

    /// Adds the pages of the supplier's data and the terms below the lines.
    void addHeaderPages();
};

/// 開新單: where the ticked rows of a list go, and when they are due.
struct NewOrderBar {
    Button& take;
    Edit& supplier;
    CheckBox& startsOrder;
    DatePicker& delivery;

    ui::Item layout() const { return ui::Row{take, supplier, startsOrder, delivery}; }
};

/// The pages from which an order is made up: the stock status, and the open sales-order lines.
class OrderSourcesDesign {
    EditFormDesign& form;

public:
    struct Words {
        QString order; ///< 採購, 委外
        QString takeStock, takeOrderLines, plannedQuantity;
        int orderDateBasis = 0;
    };
    OrderSourcesDesign(EditFormDesign& form, DataSet& stock, DataSet& orderLines, const Words& words);

    Page& TabSheet3;
    Panel& PnStock = form.add<Panel>("PnStock").banded();
    Edit& Ed8Itno = form.add<Edit>("Ed8Itno").chars(16);
    Edit& Ed8itname = form.add<Edit>("Ed8itname").chars(18);
    Combo& CB8Ittype = form.add<Combo>("CB8Ittype").chars(12);
    Edit& Ed8ItPlace = form.add<Edit>("Ed8ItPlace").chars(10);
    RadioGroup& RGQty = form.add<RadioGroup>("RGQty", "",
                                             QStringList{"全部", "目前庫存>0", "目前庫存=0", "目前庫存<0",
                                                         "目前庫存<安全庫存", "可用庫存<安全庫存"});
    Grid& DBGItInv;
    NewOrderBar stockBar;

    OrderLinePageDesign salesLines;
    NewOrderBar salesLinesBar;

private:
    void designStockPage(const QString& plannedQuantity);
};

} // namespace zumis
