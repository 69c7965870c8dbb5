// Taking waiting goods documents into bundles.
#include "finance/billing/bundle_form.h"
#include "finance/payments/payment_rules.h"
#include "foundation/routines.h"

namespace zumis {

// Adds to the conditions already set, so callers clear the query first. It must know the goods
// documents as sm.
void BundleForm::keepToUnpaid(Query& documents) const {
    for (const QString& type : side.otherTypes)
        gpAddWhereNot(documents, "sm.shiptype", type);
    documents.addCondition(" and sm.cutamt4 =0 ");
}

void BundleForm::searchWaiting() {
    gpClearWhere(waiting);
    gpAddWhere(waiting, "sm.custno", Ed9Cu.text());
    addWaitingConditions();
    addPeriodCondition(waiting, period);
    keepToUnpaid(waiting);
    // A link in whichever bundle takes a document off the list, not just one in the bundle on
    // screen.
    waiting.addCondition(" and not exists (select 1 from jarhisd rd  where rd.fk_str = sm.shipno) ");
    gpOpenQuery(waiting);
    // Kept at the search, since the inputs may be changed before the clerk links anything.
    // startBundle writes it into ARRMK.
    waitingPeriod_ = period.byMonth() ? period.firstMonth.inputText() + u'-' + period.lastMonth.inputText()
                                      : formatDate("yyyy/mm/dd", period.firstDay.date()) + u'-' +
                                            formatDate("yyyy/mm/dd", period.lastDay.date());
}

// Reads through TR1, so links that this edit has written there are counted along with committed
// ones.
qint64 BundleForm::linkCount(const Value& shipNo) {
    return TR1.scalar("select count(*) from jarhisd where fk_str = ?", {shipNo}).integer();
}

bool BundleForm::isUnpaid(const Value& shipNo) {
    // A deleted document returns no row either and so does not pass as unpaid.
    return !TR1.select("select 1 from jpkshipm where shipno = ? and cutamt4 = 0", {shipNo}).empty();
}

// The list is as old as its last search: a document may have been linked, paid or deleted since.
Records BundleForm::stillWaiting(Records documents) {
    std::erase_if(documents, [&](const Record& document) {
        const Value& shipNo = document["SHIPNO"];
        return linkCount(shipNo) > 0 || !isUnpaid(shipNo);
    });
    return documents;
}

void BundleForm::startBundle(const Record& document) {
    // Must be raised before addBundle, which may save the bundle before this one; BtnSavClick
    // looks at the flag to decide whether to close the waiting list.
    const Raised keepsList(session().gbCopyingRec);
    addBundle();
    // Setting the number runs the look-up that fills in the partner's fields.
    qMain["CUSTNO"] = document["CUSTNO"];
    qMain["ARRMK"] = waitingPeriod_;
}

void BundleForm::linkTicked() {
    if (DBGSel.tickedBookmarks().empty())
        refuse(side.nothingTicked);
    const Records documents = stillWaiting(DBGSel.tickedRows());
    // Index 0 starts a new bundle, while index 1, which QDtlBeforeInsert selects, adds to the
    // current one. No bundle is started when none of the ticked documents is still waiting.
    if (RGAction.index() == 0 && !documents.empty())
        startBundle(waiting.record());
    Ts1.activate();
    for (const Record& document : documents) {
        if (document["CUSTNO"] != qMain["CUSTNO"].value())
            refuse(side.otherPartner);
        AddShipLink(document);
    }
    if (!documents.empty())
        sumAfterLinking();
}

// Makes one bundle for each run of neighbouring documents with the same CUSTNO. A, A, B gives two
// bundles, but A, B, A would give three, so the list has to come ordered by partner.
void BundleForm::linkAll() {
    if (Editing)
        refuse("請先將編輯中的紀錄存檔");
    const Records documents = stillWaiting(waiting.records());
    for (auto document = documents.begin(); document != documents.end();) {
        startBundle(*document);
        // Holds the number itself, because document moves on within the loop.
        for (const Value partner = (*document)["CUSTNO"];
             document != documents.end() && (*document)["CUSTNO"] == partner; ++document)
            AddShipLink(*document);
        BtnSumSalesClick();
    }
}

void BundleForm::AddShipLink(const Record& document) {
    std::vector<Match> link{{"ARIORMK", side.linkMark + document["SHIPNO"].text()},
                            {"FK_STR", document["SHIPNO"]}};
    // Copies whatever fields the document and the link share by name, so a new column in both
    // queries is carried over without a change here.
    for (const QString& name : document.names())
        if (qDtl.hasField(name))
            link.push_back({name, document[name]});
    // Without this flag QDtlBeforeInsert would take the append for a clerk's own insert and abort
    // it.
    const Raised byTheForm(linking_);
    qDtl.appendRow(link);
    linkedDocuments_.insert(document["SHIPNO"].text());
}

// A link cannot be typed or copied: whoever asks for one is taken to the partner's waiting documents.
void BundleForm::QDtlBeforeInsert() {
    if (linking_)
        return TFA0::QDtlBeforeInsert();
    Ed9Cu.setText(qMain["CUSTNO"].text());
    // The documents picked next then join the current bundle instead of starting another.
    RGAction.setIndex(1);
    TabSheet1.activate();
    searchWaiting();
    silentAbort();
}

void BundleForm::QDtlNewRecord() {
    TFA0::QDtlNewRecord();
    gpSetGenKey(qDtl["ARD_PK"]);
    qDtl["AR_PK"] = qMain["AR_PK"];
}

// Two clerks may have picked the same document, or a colleague may have paid it since it was linked; the one
// who saves second is told.
void BundleForm::beforeCommit() {
    for (const QString& shipNo : linkedDocuments_) {
        if (linkCount(shipNo) == 0) // it may have been taken out again
            continue;
        lockDocument(TR1, shipNo);
        // Counted again under the lock, as another clerk could add a link until then. This edit's
        // own link makes one, so two or more mean that somebody else holds the document as well.
        if (linkCount(shipNo) > 1)
            refuse(shipNo + " 已由其他使用者轉入" + words.act + "單 請刪除此筆明細");
        if (!isUnpaid(shipNo))
            refuse(shipNo + " 有人在此之前已經修改同一紀錄之資料 請刪除此筆明細");
    }
}

void BundleForm::TR1AfterCommit() {
    // Cleared only after a commit: when a save is refused, the next attempt checks the same
    // documents again.
    linkedDocuments_.clear();
    TFA0::TR1AfterCommit();
}

} // namespace zumis
