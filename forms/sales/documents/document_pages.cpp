/*
 * Provides building blocks that several forms share: a page that searches order lines, a panel
 * that sums by ticked groupings, and the columns of an item history. The caller's names and words
 * decide which optional controls appear and how captions read. Controls are created through the
 * form, and the classes keep references to them, so a form can arrange them further and attach its
 * own behaviour.
 */
#include "forms/sales/documents/document_pages.h"

namespace zumis {

using namespace ui;

// Only the exact word 廠商 selects the supplier variant; any other partner gets the customer's
// columns and labels. The last argument of kind preselects the third choice, % 全部, counting from
// zero.
OrderLinePageDesign::OrderLinePageDesign(EditFormDesign& form, DataSet& orderLines, const Names& names,
                                         const Look& look)
    : forSuppliers(look.partner == "廠商"), page(form.PgCtl.addPage(names.page, look.caption, look.tag)),
      panel(form.add<Panel>({}).banded()), partner(form.add<Edit>(names.partner).chars(12)),
      reference(form.add<Edit>(names.reference).chars(14)), order(form.add<Edit>(names.order).chars(14)),
      item(form.add<Edit>(names.item).chars(16)), itemName(form.add<Edit>(names.itemName).chars(18)),
      dateBasis(form.add<RadioGroup>(names.dateBasis, "", look.dateBases, look.dateBasis)),
      from(form.add<DatePicker>(names.from)), to(form.add<DatePicker>(names.to)),
      kind(form.add<RadioGroup>(names.kind, "", QStringList{"OD訂單", "QU報價單", "% 全部"}, 2)),
      openOnly(form.add<CheckBox>(names.openOnly, "只查未結案", look.openOnly)), extras(form.add<Panel>({})),
      grid(form.add<Grid>(names.grid, orderLines)) {
    // An unnamed box yields an empty row, so that its label disappears along with it.
    const auto ifNamed = [](const QString& label, Edit& box) {
        return box.name().isEmpty() ? Row{} : Row{label, box};
    };
    // Without a choice of date basis a plain label takes its place, for example 訂單日期 when the
    // order is called 訂單.
    const Item dateLabel = names.dateBasis.isEmpty() ? Item(look.order + "日期") : Item(dateBasis);
    panel.setContent(
        Column{Row{look.partner + "編號", partner, ifNamed(forSuppliers ? "參考單號" : "來單單號", reference),
                   look.order + "單號", order, "品號", item, ifNamed("品名", itemName), Stretch{}},
               Row{dateLabel, from, "～", to, kind, openOnly, Grow{extras}}});
    page.setContent(panel);
    // The members are references and need a control even where the form wants none. Unnamed ones
    // are therefore created all the same and forbidden here. This matters most for kind and
    // openOnly, which the panel above includes without asking for a name.
    for (ControlBase* optional :
         std::initializer_list<ControlBase*>{&reference, &itemName, &kind, &openOnly, &dateBasis})
        if (optional->name().isEmpty())
            optional->forbid();

    // mid(1) drops the first character of the caption; an empty caption stays empty.
    grid.hinted(look.caption.mid(1))
        .design({{"ORDERDT", look.order + "日期", 10},
                 {"ORDERNO", look.order + "單號", 12},
                 {"CUSTPO", forSuppliers ? "參考單號" : "來單單號", 12},
                 {"CUSTNO", look.partner + "編號", 9},
                 {"CUSTNAMES", "名稱", 12},
                 {"ITEMNO", "品號", 14},
                 {"ITNAME", "品名", 18},
                 {"WKDESC1", "品名規格", 18},
                 {"ORDQTY", look.order + "數量", 9, mask::number},
                 forSuppliers ? GridColumn{"pchInQty", "已入貨數", 9, mask::number}
                              : GridColumn{"SHIPEDQTY", "已出貨數", 9, mask::number},
                 forSuppliers ? GridColumn{"UnInQty", "未入貨數", 9, mask::number}
                              : GridColumn{"unshipqty", "未出貨數", 9, mask::number},
                 {"ORDFN", "結案", 4},
                 {"ODDVDT", "交期", 10},
                 {"ORDPRICE", "單價", 9, mask::number},
                 {"ODRMK", "明細備註", 20},
                 {"ORDUNIT", "單位", 5}});
}

StatisticsDesign::StatisticsDesign(Form& form, const QStringList& groupings, const QString& buttonCaption,
                                   DataSet& sums, const std::vector<GridColumn>& columns)
    : CBLSt(form.add<CheckList>("CBLSt", groupings).chars(26)),
      Btnordst(form.add<Button>("Btnordst", buttonCaption, "sum")),
      grid(form.add<Grid>("DBGStatistics", sums).hinted(buttonCaption).design(columns)) {
    CBLSt.setWrapping(true);
}

// Any value other than LASTSALEDT gets the heading for the last receipt, so a new date field needs
// a case of its own.
std::vector<GridColumn> historyColumns(const QString& lastDate) {
    return {{"ITEMNO", "品號", 14},
            {"WKDESC1", "品名規格", 18},
            {"MAXPRICE", "最高價", 8, mask::number},
            {"MINPRICE", "最低價", 8, mask::number},
            {lastDate, lastDate == "LASTSALEDT" ? "最後出貨日" : "最後進貨日", 10},
            {"ITNAME", "品名", 18}};
}

} // namespace zumis
