/*
 * Expands an item's bill of materials into a tree of BomNode, depth first, and lists the
 * quantities that the tree calls for. buildTree() makes the root, and ExpandBomNode() adds a child
 * for each line and calls itself for those that have lines of their own. The two queries and work_
 * serve the whole expansion, so only one tree can be built at a time.
 */
#include "sales/items/bom_tree.h"

#include "foundation/routines.h"
#include "platform/dataset/living_module.h"

namespace zumis {
namespace {

constexpr int mostWork = 3000;

[[noreturn]] void refuseBill() {
    refuse("無法正確展開此品號之BOM表，請檢查此品號之半品是否設定錯誤");
}

} // namespace

std::vector<ComponentNeed> BomNode::needs(Currency quantity, Levels levels) const {
    std::vector<ComponentNeed> all;
    // For 10 of the top item, with A at cumulative 2 and B below it at cumulative 6, AllLevels
    // gives A 20 and B 60, FirstLevel only A 20, and LastLevel only B 60.
    for (const BomNode& node : children) {
        if (levels != LastLevel || node.children.empty())
            all.push_back({node.itemNo, node.name, quantity * node.cumulative});
        if (levels != FirstLevel)
            std::ranges::move(node.needs(quantity, levels), std::back_inserter(all));
    }
    return all;
}

TFDMExpBom& FDMExpBom() {
    return theLiving<TFDMExpBom>();
}

TFDMExpBom::TFDMExpBom()
    : DataModule("FDMExpBom"),
      QBomPath(add<Query>("QBomPath", session().TRAutoCommit, "sales/items/bom_path.sql")),
      QItPcList(add<Query>("QItPcList", session().TRAutoCommit, "sales/items/processes.sql")) {}

void TFDMExpBom::OpenBomPath(const QString& itemNo, const QString& excludeSubItem) {
    QBomPath.openWith({itemNo, excludeSubItem});
}

QString TFDMExpBom::JoinFieldText(const Field& field, const QString& skip, const QString& separator,
                                  bool allowDuplicates) {
    std::optional<QString> joined;
    field.dataSet().forEach([&] {
        const QString text = field.text();
        if (!joined)
            joined = text;
        else if (!text.isEmpty() && !skip.contains(text) && (allowDuplicates || !joined->contains(text)))
            *joined += separator + text;
    });
    return joined.value_or(QString());
}

BomNode& TFDMExpBom::AddBomNode(BomNode& parent, const Record& line) {
    ++work_;
    BomNode node{.itemNo = line["SUBITEMNO"].text(),
                 .name = leftCharacters(line["ITNAME"].text(), 100),
                 .ratio = line["U_RATIO"].num()};
    // A ratio of 3 under a parent with cumulative 2 gives 6. A product that cannot be computed
    // refuses the whole bill.
    if (!quietly([&] { node.cumulative = (parent.cumulative == 0 ? 1 : parent.cumulative) * node.ratio; }))
        refuseBill();
    QItPcList.openWith({node.itemNo});
    node.path = leftCharacters(JoinFieldText(QItPcList["PCNAME"], "NONE", "->", true), 250);
    return parent.children.emplace_back(std::move(node));
}

// `ancestors` is a copy for each branch, so an item may occur in several branches; only meeting
// itself on its own path is a loop.
void TFDMExpBom::ExpandBomNode(BomNode& node, const Records& lines, QStringList ancestors) {
    if (ancestors.contains(node.itemNo))
        refuseBill();
    ancestors << node.itemNo;
    for (const Record& line : lines) {
        if (line["SUBITEMNO"].isEmpty())
            continue;
        // The reference holds until the next child is added to the same node, which happens only
        // after this child is fully expanded.
        BomNode& child = AddBomNode(node, line);
        if (line["CHILDEXIST"] != "Y")
            continue;
        OpenBomPath(child.itemNo);
        // The rows read count before any node is made of them, so a bill that is too wide stops
        // here and not after the descent.
        work_ += QBomPath.recordCount();
        if (work_ >= mostWork)
            refuseBill();
        ExpandBomNode(child, QBomPath.records(), ancestors);
    }
}

// The root keeps the default cumulative of 1, so a first-level component's cumulative equals its
// own ratio.
BomNode TFDMExpBom::buildTree(const Record& item, const Records& lines) {
    BomNode root{.itemNo = item["ITEMNO"].text(),
                 .name = leftCharacters(item["ITENAME"].text(), 100),
                 .category = item["ITEMNO2"].text()};
    work_ = 1;
    ExpandBomNode(root, lines, {});
    return root;
}

} // namespace zumis
