// The chart as a tree: the accounts, each with its detail codes below it.
#pragma once

#include "platform/widgets/control.h"

#include <QTreeWidget>

namespace zumis {

struct AccountNode {
    QString account, accountName, side;
    QString detail, detail1, detail2, detailName;
};

class AccountTree : public Control<AccountTree, QTreeWidget> {
public:
    AccountTree();

    /// The first node of each account goes to the top level, the others below it.
    void setNodes(std::vector<AccountNode> nodes);
    /// Makes the account's node the current one; null when the tree has none.
    const AccountNode* goToAccount(const QString& account);
    bool hasAccount(const QString& account) const { return accounts_.contains(account); }
    /// Null when there is none.
    const AccountNode* currentNode() const { return currentItem() ? &nodeOf(*currentItem()) : nullptr; }
    /// The detail codes at and below the current node; the node itself when it has none.
    std::vector<AccountNode> currentDetails() const;

private:
    const AccountNode& nodeOf(const QTreeWidgetItem& item) const;
    void VTVAccnoExpanded(QTreeWidgetItem* item);

    std::vector<AccountNode> nodes_;
    QHash<QString, QTreeWidgetItem*> accounts_;
    QTreeWidgetItem* expanded_ = nullptr;
};

} // namespace zumis
