/*
 * Builds the screens of the item master on a shared edit form. The header's member initialisers
 * have already created the controls and most pages when the constructor body runs. The body then
 * sets the SQL and calculated fields of form.qMain and form.qDtl, and three methods arrange the
 * controls into layouts: the record page, the pages nested in PgPict, and the search, idle-item
 * and CSV pages. The methods share the controls through the class's references, so a container can
 * be placed by one method and filled by a later one, as happens with PgPict. No data is loaded
 * here; the grids and fields are only tied to their data sets.
 */
#include "forms/sales/items/item_design.h"

namespace zumis {

using namespace ui;

namespace {

// Serves both DBGBrowse and DBGList, which show form.qMain, so a column changed here changes in
// both grids. DBGIdle has a list of its own, because it reads another data set.
std::vector<GridColumn> itemColumns() {
    return withAuditColumns({{"ITEMNO", "品號", 18},
                             {"ITEMNO2", "類別", 10},
                             {"ITNAME", "品名", 26},
                             {"ITSIZE", "規格", 20},
                             {"ITTHISQTY", "目前庫存", 10, mask::number},
                             {"ITUNIT", "單位", 5},
                             {"IOQTY_WAITING", "待發料", 9, mask::number},
                             {"ITLASTQTY", "安全庫存", 9, mask::number},
                             {"StrQty", "庫存換算", 22},
                             {"ITPLACE", "儲位", 8},
                             {"ITPRICE", "牌價", 9, mask::number},
                             {"ITCOST", "標準成本", 9, mask::number},
                             {"PICTNO", "圖號", 16},
                             {"DESCNO", "國際條碼", 16}});
}

} // namespace

// DBGIdle is bound here and not in the class body, since a default member initialiser cannot see
// the idleItems parameter. In the body, form means the parameter, which is the same object as the
// member.
ItemDesign::ItemDesign(EditFormDesign& form, DataSet& idleItems)
    : form(form), DBGIdle(form.add<Grid>("DBGIdle", idleItems)) {
    form.qMain.setSql("sales/items/items.sql");
    // itemColumns() shows StrQty under 庫存換算, so the field has to exist on qMain under exactly this
    // name.
    form.qMain.calculated("StrQty", FieldType::Text);
    form.qMain.calculated("fnpict", FieldType::Text, "圖檔");
    form.qDtl.setSql("sales/items/bom_lines.sql");
    form.qDtl.tag = 1;
    form.QQ1.tag = -1;
    // BtnCopyAdd is created with the class but gets its place on the form only here.
    form.PnOwnButtons.setContent(BtnCopyAdd);
    designRecord();
    designDetails();
    designOtherPages();
}

// Builds the small pages first and hangs them into the record page at the end, between the key
// fields and PgPict. PgPict is placed here although designDetails() has yet to fill its pages;
// that works because the layout refers to the control, not to its content.
void ItemDesign::designRecord() {
    const Bound main(form, form.qMain);
    // The Edit& return type matters in both helpers: with a deduced type the lambda would return
    // by value and try to copy the control. figure leaves the field open to input, shown locks it;
    // both are 12 characters wide.
    const auto figure = [&](const char* field) -> Edit& { return main.edit(field).chars(12); };
    const auto shown = [&](const char* field) -> Edit& { return main.edit(field).readOnly().chars(12); };
    Pages& more = form.add<Pages>("PgItem");
    more.addPage({}, "其他")
        .setContent(Column{Fields{{"英文品名", main.edit("ITENAME"), "表面處理(顏色)", main.edit("PLATNO"),
                                   "顏色記號", main.edit("ITMARK"), "品牌材質", DBCBrand},
                                  {"目前庫存", shown("ITTHISQTY"), "庫存單位", DBCUnit, "安全庫存",
                                   figure("ITLASTQTY"), "儲位", main.edit("ITPLACE")},
                                  {"材積", figure("ITLENGTH"), "底*高/板", main.edit("TL_TYPE"), "才數/板",
                                   figure("SHEET_X"), "配送註記", main.edit("P_TYPE")}},
                           Stretch{}});
    more.addPage({}, "1單價")
        .setContent(Column{
            Row{Fields{
                    {"牌價", figure("ITPRICE"), "定價1", figure("ITPRICE1"), "定價2", figure("ITPRICE2")},
                    {"定價3", figure("ITPRICE3"), "定價4", figure("ITPRICE4"), "定價5", figure("ITPRICE5")}},
                Stretch{}},
            Stretch{}});
    more.addPage({}, "2說明")
        .setContent(
            Column{Row{"1 銷售單位", main.edit("ORDUNIT").chars(8), "＝", figure("UNITCTN"),
                       main.text("ITUNIT").chars(8), Stretch{}},
                   Fields{{"詳細規格", main.edit("ITRMK")}, {"註記(英文500)", main.memo("ITNOTE").lines(1)}},
                   Stretch{}});
    // The dates and partner numbers of the last purchase and sale are read-only, whereas
    // LASTINCOST and LASTSALEPRICE go through figure and accept input.
    more.addPage({}, "3成本")
        .setContent(Column{Row{Fields{{"標準成本", figure("ITCOST")},
                                      {"最後進貨日", shown("LASTINDT"), "最後進價", figure("LASTINCOST"),
                                       "最後進貨廠商", shown("LASTSUPPNO")},
                                      {"最後出貨日", shown("LASTSALEDT"), "最後出貨單價",
                                       figure("LASTSALEPRICE"), "最後出貨客戶編號", shown("LASTSALECUSTNO")}},
                               Stretch{}},
                           Stretch{}});
    more.addPage({}, "產品說明文件").setContent(main.memo("ITEMBLOB"));
    // With a vertical policy of Maximum the size hint is the upper limit, so these pages do not
    // take spare height. It goes to PgPict, which is wrapped in Grow below.
    more.setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Maximum);

