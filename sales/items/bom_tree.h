// An item's bill of materials through all its levels.
#pragma once

#include "foundation/bom_targets.h"
#include "platform/dataset/query.h"

namespace zumis {

struct BomNode {
    QString itemNo;
    QString name;
    /// The item's processes, as "打頭->搓牙".
    QString path;
    QString category;
    /// In one unit of its parent.
    Currency ratio = 1;
    /// In one unit of the top item.
    Currency cumulative = 1;
    std::vector<BomNode> children;

    enum Levels { AllLevels, FirstLevel, LastLevel };
    /// The components below this node, in the tree's order, for so many of the top item.
    std::vector<ComponentNeed> needs(Currency quantity, Levels levels) const;
};

class TFDMExpBom : public DataModule {
public:
    TFDMExpBom();

    /// The tree under an item, whose own lines (SUBITEMNO, ITNAME, U_RATIO, CHILDEXIST) may still be unsaved.
    /// Refuses a bill that contains itself or is too large to be right.
    BomNode buildTree(const Record& item, const Records& lines);

    void OpenBomPath(const QString& itemNo, const QString& excludeSubItem = "isempty");
    /// The first row's value, and after it those that are not empty and do not occur in `skip`.
    static QString JoinFieldText(const Field& field, const QString& skip, const QString& separator,
                                 bool allowDuplicates);

    Query& QBomPath;
    Query& QItPcList;

private:
    BomNode& AddBomNode(BomNode& parent, const Record& line);
    void ExpandBomNode(BomNode& node, const Records& lines, QStringList ancestors);

    int work_ = 0; // nodes added and lines read for the tree being built
};

TFDMExpBom& FDMExpBom();

} // namespace zumis
