// The layout of the item master.
#pragma once

#include "forms/base/edit_form_design.h"
#include "platform/dataset/mem_table.h"

#include <QTreeWidget>

namespace zumis {

// Adds nothing to its base; it gives the tree a type that form.add can create by name like the
// other controls.
class BomView : public Control<BomView, QTreeWidget> {};

// form has to stay the first member: members are initialised in declaration order, and nearly
// every initialiser below uses it. The same order decides when controls and pages are created, so
// moving a declaration also moves an addPage call.
class ItemDesign {
    EditFormDesign& form;

public:
    /// `idleItems` holds the result of the idle-item search.
    ItemDesign(EditFormDesign& form, DataSet& idleItems);

    // A second detail set beside form.qDtl. DBGPartNumbers edits it.
    Query& qCuItDtl = form.addDetail("qCuItDtl", "sales/items/part_numbers.sql");
    MemTable& MtCsv = form.add<MemTable>("MtCsv");

    Button& BtnCopyAdd = form.add<Button>("BtnCopyAdd", "複製新增", "copy");
    // Writes the category to ITEMNO2, which despite its name is not a second item number.
    // CB00Ittype and Cb1type below also offer categories but are not bound, so choosing one there
    // leaves the record alone.
    Combo& DBCategory = form.add<Combo>("DBCategory").bind(form.qMain, "ITEMNO2");
    Combo& DBCBrand = form.add<Combo>("DBCBrand").bind(form.qMain, "ITMTRA");
    Combo& DBCUnit = form.add<Combo>("DBCUnit").bind(form.qMain, "ITUNIT");

    Pages& PgPict = form.add<Pages>("PgPict");
    Page& TbBrowse = PgPict.addPage("TbBrowse", "多筆瀏覽");
    Grid& DBGBrowse = form.add<Grid>("DBGBrowse", form.qMain);
    Page& TbBom = PgPict.addPage("TbBom", "組合件明細");
    Pages& PgBom = form.add<Pages>("PgBom");
    Page& TbBomLines = PgBom.addPage("TbBomLines", "資料編輯");
    BomView& VTVBom = form.add<BomView>("VTVBom");
    Button& BtnBomExp = form.add<Button>("BtnBomExp", "展開BOM");
    Edit& EdBomQty = form.add<Edit>("EdBomQty").chars(10);
    RadioGroup& RGLevel =
        form.add<RadioGroup>("RGLevel", "", QStringList{"全轉", "只轉第1階", "只轉最後階"}, 2);
    Button& BtnSendToItSubPch = form.add<Button>("BtnSendToItSubPch", "轉採購單  廠商編號:", "send");
    Edit& EdPchSupno = form.add<Edit>("EdPchSupno").chars(12);
    Button& BtnBom2Itemout = form.add<Button>("BtnBom2Itemout", "轉領料單", "send");
    CheckBox& CbCtnerqty = form.add<CheckBox>("CbCtnerqty", "轉待發料數", true);
    Page& TbPartNumbers = PgPict.addPage("TbPartNumbers", "1客戶及廠商品號對應明細", 1);
    Page& TbPict = PgPict.addPage("TbPict", "JPG");
    PictureBox& ImgItem = form.add<PictureBox>("ImgItem");

    Edit& Editname = form.add<Edit>("Editname").chars(18);
    Combo& CB00Ittype = form.add<Combo>("CB00Ittype").chars(14);
    CheckBox& CbAll = form.add<CheckBox>("CbAll", "含類別=停用");
    Button& BtnUdItnoToPictDesc = form.add<Button>("BtnUdItnoToPictDesc", "將品號寫入空白圖號及國際條碼");
    // Shows form.qMain just as DBGBrowse does; the two grids are views of one result, not separate
    // queries.
    Grid& DBGList = form.add<Grid>("DBGList", form.qMain);

    Page& TabIdle = form.PgCtl.addPage("TabIdle", "1呆滯產品查詢", 1);
    Panel& PnIdle = form.add<Panel>("PnIdle").banded();
    Edit& Ed1Itno = form.add<Edit>("Ed1Itno").chars(18);
    Combo& Cb1type = form.add<Combo>("Cb1type").chars(14);
    DatePicker& Dt11 = form.add<DatePicker>("Dt11");
    // Has no initialiser because its data set arrives as a constructor argument. Its place here
    // still decides when it is created.
    Grid& DBGIdle;

    Page& TabCsv = form.PgCtl.addPage("TabCsv", "4轉入主檔Csv", 4);
    Button& BtnOpenCuCsv = form.add<Button>("BtnOpenCuCsv", "開啟CSV", "open");
    Button& BtnInputCsv = form.add<Button>("BtnInputCsv", "資料轉入", "send");

private:
    void designRecord();
    void designDetails();
    void designOtherPages();
};

} // namespace zumis
