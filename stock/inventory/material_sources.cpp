// Report sources over materials, wire and drums.
#include "foundation/routines.h"
#include "stock/inventory/report_sources.h"

namespace zumis {
namespace {

using enum FieldType;

// Each entry in the kinds list is a code letter followed by its text, and a single backslash,
// doubled in the literal, parts the entries: IOTYPE R shows 修理.
Query& addMovements(DataModule& module, const QString& name, const QString& file) {
    Query& movements = addSource(module, name, file);
    showKindText(movements, "P採購\\R修理\\B借用\\D報廢\\L線材採購\\U代工入料\\M線材調撥\\C結料扣帳");
    return movements;
}

// One movement query, QMaioData, serves three lists of purchases; whichever list scrolls reopens
// it for its own PCHSNO. The handlers keep a copy of showMovementsOf, because the local one ends
// with this function.
void addPurchases(DataModule& module) {
    Query& lines = addMovements(module, "QMaioData", "material_lines");
    addFigure(lines, "pkinvqty", "物料庫存數", [](Figures f) { return f("INVQTY") + f("IOQTY"); });
    const auto showMovementsOf = [&lines](DataSet& purchase) {
        if (purchase["PCHSNO"].integer() == 0)
            return lines.close();
        lines.openWith({"%", "%", "%", purchase["PCHSNO"], "%", 0});
    };

    Query& purchases = addSource(module, "QMaPch", "material_purchases");
    // Share received, in percent: 30 of 40 gives 75. The test on PCHQTY keeps a zero order from
    // dividing by zero.
    addFigure(purchases, "fnRatio", "完成率",
              [](Figures f) { return f("PCHQTY") > 0 ? f("INPRICEQTY").mulDiv(100, f("PCHQTY")) : 0; });
    // The tag is tested at each scroll, so this link can be switched off with tag 0. The two
    // memory tables below have no such switch.
    purchases.afterScroll = [&purchases, &lines, showMovementsOf] {
        if (lines.tag != 0)
            showMovementsOf(purchases);
    };

    for (const char* name : {"MtOrdLnPch", "MtMaPch"}) {
        MemTable& table = module.add<MemTable>(name).define({{"PCHSNO", Integer},
                                                             {"MAPCHNO"},
                                                             {"PCHDT", Date},
                                                             {"CUSTNO"},
                                                             {"MANO"},
                                                             {"MANAME"},
                                                             {"PCHQTY", Number},
                                                             {"MAPRICE", Number},
                                                             {"INPRICEQTY", Number}});
        addFigure(table, "amt", "金額", [](Figures f) { return f("PCHQTY") * f("MAPRICE"); });
        addFigure(table, "uninqty", "未入貨數", [](Figures f) { return f("PCHQTY") - f("INPRICEQTY"); });
        table.afterScroll = [&table, showMovementsOf] { showMovementsOf(table); };
    }
}

void addBalances(DataModule& module) {
    Query& materials = addSource(module, "QMam", "material_demand");
    // With no demand the result is 0 whatever ORDOUTEDQTY holds; a negative need would otherwise
    // raise freeQty below.
    addFigure(materials, "netRqQty", "淨需求數",
              [](Figures f) { return f("TTLRQQTY") == 0 ? 0 : f("TTLRQQTY") - f("ORDOUTEDQTY"); });
    // Reads netRqQty, so it must be added after it. Stock 50 and 20 on order against a demand of
    // 100, of which 40 is out, leave 50 + 20 - 60 = 10.
    addFigure(materials, "freeQty", "餘裕數",
              [](Figures f) { return f("THISQTY") + f("PCHONROADQTY") - f("netRqQty"); });

    // What went out is held as a negative quantity, in this table and by warehouse.
    MemTable& period = module.add<MemTable>("MTDDINV").define({{"MANO"},
                                                               {"MANAME"},
                                                               {"THISQTY", Number},
                                                               {"InQty", Number},
                                                               {"OutQty", Number},
                                                               {"endin", Number},
                                                               {"endout", Number}});
    // Works back from THISQTY by taking out endin and endout. With THISQTY 100, endin 30 and
    // endout -20 it is 100 + 20 - 30 = 90.
    addFigure(period, "endqty", "期末庫存",
              [](Figures f) { return f("THISQTY") - f("endout") - f("endin"); });
    // Goes back one step further from endqty, which therefore has to be added first: 90 with
    // OutQty -15 and InQty 25 gives 90 + 15 - 25 = 80.
    addFigure(period, "qty0", "期初庫存", [](Figures f) { return f("endqty") - f("OutQty") - f("InQty"); });
    // A plus, because OUTQTY is already negative; the two sets below subtract USEDQTY instead.
    addFigure(addSource(module, "qMaWhno", "material_by_warehouse"), "blnqty", "結存數",
              [](Figures f) { return f("INQTY") + f("OUTQTY"); });

    for (const auto& [name, file] :
         {std::pair{"QMaSernoInv", "material_serials"}, {"QPcMaio", "material_by_process"}})
        addFigure(addSource(module, name, file), "blnqty", "結存數",
                  [](Figures f) { return f("INQTY") - f("USEDQTY"); });
}

void addWire(DataModule& module) {
    Query& movements = addSource(module, "QRLio", "wire_movements");
    // IO carries the direction as a sign, so 25 kg with IO -1 counts as -25 and the column adds up
    // to a net movement.
    addFigure(movements, "iokg", "異動KG", [](Figures f) { return f("IO") * f("RLIOKG"); });
    addFigure(movements, "ioRoll", "異動件數", [](Figures f) { return f("IO") * f("RL_IOROLL"); });

    for (const auto& [name, file] : {std::pair{"QNutLineio", "wire_issues"}, {"QRLWait", "waiting_wire"}}) {
        Query& wire = addMovements(module, name, file);
        addText(wire, "LNLOTNO", "線材批號", [&wire] { return "LI" + wire["MAIOSNO"].text(); });
        addFigure(wire, "amt", "金額", [](Figures f) { return (f("IOQTY") * f("MAPRICE")).rounded(); });
    }
    addFigure(addMovements(module, "QSupplineio", "supplier_wire"), "amt", "金額",
              [](Figures f) { return f("IOMTRAKG") * f("MAPRICE"); });
    addFigure(addMovements(module, "QLineTocu", "customer_wire"), "amt", "金額",
              [](Figures f) { return (f("IOMTRAKG") * f("MAPRICE")).rounded(); });

    Query& used = addSource(module, "QPCLnWkUse", "wire_use");
    addText(used, "usermk", "用料說明", [&used] { return gfStrAfter(used["IORMK"].text(), "@@"); });
}

} // namespace

void addMaterialSources(DataModule& module) {
    Query& movements = addMovements(module, "QInMAIo", "material_movements");
    addFigure(movements, "amt", "金額", [](Figures f) { return (f("IOMTRAQTY") * f("MAPRICE")).rounded(); });
    addFigure(movements, "amt2", "含加價金額",
              [](Figures f) { return (f("IOMTRAQTY") * (f("MAPRICE") + f("UNITPRICE"))).rounded(); });

    Query& drums = addSource(module, "QCtnIO", "drums");
    // The formula runs long after this loop, so it takes its own copy of the column name rather
    // than a reference into the loop's tuple.
    for (const auto& [name, label, count] : {std::tuple{"c1", "大桶", "CTN1"},
                                             {"c2", "小桶", "CTN2"},
                                             {"c3", "中桶", "CTN3"},
                                             {"c4", "袋", "CTN4"}})
        addFigure(drums, name, label, [count = count](Figures f) { return f("IO") * f(count); });

    addPurchases(module);
    addBalances(module);
    addWire(module);
}

} // namespace zumis
