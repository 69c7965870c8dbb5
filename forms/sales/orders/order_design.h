// What the layouts of all order forms have in common.
#pragma once

#include "forms/sales/documents/document_pages.h"

namespace zumis {

class OrderDesign {
    EditFormDesign& form;

public:
    /// `history` is the shared list of the items that a partner has traded.
    OrderDesign(EditFormDesign& form, DataSet& history);

    Button& BtnCopyAdd = form.add<Button>("BtnCopyAdd", "複製新增", "copy");
    Combo& cbbcurr = form.add<Combo>("cbbcurr").bind(form.qMain, "CURR").chars(6);
    Grid& DBGDtl = form.addEditableGrid("DBGDtl", form.qDtl);
    /// Below the lines. A design adds its pages.
    Pages& PgCtlMain = form.add<Pages>("PgCtlMain");

    Edit& Ed1Ord = form.add<Edit>("Ed1Ord").chars(14);
    Edit& Ed1Po = form.add<Edit>("Ed1Po").chars(14);
    DatePicker& dt00 = form.add<DatePicker>("dt00");
    Grid& DBGList = form.add<Grid>("DBGList", form.qMain);

    /// Lays out the edit page: the header's fields, the lines, and the pages of PgCtlMain.
    /// `total` shows the sum of the lines; by default that is the header's ORDAMT.
    void designEditPage(const ui::Item& header, Edit* total = nullptr);
    /// `partner` is 客戶 or 廠商, `order` what the order is called; `more` follows the first date.
    void designSearchPage(const QString& partner, const QString& order, const ui::Item& more);

    /// Adds a page of PgCtlMain with the partner's earlier items, and the controls below.
    void addHistoryPage(const QString& openCaption, const QString& takeButtonName, const QString& lastDate);
    Button *BtnGetCuHisItem = nullptr, *BtnTakeHistory = nullptr;
    Grid* DBGCuHis = nullptr;

private:
    DataSet& history_;
};

/// Below a search of sales-order lines: the current line's shipments, and sums over the result.
class OrderLineDetailsDesign {
public:
    OrderLineDetailsDesign(EditFormDesign& form, OrderLinePageDesign& search, DataSet& shipments,
                           DataSet& sums, const QString& statisticsCaption, const QString& buttonCaption);

    Pages& PageControl3;
    StatisticsDesign statistics;
};

} // namespace zumis
