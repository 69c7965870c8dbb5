#include "stock/inventory/balance_form.h"

#include "foundation/data/shared_data.h"
#include "foundation/routines.h"

namespace zumis {
namespace {

/// The values of TT in QItIoD_D.
enum Kind { Received, Shipped, Adjusted, Issued, LentOut };

/// For each kind, its column of MtBln and the sign with which it is shown there.
constexpr std::pair<const char*, int> columnOfKind[] = {
    {"Qtyin_0_end", 1}, {"qtyout_0_end", -1}, {"qtyback_0_end", 1}, {"qtyIssu_0_end", -1}, {"netOtQty", 1}};

/// The rows of MtBln while they are being added up.
class Balances {
public:
    Balances(MemTable& table, DataSet& items) : table_(table) {
        items.forEach([&] {
            rowOfItem_.insert(items[0].text(), rows_.size());
            Values& row = rows_.emplace_back();
            for (const Field* field : items.fields())
                row.push_back(field->value());
        });
    }

    /// An item that is not listed is skipped.
    void add(const QString& itemNo, const char* column, Currency quantity) {
        if (const auto row = rowOfItem_.constFind(itemNo); row != rowOfItem_.cend()) {
            Value& cell = rows_[*row][table_[column].index()];
            cell = cell.num() + quantity;
        }
    }

    void show() { table_.setRows(std::move(rows_)); }

private:
    MemTable& table_;
    std::vector<Values> rows_;
    QHash<QString, std::size_t> rowOfItem_;
};

} // namespace

TFInItemBln::TFInItemBln() : TFQ0("FInItemBln", "庫存進耗存查詢"), BalanceDesign(*this, session().gDbMain) {
    MtBln.onCalcFields = [this] { MtBlnCalcFields(); };
    CBInv.onChange = [this] { CBInvClick(); };
    BtnReSetThisqty.onClick = [this] { BtnReSetThisqtyClick(); };
    offerItems({Ed0Itno, Ed1itno});
    offerCategories({Ed0Ittype, Ed1Ittype});
    searchFrom(PnJournal);
}

void TFInItemBln::FormCreate() {
    TFQ0::FormCreate();
    for (DatePicker* from : {&DT01, &Dt11})
        from->setDate(today().addMonths(-1));
    for (DatePicker* to : {&DT02, &Dt12})
        to->setDate(today());
}

void TFInItemBln::btnQyClick() {
    if (TabSheet1.isActive()) {
        showSummary({DT01.date(), DT02.date(), gfLikeParam(Ed0Itno.text()), gfLikeParam(Ed0Ittype.text())});
    } else if (TabSheet2.isActive()) {
        gpOpenQuery(QDDItIO,
                    {Dt11.date(), Dt12.date(), gfLikeParam(Ed1itno.text()), gfLikeParam(Ed1Ittype.text())});
        FDmPuB().ShowSqlInMemo("Open QDDItIO ", QDDItIO, &MMSQL);
    }
}

void TFInItemBln::showSummary(const Search& search) {
    BtnReSetThisqty.setEnabled(false);
    db::UnitOfWork reading(TRBln);
    loadBalances(search);
    reading.commit();
    shown_ = search;
    // Only over the whole life of the database must the opening stock be 0.
    BtnReSetThisqty.setEnabled(search.from < session().GDSYSBEGIN && search.to > today());
}

void TFInItemBln::loadBalances(const Search& search) {
    QItems.openWith({search.itemNo, search.category});
    Balances balances(MtBln, QItems);
    QItems.close();

    Query& sums = QItIoD_D;
    // What is lent out counts only within the period, so it is not read here.
    sums.openWith({search.to.addDays(1), noDate, 0});
    FDmPuB().ShowSqlInMemo("0)Open QItIoD_D ", sums, &MMSQL);
    sums.forEach([&] {
        if (sums["TT"].integer() != LentOut)
            balances.add(sums["ITEMNO"].text(), "IOqty_E_Now", sums["IOQTY"].num());
    });

    sums.openWith({search.from, search.to, 1});
    FDmPuB().ShowSqlInMemo("1)Open QItIoD_D ", sums, &MMSQL);
    sums.forEach([&] {
        const auto [column, sign] = columnOfKind[sums["TT"].integer()];
        balances.add(sums["ITEMNO"].text(), column, sums["IOQTY"].num() * sign);
    });

    balances.show();
    CBInvClick();
}

void TFInItemBln::MtBlnCalcFields() {
    const auto num = [this](const char* field) { return MtBln[field].num(); };
    const Currency closing = num("itthisqty") - num("IOqty_E_Now");
    MtBln["E_qty"] = closing;
    MtBln["Qty_0"] =
        closing + num("qtyout_0_end") + num("qtyIssu_0_end") - num("qtyback_0_end") - num("Qtyin_0_end");
    MtBln["thisCost"] = num("itcost") * closing;
    MtBln["thiscost_Last"] = num("lastcost") * closing;
}

void TFInItemBln::CBInvClick() {
    const QString inStockOrMoved =
        " itthisqty<>0 or IOqty_E_Now<>0  or Qtyin_0_end<>0 or qtyout_0_end<>0 or qtyback_0_end<>0"
        " or qtyIssu_0_end<>0";
    MtBln.setFilter(CBInv.isChecked() ? inStockOrMoved : QString());
}

// Reading and correcting are one snapshot: when somebody else changes an item meanwhile, perhaps by this very
// correction, its update fails and nothing is stored.
void TFInItemBln::BtnReSetThisqtyClick() {
    requireRight(ChangeRight);
    db::UnitOfWork work(TRBln);
    loadBalances(shown_);
    MtBln.forEach([this] {
        if (MtBln["Qty_0"].num() != 0)
            TRBln.execute("update jsaitemm set itthisqty = ? where itemno = ?",
                          {MtBln["itthisqty"].num() - MtBln["Qty_0"].num(), MtBln["ITEMNO"]});
    });
    work.commit();
    showSummary(shown_);
    gpWarning("期初庫存及目前庫存修正完成");
}

void TFInItemBln::BitBtn1Click() {
    if (TabSheet2.isActive() && QDDItIO.active())
        gpSetDateRangeText(QDDItIO.param("dt1").date(), QDDItIO.param("dt2").date());
    else if (MtBln.active())
        gpSetDateRangeText(shown_.from, shown_.to);
    TFQ0::BitBtn1Click();
}

} // namespace zumis
