// A clerk does whatever the dice say, and a naive model says what stock and balances must then be.
#include "tests/system/safety_test.h"

namespace zumis::test {
namespace {

/// A kind of goods document, and the way in which one that is no return moves the stock.
struct Family {
    QString caption, numberBox, partner;
    int direction;
};
const Family families[] = {{"銷貨出貨單作業", "Ed0Shipno", "C1", -1}, {"採購進貨單作業", "EdSno", "S1", 1}};
const QString items[] = {"BOLT", "NUT", "KIT"};

struct Line {
    QString item;
    int quantity, price;
};

struct Document {
    const Family* family;
    int io;
    std::vector<Line> lines;
    QString number;
    /// The voucher stays as it was made, whatever becomes of the document.
    bool posted = false;

    /// Prices are multiples of 20, so that 5% of tax is never rounded.
    int total() const {
        int sum = 0;
        for (const Line& line : lines)
            sum += line.quantity * line.price;
        return io * (sum + sum / 20);
    }
};

class RandomRun : public SafetyTest, public testing::WithParamInterface<unsigned> {
protected:
    void takeAStep() {
        const int choice = documents_.empty() ? 0 : dice_.between(0, 9);
        if (choice < 3)
            return enter();
        Document& document = dice_.oneOf(documents_);
        auto form = open(document.family->caption).submit(document.family->numberBox, document.number);
        form.enter({{document.family->numberBox, ""}}).showPage("Ts1");
        if (choice < 7)
            change(form, document);
        else if (choice == 7)
            copy(form, document);
        else if (choice == 8)
            post(form, document);
        else
            remove(form, document);
    }

    void compareWithModel() {
        std::map<QString, int> stock;
        QStringList totals;
        for (const Document& document : documents_) {
            totals << document.number + u'|' + QString::number(document.total());
            for (const Line& line : document.lines) {
                const int moved = line.quantity * document.io * document.family->direction;
                stock["BOLT"] += moved * (line.item == "KIT" ? 2 : line.item == "BOLT");
                stock["NUT"] += moved * (line.item == "KIT" ? 3 : line.item == "NUT");
            }
        }
        EXPECT_EQ(clerk.heard(), "");
        for (const QString& item : items)
            EXPECT_EQ(stockOf(item), stock[item]) << item.toStdString();
        EXPECT_THAT(rows("select shipno, ttlntaramt + taxamt from jpkshipm"),
                    testing::UnorderedElementsAreArray(totals));
        for (const Family& family : families)
            EXPECT_EQ(
                scalar("select sum(dbamt - cramt) from jaclegd where accdno = ?", {family.partner}).num(),
                balances_[family.partner]);
    }

    /// What has been done, for the report of a failure.
    QStringList diary;

private:
    Line anyLine() { return {dice_.oneOf(items), dice_.between(1, 30), 20 * dice_.between(1, 9)}; }
    static Entries cellsOf(const Line& line) {
        return {{"ITEMNO", line.item}, {"SHIPQTY", line.quantity}, {"SHIPPRICE", line.price}};
    }
    void addLine(FormDriver& form, Document& document) {
        form.addLine(cellsOf(document.lines.emplace_back(anyLine())));
    }

    /// Ends an edit with Save or, now and then, with Cancel; true when it was saved.
    bool finish(FormDriver& form, const QString& what) {
        const bool saves = !dice_.oneIn(4);
        diary << what + u' ' + form["SHIPNO"].text() + (saves ? "" : ", cancelled");
        form.press(saves ? "BtnSav" : "BtnCnl");
        return saves;
    }
    void finishNew(FormDriver& form, Document document, const QString& what) {
        document.number = form["SHIPNO"].text();
        document.posted = false;
        if (finish(form, what))
            documents_.push_back(document);
    }

    void enter() {
        Document document{&dice_.oneOf(families), dice_.oneIn(4) ? -1 : 1};
        auto form = open(document.family->caption).enter({{"CBAutoItio", true}}).press("BtnAdd");
        form.enter({{"CUSTNO", document.family->partner}, {"TERMS", "批次外加"}});
        if (document.io < 0)
            form.enter({{"IO", -1}});
        for (int count = dice_.between(1, 4); count > 0; --count)
            addLine(form, document);
        finishNew(form, document, document.io < 0 ? "return" : "enter");
    }

    void changeALine(FormDriver& form, Document& document) {
        const int index = dice_.between(0, static_cast<int>(document.lines.size()) - 1);
        Line& line = document.lines[index];
        form.set("qDtl").goTo(index);
        const int choice = dice_.between(0, 4);
        diary << QString("  line %1: change %2").arg(index).arg(choice);
        if (choice == 0) {
            form.editLine({{"SHIPQTY", line.quantity = anyLine().quantity}});
        } else if (choice == 1) {
            form.editLine(cellsOf(line = anyLine()));
        } else if (choice == 2) {
            form.enter(cellsOf(anyLine()), "qDtl").set("qDtl").cancel();
        } else if (choice == 3 && document.lines.size() > 1) {
            form.press("BtnDlt_d");
            document.lines.erase(document.lines.begin() + index);
        } else {
            addLine(form, document);
        }
    }

    void change(FormDriver& form, Document& document) {
        Document changed = document;
        for (int count = dice_.between(1, 3); count > 0; --count)
            changeALine(form, changed);
        if (finish(form, "change"))
            document = changed;
    }

    void copy(FormDriver& form, const Document& source) {
        if (form.as<Form>().find<Button>("BtnCopyAdd"))
            finishNew(form.press("BtnCopyAdd"), source, "copy " + source.number + " as");
    }

    void post(FormDriver& form, Document& document) {
        diary << "post " + document.number;
        form.press("BtnSendToLeg");
        if (std::exchange(document.posted, true))
            EXPECT_THAT(clerk.heard(), says("已轉傳票"));
        else
            balances_[document.family->partner] -= document.total() * document.family->direction;
    }

    void remove(FormDriver& form, Document& document) {
        diary << "delete " + document.number;
        form.press("BtnDlt");
        documents_.erase(documents_.begin() + (&document - documents_.data()));
    }

    Dice dice_{seedOr(GetParam())};
    std::vector<Document> documents_;
    std::map<QString, int> balances_;
};

TEST_P(RandomRun, AgreesWithTheModel) {
    for (int step = 0; step < 120 && !HasFailure(); ++step) {
        takeAStep();
        compareWithModel();
    }
    EXPECT_TRUE(booksAreSound());
    EXPECT_FALSE(HasFailure()) << "ZUMIS_SEED=" << seedOr(GetParam()) << '\n'
                               << diary.join(u'\n').toStdString();
}

INSTANTIATE_TEST_SUITE_P(Seed, RandomRun, testing::Values(1, 2, 3));

} // namespace
} // namespace zumis::test
