// What the layouts of shipments and receipts have in common.
#pragma once

#include "forms/sales/documents/document_pages.h"

namespace zumis {

class GoodsDesign {
    EditFormDesign& form;

public:
    /// The words in which shipments and receipts differ.
    struct Words {
        QString partner;   ///< 客戶, 廠商
        QString trade;     ///< 出貨, 進貨
        QString payments;  ///< 收款紀錄, 付款紀錄
        QString numberBox; ///< the name of the search page's box for the number
        QStringList directions, recordDirections;
    };
    GoodsDesign(EditFormDesign& form, Words words);

    const Words words;
    Query& qPayDtl = form.add<Query>("qPayDtl", form.TR1,
                                     "select * from jpkshippayd where shipno = :shipno"
                                     " and shipno <> '' order by paydt, pk_shippay");
    /// The stock movements that belong to the current line. A design gives it its SQL.
    Query& QLoTdtl = form.addDetail("QLoTdtl", {});

    Grid& DBGrid1 = form.addEditableGrid("DBGrid1", form.qDtl).tagged(1001);
    /// Below the lines: the document's pages on the left, aids to entering lines on the right.
    Pages& PgCtlMain = form.add<Pages>("PgCtlMain");
    Pages& PGCBarCode = form.add<Pages>("PGCBarCode");
    RadioGroup& DBRGTerms;
    Button& btnSumTTL = form.add<Button>("btnSumTTL", "金額合計", "sum");
    /// Beside btnSumTTL, for a form's own buttons.
    Panel& PnTotalButtons = form.add<Panel>("PnTotalButtons");
    Page* TabPay = nullptr;

    Edit& EdSno = form.add<Edit>(words.numberBox).chars(15);
    DatePicker& dt01 = form.add<DatePicker>("dt01");
    DatePicker& dt02 = form.add<DatePicker>("dt02");
    RadioGroup& RGIo = form.add<RadioGroup>("RGIo", "", words.directions);
    Button& BtnSendToLeg = form.add<Button>("BtnSendToLeg", "本單轉傳票  傳票日:", "send");
    DatePicker& DtLeg = form.add<DatePicker>("DtLeg");
    Grid& DBGSm = form.add<Grid>("DBGSm", form.qMain);

    /// The box that makes the document a return.
    CheckBox& returnBox(const QString& caption);
    /// Lays out the edit page, with the page of totals as the first of PgCtlMain.
    void designEditPage(const ui::Item& header);
    void addPaymentsPage();
    /// Explains how catties and taels are typed; `more` follows.
    void addHelpPage(const QString& more = {});
    /// `conditions` follow the number, `actions` the voucher date.
    void designSearchPage(const ui::Item& conditions, const ui::Item& actions);
    /// Gives QLoTdtl the SQL for a line's components and returns their grid.
    Grid& componentGrid();
};

/// The page that lists the lines of all documents of the form's type, with sums over them.
class GoodsRecordsDesign {
    EditFormDesign& form;

public:
    /// Adds the page with its search panel. `lineColumns` follow date, number, partner and item.
    GoodsRecordsDesign(EditFormDesign& form, const GoodsDesign::Words& words, const QString& caption,
                       DataSet& lines, const std::vector<GridColumn>& lineColumns,
                       const StatisticsDesign& statistics);

    Page& page;
    Panel& panel = form.add<Panel>({}).banded();
    Edit& Ed1cust = form.add<Edit>("Ed1cust").chars(12);
    Edit& Ed1Itno = form.add<Edit>("Ed1Itno").chars(16);
    Edit& Ed1ItName = form.add<Edit>("Ed1ItName").chars(18);
    DatePicker& Dt11 = form.add<DatePicker>("Dt11");
    DatePicker& DT12 = form.add<DatePicker>("DT12");
    RadioGroup& Rg1Io;
    Button& BitBtn2 = form.add<Button>("BitBtn2", "GOTO", "send");
    /// At the ends of the panel's two rows, for the form's own conditions.
    Panel &moreBoxes = form.add<Panel>({}), &moreDates = form.add<Panel>({});
    Grid& DBGrid6;
    StatisticsDesign statistics;
};

} // namespace zumis
