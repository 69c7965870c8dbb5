#include "foundation/session.h"
#include "platform/widgets/grid.h"
#include "platform/widgets/inputs.h"
#include "tests/driver/trading_test.h"
#include "tests/support/patterns.h"

namespace zumis::test {
namespace {

using testing::Each;
using testing::EndsWith;
using testing::IsEmpty;
using testing::Not;

/// The money on a form: header boxes by field, and the current cells of grids as "grid.field".
struct Amounts {
    QStringList header;
    QStringList cells;
};

/// What each box and current grid cell of those fields shows, as "field=text".
QStringList shownAmounts(FormDriver& form, const Amounts& amounts) {
    QStringList shown;
    auto& owner = form.as<Form>();
    for (Input* input : owner.all<Input>())
        if (Field* field = input->field();
            field && amounts.header.contains(field->name(), Qt::CaseInsensitive))
            shown << field->name() + "=" + input->inputText();
    for (Grid* grid : owner.all<Grid>())
        for (const GridColumn& column : grid->columns())
            if (grid->dataSet() && grid->dataSet()->active() && !grid->dataSet()->isEmpty() &&
                amounts.cells.contains(grid->name() + "." + column.field, Qt::CaseInsensitive))
                shown << grid->name() + "." + column.field + "=" + grid->textOf(column);
    return shown;
}

struct AmountCase {
    const char* name;
    Amounts amounts;
    /// The invoice sums its lines into its header when it is saved.
    bool summedOnSave = false;
};

class AmountDisplay : public TradingTest, public testing::WithParamInterface<AmountCase> {
protected:
    FormDriver shipment(const QString& terms = "批次外加") {
        auto ship = open("銷貨出貨單作業").press("BtnAdd").enter({{"CUSTNO", "C1"}, {"TERMS", terms}});
        return ship.addLine({{"ITEMNO", "BOLT"}, {"SHIPQTY", 1234}, {"SHIPPRICE", 12.5}})
            .addLine({{"ITEMNO", "NUT"}, {"SHIPQTY", 3}, {"SHIPPRICE", 4}});
    }
    FormDriver receipt() {
        return open("採購進貨單作業")
            .press("BtnAdd")
            .enter({{"CUSTNO", "S1"}})
            .addLine({{"ITEMNO", "BOLT"}, {"SHIPQTY", 8333}, {"SHIPPRICE", 2.25}});
    }
    FormDriver billing() {
        const QString shipNo = shipment().press("BtnSav")["SHIPNO"].text();
        auto form = open("選取出貨單請款作業").showPage("TabSheet1").press("btnQy");
        form.tick("DBGSel", {{"SHIPNO", shipNo}}).press("BtnSelToCuAr").press("BtnSelToCuAr");
        return form.enter({{"P1AMT", 200}});
    }
    FormDriver invoice() {
        boxes.expect("新增號碼如右方所示")
            .yes("確定將右方產生的發票紀錄寫入資料庫？")
            .expect("寫入資料庫完成");
        open("發票編輯作業")
            .enter({{"dt31", "2024/3/1"}, {"EdInvo_CHR", "AB"}, {"EdInvo_NUM", "00000050"}, {"SpNumInvo", 3}})
            .press("BtnExpNewInvoRec")
            .press("BtnSaveNewInvoRec")
            .close();
        execute("update jacinvom set invostate = '3', invodt = '2024-03-18' where invono = 'AB00000050'");
        auto ship = shipment("隨貨含稅").press("BtnSav");
        boxes.expect("目前發票日期已開至2024/");
        ship.press("BtnSendToInvoice");
        return form("FAcInvoEdit");
    }
    FormDriver filled(const QString& name) {
        return name == "shipment"  ? shipment()
               : name == "receipt" ? receipt()
               : name == "billing" ? billing()
                                   : invoice();
    }
};

/// The one way money shows: thousands grouped, at most two decimals and no trailing zero, so that 1,890 never
/// stands beside 1,890.00 or 8333.
const char* const amountShown = ".*=-?[0-9]{1,3}(,[0-9]{3})*(\\.[0-9]?[1-9])?";

// Every amount shows in the one format, and the same after Save as before it: a total that is 0 on the new
// record is 0 once it is stored and read back.
TEST_P(AmountDisplay, ShowEveryAmountInTheCompanysFormatBeforeAndAfterSave) {
    const AmountCase& form = GetParam();
    auto filledForm = filled(form.name);
    const QStringList before = shownAmounts(filledForm, form.amounts);
    filledForm.picture(QString("amounts-%1-before").arg(form.name)).press("BtnSav");
    filledForm.picture(QString("amounts-%1-after").arg(form.name));
    ASSERT_THAT(before, Not(IsEmpty()));
    for (const QString& shown : before)
        EXPECT_THAT(shown.toStdString(), MatchesPattern(amountShown)) << form.name;
    const QStringList after = shownAmounts(filledForm, form.amounts);
    for (const QString& shown : after)
        EXPECT_THAT(shown.toStdString(), MatchesPattern(amountShown)) << form.name;
    if (!form.summedOnSave) {
        EXPECT_EQ(after, before) << form.name;
    }
    EXPECT_TRUE(booksAreSound());
}

INSTANTIATE_TEST_SUITE_P(
    Forms, AmountDisplay,
    testing::Values(
        AmountCase{"shipment", {{"TTLNTARAMT", "TAXAMT", "amtandtax"}, {"DBGrid1.amt"}}},
        AmountCase{"receipt", {{"TTLNTARAMT", "TAXAMT", "amtandtax"}, {"DBGrid1.amt"}}},
        AmountCase{"billing",
                   {{"SALESAMT", "P1AMT", "C1AMT", "INVOAMT", "TAX", "ARAMT", "SELARAMT", "TTLSELPAY",
                     "TTLPAY", "SUMTTL"},
                    {"DBGLinks.TTLNTARAMT", "DBGLinks.TAXAMT", "DBGSdDtl.AMT"}}},
        AmountCase{"invoice", {{"AMT", "TX", "mttl"}, {"MGrid.INVOAMT", "MGrid.Amt", "DBGrid1.AMT"}}, true}),
    [](const auto& info) { return std::string(info.param.name); });

/// The cells of these columns in the current row, as "field=text".
QStringList shownRow(Grid& grid, const QStringList& fields) {
    QStringList shown;
    for (const QString& field : fields)
        shown << field + "=" + grid.textOf(grid.column(field));
    return shown;
}

QStringList shownRows(Grid& grid, const QStringList& fields) {
    QStringList shown;
    for (int row = 0; row < grid.dataSet()->recordCount(); ++row) {
        grid.dataSet()->goTo(row);
        shown << shownRow(grid, fields);
    }
    return shown;
}

using LedgerAmounts = AmountDisplay;

// The ledger shows money as the documents do: the voucher's totals as its lines, and every cell of the trial
// balance, the profit account that has no amounts included.
TEST_F(LedgerAmounts, ShowInTheOneFormat) {
    boxes.yes("傳票轉出OK");
    shipment().press("BtnSav").press("BtnSendToLeg");

    auto voucher = open("傳票作業");
    auto& lines = voucher.get<Grid>("DBGDtl");
    const QStringList sides = shownRows(lines, {"DBAMT", "CRAMT"});
    EXPECT_TRUE(sides.contains("DBAMT=16,209")) << sides.join(' ').toStdString();
    EXPECT_TRUE(sides.contains("CRAMT=15,437")) << sides.join(' ').toStdString();
    EXPECT_EQ(voucher.get<Label>("LabelSum").text(), "借方合計:16,209   貸方合計:16,209");

    auto trial = open("試算表作業").enter({{"Dt01", "2024/3/1"}, {"DT02", "2024/3/31"}}).press("btnQy");
    auto& balances = trial.get<Grid>("MGRID");
    const QStringList amounts{"LASTDB", "LASTCR", "SUMDB", "SUMCR", "THISDB", "THISCR"};
    trial.picture("amounts-trial-balance");
    for (const QString& shown : shownRows(balances, amounts))
        EXPECT_THAT(shown.toStdString(), MatchesPattern(amountShown));
    ASSERT_TRUE(balances.dataSet()->locate("ACCNO", "3301"));
    for (const QString& shown : shownRow(balances, amounts + QStringList{"STR_SUMAMT", "STR_THIS"}))
        EXPECT_THAT(shown.toStdString(), EndsWith("=0"));
    for (const QString& field : amounts)
        EXPECT_THAT((field + "=" + balances.column(field).footer).toStdString(), MatchesPattern(amountShown));
}

} // namespace
} // namespace zumis::test