    form.Ts1.setContent(Column{Fields{{"品號", main.edit("ITEMNO"), "類別", DBCategory, "品名",
                                       main.edit("ITNAME"), "規格", main.edit("ITSIZE")},
                                      {"圖號", main.edit("PICTNO"), "商品條碼", main.edit("DESCNO"),
                                       "發票名稱", main.edit("ITPROP9"), "採購批量", figure("ODP1")}},
                               more, Grow{PgPict}, Row{form.pndtl, Stretch{}}});
    // Without a caption of their own on the form; the report designer lists them by these.
    const std::pair<const char*, const char*> labels[] = {
        {"ORDUNIT", "銷售單位"}, {"UNITCTN", "單位/銷售單位"}, {"ITDIA", "外徑"},
        {"MTRADIA", "線徑"},     {"HARDTYPE", "硬度"},         {"HARD_H", "硬度上限"},
        {"HARD_L", "硬度下限"},  {"WT1", "半品單重"},          {"WT2", "單重"},
        {"WT3", "成品單重"},     {"T_LENGTH", "牙長"},         {"LENGTH0", "打頭長度"},
        {"MANO", "線材編號"},    {"SWSIZE", "主檔尺寸"}};
    // ORDUNIT and UNITCTN do appear on the 2說明 page, but inside the sentence-like row, where the
    // text before them is "1 銷售單位" and "＝". That is why they are declared with a proper label as
    // well.
    for (const auto& [field, label] : labels)
        form.qMain.declare(field, label);
}

