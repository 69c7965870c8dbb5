/*
 * Gives the fields of the sales data sets their captions, display formats and types. Two helpers
 * do the work: label describes fields by name, and calculated adds fields of one given type. The
 * public functions apply them to the set that they are handed, while designOrderStatistics defines
 * the whole structure of a memory table. No row is read or written here; a wrong name or type
 * would show up where the sets are filled or displayed.
 */
#include "forms/sales/data/sales_data_design.h"

#include "platform/dataset/mem_table.h"

namespace zumis {
namespace {

using enum FieldType;

constexpr auto quantity = "#,##0.####";
// Equal to quantity, but a change to one of them leaves the fields of the other as they are.
constexpr auto price = "#,##0.####";
// At most two decimals: 1234.567 becomes 1,234.57, and 1234 becomes 1,234.
constexpr auto amount = "#,##0.##";

// The lists below fill this by position, so the order of the members matters. An entry of two
// strings keeps the empty format.
struct Caption {
    const char* name;
    const char* label;
    const char* format = "";
};

// Goes through declare, which takes no type, in contrast to calculated below.
void label(DataSet& set, std::initializer_list<Caption> captions) {
    for (const Caption& each : captions)
        set.declare(each.name, each.label, each.format);
}

// One call covers one type, so a set with text, whole and fractional figures needs a call for each
// of the three.
void calculated(DataSet& set, FieldType type, std::initializer_list<Caption> captions) {
    for (const Caption& each : captions)
        set.calculated(each.name, type, each.label, each.format);
}

// Creates the fields without computing them. Whatever fills them must use these names and respect
// the type of the group that a field is in.
void addOrderLineFigures(DataSet& lines) {
    calculated(lines, Text,
               {{"Ver_cuPict", "圖面版次"},
                {"psBarcode", "生產條碼"},
                {"lastOdPcd", "最後進度"},
                {"OdBarcode", "訂單條碼"},
                {"Itno5", "品號前五碼"},
                {"str_cal_oddvdt", "交期"}});
    // Integer fields cannot hold a part of a piece, carton, box or bag. Figures that may be
    // fractional belong in the Number group below, where the unshipped pallets (unshipplt) and the
    // customer's cartons (OrdCtnCust) are.
    calculated(lines, Integer,
               {{"ordpc", "訂單支數", quantity},
                {"ordctn", "訂單箱數", quantity},
                {"ordbox", "訂單盒數", quantity},
                {"ordbag", "訂單袋數", quantity},
                {"KG80", "80桶數"},
                {"KG40", "40桶數"},
                {"Barrel80", "桶數"},
                {"yyord", "訂單年"},
                {"mmord", "訂單月"},
                {"yydv", "交期年"},
                {"mmdv", "交期月"},
                {"unshipbox", "未出盒數", quantity},
                {"unshipbag", "未出袋數", quantity},
                {"unshipctn", "未出箱數", quantity}});
    // OrderLinePageDesign picks its quantity columns from here by name: pchInQty and UnInQty for
    // suppliers, unshipqty for customers. Renaming one of them here means renaming it there too.
    calculated(lines, Number,
               {{"Ratio_ord_Pkin", "入庫比率", "##0.0%"}, {"Ratio_pf", "利潤率", "##0.0%"},
                {"unshipqty", "未出數量", quantity},      {"unshipkg", "未出重量", quantity},
                {"unshipplt", "未出板數", quantity},      {"pchInQty", "已進數量", quantity},
                {"pchInKg", "已進重量", quantity},        {"UnInQty", "未進數量", quantity},
                {"OrdCtnCust", "客戶箱數", quantity},     {"OrdKgCust", "客戶重量", quantity},
                {"ORDWT", "計算單重", quantity},          {"nw_ctn", "每箱淨重", quantity},
                {"Dvdt_Price", "交期單價", price},        {"Dvdt_Amt", "交期金額", amount},
                {"Dvdt_NtAmt", "交期本幣金額", amount},   {"ordamt", "金額", amount},
                {"OrdAmtRnd", "訂單金額", amount},        {"OrdNtAmt", "本幣金額", amount},
                {"shipntamt", "已出本幣金額", amount},    {"unshipntamt", "未出本幣金額", amount},
                {"Amt_PkOrd", "包裝金額", amount}});
}

} // namespace

// Customer and supplier orders share these captions, hence neutral ones such as 客戶廠商 for CUSTNO.
// OrderLinePageDesign gives its grid columns more specific headings of its own.
void designOrderLines(DataSet& lines) {
    label(lines, {{"ORDERDT", "單據日期"},
                  {"ORDERNO", "單號"},
                  {"SERNO", "項次"},
                  {"ORDTYPE", "單別"},
                  {"CUSTNO", "客戶廠商"},
                  {"CUSTNAMES", "簡稱"},
                  {"CUSTPO", "來單單號"},
                  {"CUSALES", "業務員"},
                  {"CURR", "幣別"},
                  {"EX_RATIO", "匯率"},
                  {"OMRMK", "單頭備註"},
                  {"ITEMNO", "品號"},
                  {"ITNAME", "品名"},
                  {"ITSIZE", "規格"},
                  {"ITEMNO2", "產品類別"},
                  {"CUSTPARTNO", "客戶料號"},
                  {"WKDESC1", "品名規格"},
                  {"WKDESC2", "說明"},
                  {"WKNO", "客戶工單"},
                  {"ODSIZE", "客戶規格"},
                  {"ITMTRA", "材質加工別"},
                  {"ORDQTY", "數量", quantity},
                  {"ORDUNIT", "單位"},
                  {"ORDKG", "重量", quantity},
                  {"ORDPRICE", "單價", price},
                  {"KGPRICE", "公斤單價", price},
                  {"ODDVDT", "交期"},
                  {"ODWKDT", "開工日"},
                  {"ORDFN", "結案"},
                  {"ODRMK", "備註"},
                  {"DVADD", "送貨地點"},
                  {"SHIPEDQTY", "已出數量", quantity},
                  {"SHIPEDDT", "最後出貨"},
                  {"QCSTATE", "進度"},
                  {"QCTOOLNO", "急件"},
                  {"CUSTITINFO09", "開工備註"},
                  {"CUSTITINFO10", "改價紀錄"}});
    addOrderLineFigures(lines);
}

// The sums take over names from the order lines, such as OrdNtAmt, ordamt and ordpc, but are
// captioned 累計 because a row here adds up several lines. The types match those in
// addOrderLineFigures: ordpc is whole, the amounts are not. locatekey has no caption, unlike the
// other columns.
void designOrderStatistics(MemTable& table) {
    table.define({{"CUSTNO", Text, 0, "客戶編號"},
                  {"CUSTNAMES", Text, 0, "客戶簡稱"},
                  {"CUSALES", Text, 0, "業務員"},
                  {"ITEMNO", Text, 0, "品號"},
                  {"ITNAME", Text, 0, "品名"},
                  {"SALESNAME", Text, 0, "訂單業務"},
                  {"WKDesc1", Text, 0, "品名規格"},
                  {"WKDESC2", Text, 0, "說明"},
                  {"ORDTYPE", Text, 0, "單別"},
                  {"OrdNtAmt", Number, 0, "累計本幣金額", amount},
                  {"locatekey", Text},
                  {"yyord", Integer, 0, "訂單年"},
                  {"mmord", Integer, 0, "訂單月"},
                  {"yydv", Integer, 0, "交期年"},
                  {"mmdv", Integer, 0, "交期月"},
                  {"ordamt", Number, 0, "累計訂單金額", amount},
                  {"ordqty", Number, 0, "累計數量", quantity},
                  {"ITEMNO2", Text, 0, "產品類別"},
                  {"ordpc", Integer, 0, "累計支數", quantity}});
}

// Price and amount stand in the currency of the shipment, named by CURR with its rate in EX_RATIO.
// The two calculated Number fields hold the same figures in local currency, so a total over
// shipments in mixed currencies has to use NTAmt and not SHIPAMT.
void designLineShipments(DataSet& shipments) {
    label(shipments, {{"SHIPDT", "出貨日"},
                      {"SHIPNO", "出貨單號"},
                      {"SHIPQ", "數量", quantity},
                      {"SHIPUNIT", "單位"},
                      {"SHIPKG", "重量", quantity},
                      {"SHIPPRICE", "單價", price},
                      {"SHIPAMT", "金額", amount},
                      {"CURR", "幣別"},
                      {"EX_RATIO", "匯率"},
                      {"SHIPDVADD", "送貨地址"},
                      {"SMRMK", "備註"},
                      {"SHIPLOTDT", "批號日期"}});
    calculated(shipments, Number, {{"NTPrice", "本幣單價", price}, {"NTAmt", "本幣金額", amount}});
    calculated(shipments, Text, {{"ctnstr", "容器"}});
}

// Adds the completion ratio and leaves the captions of the set's other fields untouched.
void designLineProcesses(DataSet& processes) {
    calculated(processes, Number, {{"fnratio", "完成率", "##0.0%"}});
}

// Labels alone, with no calculated fields, so it can be applied to either item query without
// adding columns to it.
void designItemList(DataSet& items) {
    label(items, {{"ITEMNO", "品號"},
                  {"ITNAME", "品名"},
                  {"ITSIZE", "規格"},
                  {"ITEMNO2", "產品類別"},
                  {"ITUNIT", "單位"},
                  {"ITPRICE", "售價", price},
                  {"ITTHISQTY", "目前庫存", quantity},
                  {"DESCNO", "產品條碼"},
                  {"PICTNO", "圖號"},
                  {"ITRMK", "備註"}});
}

} // namespace zumis
