// The layouts of the fixed-asset form and of the asset register.
#pragma once

#include "forms/base/edit_form_design.h"
#include "forms/base/query_form_design.h"

namespace zumis {

// Both forms build RGState from this list, so a new order changes what an index stands for in
// both: now 0 is all assets, 1 leaves out those scrapped or sold, and 2 shows only those.
inline const QStringList assetStates{"全部", "不含報廢出售", "只查報廢出售"};

// Adds the components of the asset form to a given EditFormDesign and keeps references to them.
// The initialisers run first, in the order of declaration; the constructor's body then places what
// they made. An object of this class must not be used after its form has gone.
class AssetDesign {
    // Has to stay the first member, as the initialisers below use it.
    EditFormDesign& form;

public:
    /// `labels` is the shared label list.
    AssetDesign(EditFormDesign& form, DataSet& labels);

    /// The month up to which DEPAMT adds the schedule up.
    Spin& SeDepMn = form.add<Spin>("SeDepMn");
    Grid& DBGDtl = form.addEditableGrid("DBGDtl", form.qDtl);
    /// The schedule to generate: its first month, its monthly amount and its length.
    Spin& MN3 = form.add<Spin>("MN3");
    Edit& EdMnDepAmt = form.add<Edit>("EdMnDepAmt").chars(10);
    Edit& depMn = form.add<Edit>("depMn").chars(5);
    Button& BtnexpDepAmtRec = form.add<Button>("BtnexpDepAmtRec", "展開月份折舊紀錄");

    Edit& EdPropName = form.add<Edit>("EdPropName").tagged(1000).chars(16);
    Edit& EdDepNo = form.add<Edit>("EdDepNo").chars(8);
    Combo& CBxAcc0 = form.add<Combo>("CBxAcc0").chars(10);
    Combo& CBXaccDno0 = form.add<Combo>("CBXaccDno0").chars(10);
    CheckBox& CBDt = form.add<CheckBox>("CBDt", "取得期間");
    DatePicker& dt01 = form.add<DatePicker>("dt01");
    DatePicker& dt02 = form.add<DatePicker>("dt02");
    RadioGroup& RGState = form.add<RadioGroup>("RGState", "", assetStates);

    Page& TabSums = form.PgCtl.addPage("TabSums", "1折舊費用查詢", 1);
    Query& Qmndep = form.add<Query>("Qmndep", form.TR1, "finance/assets/depreciation_sums.sql");
    Panel& PnSums = form.add<Panel>("PnSums").banded();
    Spin& mn11 = form.add<Spin>("mn11");
    Spin& mn12 = form.add<Spin>("mn12");
    Edit& Ed1Propno = form.add<Edit>("Ed1Propno").chars(14);
    Edit& Ed1Accno = form.add<Edit>("Ed1Accno").chars(9);
    Edit& Ed1DepAccno = form.add<Edit>("Ed1DepAccno").chars(9);
    Edit& Ed1DepNo = form.add<Edit>("Ed1DepNo").chars(9);
    DatePicker& dtLeg = form.add<DatePicker>("dtLeg");
    RadioGroup& RGFTType =
        form.add<RadioGroup>("RGFTType", "傳票類別", QStringList{"FT全", "FX財務", "XT稅務"});
    Button& BtnSendToLeg = form.add<Button>("BtnSendToLeg", "轉出傳票", "send");

    Page& TabLabels = form.PgCtl.addPage("TabLabels", "2財產條碼列印", 2);
    // Made with add<Grid>, not addEditableGrid, because assets are only picked here and not
    // changed.
    Grid& DBGSel = form.add<Grid>("DBGSel", form.qMain);
    Button& BtnSendRec = form.add<Button>("BtnSendRec", ">").chars(5);
    Button& BtnSendAll = form.add<Button>("BtnSendAll", ">>").chars(5);
    Button& BtncleanAll = form.add<Button>("BtncleanAll", "<<").chars(5);

    Page& TabItems = form.PgCtl.addPage("TabItems", "3期間折舊項目查詢", 3);
    Query& QPropMn = form.add<Query>("QPropMn", form.TR1, "finance/assets/depreciation_items.sql");
    Panel& PnItems = form.add<Panel>("PnItems").banded();
    // Apart from mn11 and mn12, so the two pages can show different periods.
    Spin& mn31 = form.add<Spin>("mn31");
    Spin& mn32 = form.add<Spin>("mn32");
    Edit& Ed3Propno = form.add<Edit>("Ed3Propno").chars(14);
    Edit& Ed3Accno = form.add<Edit>("Ed3Accno").chars(9);

private:
    // These run once, from the constructor. All but designRecord add a grid to the form, so a
    // second run would add it twice.
    void designRecord();
    void designSearch();
    void designDepreciationPages();
    void designLabelPage(DataSet& labels);
};

// Puts the register's query, search boxes and columns on a read-only query form. As in
// AssetDesign, the members are references to components of the form and are valid as long as it
// is.
class AssetRegisterDesign {
    QueryFormDesign& form;

public:
    AssetRegisterDesign(QueryFormDesign& form, db::Transaction& transaction);

    // Has no initialiser of its own, since it needs the transaction that only the constructor is
    // given. It is set before the boxes below are made.
    Query& QPropList;
    Edit& Ed0Prodno = form.add<Edit>("Ed0Prodno").chars(14);
    Combo& CBXDepNo = form.add<Combo>("CBXDepNo").chars(10);
    Combo& CBxAcc0 = form.add<Combo>("CBxAcc0").chars(10);
    Spin& DpYm1 = form.add<Spin>("DpYm1");
    Spin& DpYm2 = form.add<Spin>("DpYm2");
    RadioGroup& RGState = form.add<RadioGroup>("RGState", "", assetStates);
};

} // namespace zumis