// Fills the pages of PgPict, which the header's initialisers added in declaration order: the
// browse grid, the bill of materials, the part numbers per customer, and the picture.
void ItemDesign::designDetails() {
    constexpr auto shown = GridColumn::ReadOnly;
    TbBrowse.setContent(DBGBrowse.hinted("產品清單").design(itemColumns()));

    // Of the columns listed here, the order, the sub-item number, the quantity per unit and the
    // remark take input. Name, size, unit, costs and the rest are marked shown, as they describe
    // the sub-item or its costing and not the line itself.
    TbBomLines.setContent(form.addEditableGrid("DBGBom", form.qDtl)
                              .design(withAuditColumns({{"ITPATHSERNO", "順序", 6},
                                                        {"SUBITEMNO", "半品品號", 18},
                                                        {"ITNAME", "品名", 24, shown},
                                                        {"ITSIZE", "規格", 18, shown},
                                                        {"U_RATIO", "單位用量", 10, mask::number},
                                                        {"ITUNIT", "單位", 5, shown},
                                                        {"RMK", "備註", 24},
                                                        {"CHILDEXIST", "有下階", 7, shown},
                                                        {"COSTUNIT", "計價單位", 9, shown},
                                                        {"KGPRICE", "重量單價", 9, shown},
                                                        {"VERSNO", "版次", 6, shown},
                                                        {"PATHPICTNO", "製程圖號", 12, shown},
                                                        {"PCRMK2", "製程說明", 16, shown},
                                                        {"PDCOST_MT", "材料成本", 9, shown},
                                                        {"PDCOST_MTKG", "材料成本/KG", 12, shown},
                                                        {"PDCOST_LAB", "人工成本", 9, shown},
                                                        {"PDCOST_LABKG", "人工成本/KG", 12, shown}})));
    // Puts the expanding branches into column 1, 品號, instead of the first column, so the quantity
    // in column 0 stays flush left at every level.
    VTVBom.setTreePosition(1);
    VTVBom.setHeaderLabels({"單位用量", "品號", "品名", "單位用量", "..."});
    // The counter lives in the loop's init statement and pairs widths with columns by position:
    // column 0 gets 70, 1 gets 280, 2 gets 260 and 3 gets 100. The fifth column, "...", is given
    // no width, so a column inserted into the labels needs its width inserted at the same
    // position.
    for (int column = 0; const int width : {70, 280, 260, 100})
        VTVBom.setColumnWidth(column++, width);
    // TbBomLines was added by its member initialiser before this body runs, so the tree becomes
    // the second page of PgBom. Beside it stand the controls that expand the tree and hand it over
    // to purchase or material-issue documents.
    PgBom.addPage("TbBomTree", "BOM")
        .setContent(Row{Grow{VTVBom}, Column{Row{BtnBomExp, "母件數量", EdBomQty, Stretch{}}, RGLevel,
                                             Row{BtnSendToItSubPch, EdPchSupno, Stretch{}},
                                             Row{BtnBom2Itemout, CbCtnerqty, Stretch{}}, Stretch{}}});
    TbBom.setContent(PgBom);

    // These rows come from qCuItDtl, a detail set separate from the form.qDtl behind the BOM
    // lines. CUSTNAMES is read-only; the customer is entered through CUSTNO.
    TbPartNumbers.setContent(Column{form.add<Label>({}, "訂單及出貨單以此處設定之客戶售價為優先").note(),
                                    Grow{form.addEditableGrid("DBGPartNumbers", qCuItDtl)
                                             .design(withAuditColumns({{"CUSTNO", "客戶編號", 11},
                                                                       {"CUSTNAMES", "名稱", 14, shown},
                                                                       {"CUSTPARTNO", "客戶型號", 18},
                                                                       {"SAPRICE", "單價", 10, mask::number},
                                                                       {"CUSTSIZE", "規格", 18},
                                                                       {"DESCNO", "客戶型號2", 16},
                                                                       {"ORDUNIT", "單位", 6},
                                                                       {"ITCURMK", "備註", 24}}))}});
    TbPict.setContent(Grow{ImgItem});
}

// Lays out the searches and the CSV import. TabNewQy, PnQry and La0 belong to the shared form and
// are filled in here, whereas TabIdle and TabCsv are pages this class adds.
void ItemDesign::designOtherPages() {
    form.PnQry.setContent(Row{"品號", form.QQ1, "品名", Editname, "類別", CB00Ittype, CbAll, form.La0,
                              Stretch{}, BtnUdItnoToPictDesc});
    form.TabNewQy.setContent(DBGList.hinted("產品清單").design(itemColumns()));

    PnIdle.setContent(Row{"品號", Ed1Itno, "類別", Cb1type, "此日之後沒有出貨", Dt11, Stretch{}});
    // Uses the widths of itemColumns() but puts the category first and leaves out four of its
    // columns: IOQTY_WAITING, ITLASTQTY, StrQty and ITCOST.
    DBGIdle.hinted("呆滯產品")
        .design({{"ITEMNO2", "", 10},
                 {"ITEMNO", "", 18},
                 {"ITNAME", "", 26},
                 {"ITSIZE", "", 20},
                 {"ITTHISQTY", "", 10},
                 {"ITUNIT", "", 5},
                 {"ITPLACE", "", 8},
                 {"ITPRICE", "", 9},
                 {"PICTNO", "", 16},
                 {"DESCNO", "", 16}});
    TabIdle.setContent(Column{PnIdle, Grow{DBGIdle}});

    // The note tells the user the column order of the CSV: size, item number, an ignored column,
    // name. The grid below shows MtCsv, so the rows can be looked over before BtnInputCsv is
    // pressed. If the import changes its order, this text has to change with it.
    TabCsv.setContent(Column{Row{BtnOpenCuCsv, BtnInputCsv,
                                 Grow{form.add<Label>({}, "欄位順序：規格、品號、(不使用)、品名").note()}},
                             form.add<Grid>("DBGCsv", MtCsv)});
}

} // namespace zumis
