// A clerk does whatever the dice say, and a naive model says what stock and balances must then be.
#include "tests/system/safety_test.h"

namespace zumis::test {
namespace {

/// A kind of goods document, and the way in which one that is no return moves the stock.
struct Family {
    QString caption, numberBox, numberField = "SHIPNO";
    Entries header;
    /// Whose balance a posting moves.
    QString partner = {};
    int direction = 0;
    QString quantity = "SHIPQTY", price = "SHIPPRICE";
    /// A kit that comes or goes as its components; otherwise it moves itself.
    bool kitsExplode = false, takesReturns = true;
    /// The type of a stock movement. Another family of the same form is another type of the same document.
    QString kind = {};

    bool storedAsShipment() const { return numberField == "SHIPNO"; }
};
/// A stock movement of the type that moves the stock in `direction`.
Family stockMovement(int direction, const QString& kind) {
    return {.caption = "產品庫存調整作業",
            .numberBox = "QQ1",
            .numberField = "M_ITEMIONO",
            .direction = direction,
            .quantity = "IOQTY",
            .price = {},
            .takesReturns = false,
            .kind = kind};
}
const Family families[] = {
    {.caption = "銷貨出貨單作業",
     .numberBox = "Ed0Shipno",
     .header = {{"CBAutoItio", true}, {"CUSTNO", "C1"}, {"TERMS", "批次外加"}},
     .partner = "C1",
     .direction = -1,
     .kitsExplode = true},
    {.caption = "採購進貨單作業",
     .numberBox = "EdSno",
     .header = {{"CBAutoItio", true}, {"CUSTNO", "S1"}, {"TERMS", "批次外加"}},
     .partner = "S1",
     .direction = 1,
     .kitsExplode = true},
    {.caption = "生產委外進貨作業",
     .numberBox = "EdSno",
     .header = {{"CUSTNO", "S1"}, {"TERMS", "批次外加"}},
     .partner = "S1",
     .direction = 1},
    stockMovement(1, "R"),
    stockMovement(-1, "D"),
    // Lent goods stay in stock.
    {.caption = "借出單作業",
     .numberBox = "EdSno",
     .header = {{"CUSTNO", "C1"}},
     .quantity = "V10",
     .price = {},
     .takesReturns = false},
};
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
        inFormsOrder(form, document);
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
            if (document.family->storedAsShipment())
                totals << document.number + u'|' + QString::number(document.total());
            for (const Line& line : document.lines) {
                const int moved = line.quantity * document.io * document.family->direction;
                if (line.item == "KIT" && document.family->kitsExplode) {
                    stock["BOLT"] += 2 * moved;
                    stock["NUT"] += 3 * moved;
                } else {
                    stock[line.item] += moved;
                }
            }
        }
        EXPECT_EQ(clerk.heard(), "");
        for (const QString& item : items)
            EXPECT_EQ(stockOf(item), stock[item]) << item.toStdString();
        EXPECT_THAT(rows("select shipno, ttlntaramt + taxamt from jpkshipm"),
                    testing::UnorderedElementsAreArray(totals));
        for (const auto& [partner, balance] : balances_)
            EXPECT_EQ(scalar("select sum(dbamt - cramt) from jaclegd where accdno = ?", {partner}).num(),
                      balance)
                << partner.toStdString();
    }

    /// What has been done, for the report of a failure.
    QStringList diary;

private:
    Line anyLine(const Family& family) {
        const QString item = dice_.oneOf(items);
        const int quantity = dice_.between(1, 30), price = 20 * dice_.between(1, 9);
        return {item, quantity, family.price.isEmpty() ? 0 : price};
    }
    static Entries cellsOf(const Family& family, const Line& line) {
        Entries cells = {{"ITEMNO", line.item}, {family.quantity, line.quantity}};
        if (!family.price.isEmpty())
            cells.push_back({family.price, line.price});
        return cells;
    }
    /// A stored document shows its lines by their numbers, and a line added after deletions may share the
    /// number of an older one (the count of lines at that moment). Lines that look the same are as one here.
    static void inFormsOrder(const FormDriver& form, Document& document) {
        const Family& family = *document.family;
        std::vector<Line> rest = document.lines, ordered;
        const QString price = family.price.isEmpty() ? family.quantity : family.price;
        for (const QString& row : form.rows("qDtl", "ITEMNO," + family.quantity + u',' + price)) {
            const QStringList cells = row.split(u'|');
            const auto same = std::find_if(rest.begin(), rest.end(), [&](const Line& line) {
                return cells[0] == line.item && cells[1].toDouble() == line.quantity &&
                       (family.price.isEmpty() || cells[2].toDouble() == line.price);
            });
            if (same == rest.end())
                return; // the comparison with the model tells
            ordered.push_back(*same);
            rest.erase(same);
        }
        if (rest.empty())
            document.lines = ordered;
    }
    void addLine(FormDriver& form, Document& document) {
        form.addLine(cellsOf(*document.family, document.lines.emplace_back(anyLine(*document.family))));
    }

    /// Ends an edit with Save or, now and then, with Cancel; true when it was saved.
    bool finish(FormDriver& form, const Family& family, const QString& what) {
        const bool saves = !dice_.oneIn(4);
        diary << what + u' ' + form[family.numberField].text() + (saves ? "" : ", cancelled");
        form.press(saves ? "BtnSav" : "BtnCnl");
        return saves;
    }
    void finishNew(FormDriver& form, Document document, const QString& what) {
        document.number = form[document.family->numberField].text();
        document.posted = false;
        if (finish(form, *document.family, what))
            documents_.push_back(document);
    }

    void enter() {
        const Family& family = dice_.oneOf(families);
        Document document{&family, family.takesReturns && dice_.oneIn(4) ? -1 : 1};
        auto form = open(family.caption).press("BtnAdd").enter(family.header);
        if (!family.kind.isEmpty())
            form.enter({{"DBRadioGroup1", family.kind}});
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
        const Family& family = *document.family;
        if (choice == 0) {
            form.editLine({{family.quantity, line.quantity = anyLine(family).quantity}});
        } else if (choice == 1) {
            form.editLine(cellsOf(family, line = anyLine(family)));
        } else if (choice == 2) {
            form.enter(cellsOf(family, anyLine(family)), "qDtl").set("qDtl").cancel();
        } else if (choice == 3 && document.lines.size() > 1) {
            form.press("BtnDlt_d");
            document.lines.erase(document.lines.begin() + index);
        } else {
            addLine(form, document);
        }
    }

    void change(FormDriver& form, Document& document) {
        Document changed = document;
        if (!document.family->kind.isEmpty() && dice_.oneIn(4)) {
            for (const Family& other : families)
                if (other.caption == document.family->caption && &other != document.family)
                    changed.family = &other;
            diary << "  type " + changed.family->kind;
            form.enter({{"DBRadioGroup1", changed.family->kind}});
        }
        for (int count = dice_.between(1, 3); count > 0; --count)
            changeALine(form, changed);
        if (finish(form, *document.family, "change"))
            document = changed;
    }

    void copy(FormDriver& form, const Document& source) {
        if (form.as<Form>().find<Button>("BtnCopyAdd"))
            finishNew(form.press("BtnCopyAdd"), source, "copy " + source.number + " as");
    }

    void post(FormDriver& form, Document& document) {
        if (!form.as<Form>().find<Button>("BtnSendToLeg"))
            return change(form, document);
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
    /// Of every partner whose documents are posted, nothing at first.
    std::map<QString, int> balances_{{"C1", 0}, {"S1", 0}};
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
