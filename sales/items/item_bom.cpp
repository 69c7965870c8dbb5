// The item form's bill of materials: its lines, its tree, and handing its components over.
#include "sales/items/item_form.h"

#include "foundation/data/look_ups.h"
#include "foundation/data/shared_data.h"
#include "foundation/main_window.h"
#include "foundation/routines.h"

namespace zumis {
namespace {

/// The columns of a node: the first and the last stay empty.
QTreeWidgetItem* VTVBomGetText(const BomNode& node) {
    // The node's children are added by recursion, so the widget tree has the same shape and order
    // as the BomNode tree.
    auto* item = new QTreeWidgetItem({"", node.itemNo, node.name, node.cumulative.toString()});
    item->setTextAlignment(3, Qt::AlignRight | Qt::AlignVCenter);
    for (const BomNode& child : node.children)
        item->addChild(VTVBomGetText(child));
    return item;
}

// The form is opened as a TFA0 to see whether it is being edited, and only then cast to the
// interface that takes the components. The cast throws when the form does not implement Target.
template <class Target>
Target& idleForm(const QString& name, const QString& whenBusy) {
    TFA0& form = mainWindow().open<TFA0>(name);
    if (form.Editing)
        refuse(whenBusy);
    return dynamic_cast<Target&>(form);
}

} // namespace

void TFSaItemEdit::wireBom() {
    qDtl.declare("SUBITEMNO").onValidate = [this] { qDtlSUBITEMNOValidate(); };
    BtnBomExp.onClick = [this] { BtnBomExpClick(); };
    BtnSendToItSubPch.onClick = [this] { BtnSendToItSubPchClick(); };
    BtnBom2Itemout.onClick = [this] { BtnBom2ItemoutClick(); };
    // The detail buttons must not add or delete a line out of sight.
    for (Button* button : {&BtnAdd1, &BtnDlt_d})
        runBefore(button->onClick, [this] {
            if (CurDetailSet == &qDtl) {
                TbBom.activate();
                TbBomLines.activate();
            }
        });
    offerSuppliers({EdPchSupno});
}

void TFSaItemEdit::QDtlNewRecord() {
    TFA0::QDtlNewRecord();
    qDtl["ITEMNO"] = qMain["ITEMNO"];
    gpSetGenKey(qDtl["PK_ITPCNAME"]);
    // Numbers run in steps of ten from the row count: a count of 1 gives 1000, a count of 3 gives
    // 1020.
    qDtl["ITPATHSERNO"] = QString::number(1000 + 10 * (qDtl.recordCount() - 1));
}

void TFSaItemEdit::qDtlSUBITEMNOValidate() {
    const QString component = qDtl["SUBITEMNO"].text(), parent = qMain["ITEMNO"].text();
    // An empty component passes here and is refused when the row is posted.
    if (component.isEmpty() || skipsLookUps())
        return;
    if (component == parent)
        refuse("半品品號不可與主件品號相同！！");
    if (!FHalvaneDm().FindItem({}, component))
        refuse(ZuConst::unknownItem);
    // Finds only the direct loop, where the component's saved lines contain this item. A loop
    // through more levels comes to light when buildTree() expands the bill.
    if (!TR1.select("select 1 from jpcitpcnamed where itemno = ? and subitemno = ?", {component, parent})
             .empty())
        refuse("此半品品號與主件產生循環組合錯誤！！");
    qDtl["U_RATIO"] = 1;
    // Copies from the record that FindItem() has just found, so the lookup must come first.
    // CHILDEXIST decides later whether the tree goes below this line.
    for (const char* name : {"ITNAME", "ITUNIT", "ITSIZE", "CHILDEXIST"})
        qDtl[name] = FHalvaneDm().qItData[name];
}

void TFSaItemEdit::qDtlBeforePost() {
    // A copied item takes its process lines along, and those have no component.
    if (qDtl["SUBITEMNO"].isEmpty() && !session().gbCopyingRec)
        refuse("請輸入半品品號");
    TFA0::qDtlBeforePost();
}

// The tree on screen may be older than what was just saved; an empty hint makes the next expansion
// build it anew.
void TFSaItemEdit::TR1AfterCommit() {
    TFA0::TR1AfterCommit();
    VTVBom.hint.clear();
}

// The hint holds the number of the item that the tree was built for, and a match leaves the tree
// as it is. It is cleared first and set last, so when buildTree() refuses, the next click tries
// again instead of taking an empty tree for a finished one.
void TFSaItemEdit::BtnBomExpClick() {
    if (!VTVBom.hint.isEmpty() && VTVBom.hint == qMain["ITEMNO"].text())
        return;
    VTVBom.clear();
    VTVBom.hint.clear();
    tree_ = {};
    if (!qDtl.isEmpty()) {
        tree_ = FDMExpBom().buildTree(qMain.record(), qDtl.records());
        VTVBom.addTopLevelItem(VTVBomGetText(tree_));
        VTVBom.expandAll();
    }
    VTVBom.hint = qMain["ITEMNO"].text();
}

std::vector<ComponentNeed> TFSaItemEdit::needsFor(Currency quantity) {
    // Forces a rebuild, so that lines changed since the last expansion count too.
    VTVBom.hint.clear();
    BtnBomExpClick();
    // The choices of RGLevel must stand in the order of BomNode::Levels, as the index is cast
    // directly.
    return tree_.needs(quantity, BomNode::Levels(RGLevel.index()));
}

QString TFSaItemEdit::handOverRemark() {
    return "母件品號:[" + qMain["ITEMNO"].text() + "] 數量:" + EdBomQty.text();
}

// The input is checked and the tree built before the purchase form is opened, so a refused bill
// does not bring that form up.
void TFSaItemEdit::BtnSendToItSubPchClick() {
    const auto quantity = amountIn(EdBomQty.text());
    const QString supplier = EdPchSupno.trimmed();
    if (supplier.isEmpty() || !quantity)
        refuse("請先輸入採購廠商編號及母件數量");
    FDmPuB().LookupCust(supplier);
    const auto needs = needsFor(*quantity);
    idleForm<PurchasesComponents>("FSaItemPchEdit", "請先將處理中的採購單存檔")
        .purchaseComponents(supplier, handOverRemark(), needs);
}

void TFSaItemEdit::BtnBom2ItemoutClick() {
    const auto quantity = amountIn(EdBomQty.text());
    if (!quantity)
        refuse("請先輸入母件數量");
    // As with purchases, the needs are worked out before the other form is opened.
    const auto needs = needsFor(*quantity);
    idleForm<IssuesComponents>("FINItemioEdit", "請先將處理中的領料單存檔")
        .issueComponents(handOverRemark(), needs, CbCtnerqty.isChecked());
}

} // namespace zumis
