/*
 * Shows accounts and their detail codes as a two-level tree over one vector of nodes. Each item
 * carries its index in nodes_, which leads from a row back to its record, while accounts_ leads
 * from an account to its top-level item. setNodes rebuilds items, hash and vector together, so
 * node pointers obtained earlier must not be used after it.
 */
#include "forms/finance/ledger/account_tree.h"

namespace zumis {

AccountTree::AccountTree() {
    watch(*viewport());
    setHeaderLabels({"編號", "名稱"});
    setUniformRowHeights(true);
    setIndentation(14);
    setColumnWidth(0, fontMetrics().horizontalAdvance(u'0') * 13);
    setExpandsOnDoubleClick(false);
    connect(this, &QTreeWidget::itemExpanded, [this](QTreeWidgetItem* item) { VTVAccnoExpanded(item); });
}

void AccountTree::setNodes(std::vector<AccountNode> nodes) {
    clear();
    accounts_.clear();
    expanded_ = nullptr;
    nodes_ = std::move(nodes);
    QList<QTreeWidgetItem*> topLevel;
    for (int i = 0; i < std::ssize(nodes_); ++i) {
        const AccountNode& node = nodes_[i];
        auto* item =
            new QTreeWidgetItem(QStringList{node.detail.isEmpty() ? node.account : node.detail,
                                            node.detailName.isEmpty() ? node.accountName : node.detailName});
        item->setData(0, Qt::UserRole, i);
        // An account seen for the first time gets a null entry here and its item becomes the
        // top-level one; later nodes of that account find it and go below.
        if (QTreeWidgetItem*& account = accounts_[node.account])
            account->addChild(item);
        else
            topLevel << (account = item);
    }
    addTopLevelItems(topLevel);
}

const AccountNode& AccountTree::nodeOf(const QTreeWidgetItem& item) const {
    return nodes_.at(item.data(0, Qt::UserRole).toInt());
}

const AccountNode* AccountTree::goToAccount(const QString& account) {
    // Checked first because accounts_[account] would insert a null item for an unknown account,
    // and hasAccount would then report it as present.
    if (!hasAccount(account))
        return nullptr;
    setCurrentItem(accounts_[account]);
    return currentNode();
}

std::vector<AccountNode> AccountTree::currentDetails() const {
    std::vector<AccountNode> details;
    const QTreeWidgetItem* item = currentItem();
    // An account row without a detail code stands for its children and is left out: with two
    // children the result has two nodes, or three if the row has a code itself.
    if (item && (item->childCount() == 0 || !nodeOf(*item).detail.isEmpty()))
        details.push_back(nodeOf(*item));
    for (int i = 0; item && i < item->childCount(); ++i)
        details.push_back(nodeOf(*item->child(i)));
    return details;
}

// Keeps one account open at a time. Reopening the item that is already remembered must not
// collapse it, hence the comparison.
void AccountTree::VTVAccnoExpanded(QTreeWidgetItem* item) {
    if (QTreeWidgetItem* previous = std::exchange(expanded_, item); previous && previous != item)
        previous->setExpanded(false);
}

} // namespace zumis
