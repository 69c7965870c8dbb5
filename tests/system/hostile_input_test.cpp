// Texts and numbers that nobody should type, typed everywhere. Damaged files are tested with their readers.
#include "forms/shell/main_menu.h"
#include "foundation/forms/edit_form.h"
#include "foundation/session.h"
#include "shell/window/main_form.h"
#include "tests/system/safety_test.h"

#include <QRegularExpression>

namespace zumis::test {
namespace {

using testing::ElementsAre;
using testing::ElementsAreArray;

// Opens the forms of eight top menus in turn and puts each hostile text into their search boxes
// and new records. After each entry the messages collected in clerk.messages are read and emptied,
// so a complaint is charged to the text that caused it, while a hook on the database connection
// watches the SQL going out. The two tests at the end follow fixed stories instead: numbers made
// of quotes and wildcards go through storing, scanning, posting and searching, and amounts that
// overflow are typed and then corrected.
const QString injection = "Z' OR ''='";
// In Big5 the second byte of 許, 功 and 蓋 is a backslash, and 𠀀 takes two UTF-16 units, so the
// repeated text is 5 * 200 = 1000 units long.
const QString hostileTexts[] = {injection, "\"%_\\ :x ? --;", QString("許功蓋𠀀").repeated(200),
                                QString(30, u'9'), "-99999999999999"};

/// Every form of one top menu. Each text gets its rows or a refusal in the program's own words.
class EveryBox : public SafetyTest, public testing::WithParamInterface<int> {
protected:
    EveryBox() {
        startShipment().press("BtnSav").close();
        // The text may reach the database only as a parameter: a statement that contains it was
        // put together from what was typed.
        session().gDbMain.beforeCall = [](const QString& sql) {
            EXPECT_FALSE(sql.contains(injection)) << sql.toStdString();
        };
    }

    // The callback gets the form's name, not a driver, and looks the form up itself. Afterwards
    // whatever it left open is closed, active form first, with pending edits cancelled.
    void forEachForm(const std::function<void(const QString& name)>& attack) {
        for (const MenuEntry& entry : mainMenu()[GetParam()].entries) {
            // The stations that the menu hides talk to devices and to other systems.
            if (entry.form.isEmpty() || entry.tag < 0)
                continue;
            attack(openHidden(entry.form).as<Form>().name());
            while (Form* opened = window().activeForm()) {
                FormDriver driver(*opened);
                takeBack(driver);
                // ASSERT returns from the function, so a form that refuses to close fails the test
                // instead of keeping the loop going forever.
                ASSERT_FALSE(driver.close().isOpen());
            }
        }
    }

    static void takeBack(FormDriver& driver) {
        if (isEditing(driver))
            driver.press("BtnCnl");
    }

    /// Types the text into every field of the pending row that has a box or a column, and then makes sure of
    /// a partner and an item, so that the rest gets as far as the database.
    void fill(DataSet& set, const QString& text) {
        for (Field* field : set.fields()) {
            // Asked again for each field, because an earlier entry may have ended the edit.
            if (!set.editing() || !isTyped(*field))
                continue;
            guarded([&] { field->setEditText(text); });
            expectNoRawError(set.qualifiedName() + u'.' + field->name(), text);
        }
        // Only empty fields are filled, so a hostile text that one of these fields accepted stays
        // and is saved with the record.
        for (const auto& [name, value] : {std::pair{"CUSTNO", "C1"}, {"ITEMNO", "BOLT"}, {"ACCNO", "1101"}})
            if (Field* field = set.findField(name); field && set.editing() && field->isEmpty())
                guarded([&] { *field = value; });
    }

    // True if an editable grid column on the same data set shows the field, or an editable
    // single-line box is bound to it; other kinds of input do not count.
    static bool isTyped(Field& field) {
        DataSet& set = field.dataSet();
        for (Grid* grid : set.owner()->all<Grid>())
            if (const GridColumn* column = grid->findColumn(field.name());
                column && grid->dataSet() == &set && grid->canEdit(*column))
                return true;
        return std::ranges::any_of(set.owner()->all<Input>(), [&](const Input* box) {
            return box->field() == &field && box->editable() && dynamic_cast<const QLineEdit*>(box);
        });
    }

    void expectNoRawError(const QString& where, const QString& text) {
        static const QRegularExpression raw(
            "DatabaseError|SQL|std::|exception|conversion error|資料寫入時發生錯誤");
        // Emptying the list here keeps one text's messages from being blamed on the next. The two
        // exempted phrases, value out of range and duplicate key, are accepted even beside raw
        // database words.
        for (const QString& message : std::exchange(clerk.messages, {}))
            if (message.contains(raw) && !message.contains("數值超出欄位可容納的範圍") &&
                !message.contains("鍵值重複"))
                ADD_FAILURE() << (where + " <- " + text.left(30) + ": " + message.left(400)).toStdString();
    }
};

TEST_P(EveryBox, SearchesAndScans) {
    forEachForm([&](const QString& name) {
        for (Input* box : form(name).as<Form>().all<Input>()) {
            const bool takesText = dynamic_cast<Edit*>(box) || dynamic_cast<Combo*>(box);
            // Boxes bound to a data set are left out here; the test of new records types into
            // those.
            if (!takesText || box->dataSet() || box->name().isEmpty() || box->name() == "CBQRD")
                continue;
            const QString usual = box->inputText();
            for (const QString& text : hostileTexts) {
                auto driver = form(name);
                // Leaves only the loop over the texts, so the box still gets its usual content
                // back below.
                if (!driver.offers(box->name()) || !box->editable())
                    break;
                driver.focus(box->name());
                box->setInputText(text);
                driver.key(box->name(), Qt::Key_Return);
                takeBack(driver);
                // Set a second time, since Return or the cancel may have changed the box and the
                // search button must see the hostile text too.
                box->setInputText(text);
                if (driver.as<Form>().find<Button>("btnQy") && driver.offers("btnQy"))
                    driver.press("btnQy");
                expectNoRawError(box->qualifiedName(), text);
            }
            box->setInputText(usual);
        }
    });
}

TEST_P(EveryBox, OfANewRecord) {
    forEachForm([&](const QString& name) {
        auto driver = form(name);
        auto* editor = dynamic_cast<TFA0*>(&driver.as<Form>());
        // Forms of another base class, or without an offered add button, have no new record to
        // fill.
        if (!editor || !driver.offers("BtnAdd"))
            return;
        for (const QString& text : hostileTexts) {
            driver.press("BtnAdd");
            fill(editor->qMain, text);
            if (editor->qDtl.tag > 0 && guarded([&] { editor->qDtl.append(); }))
                fill(editor->qDtl, text);
            if (isEditing(driver))
                driver.press("BtnSav");
            expectNoRawError(name, text);
            // A refused save leaves the record pending; it is cancelled so that the next text
            // starts with a fresh one.
            takeBack(driver);
        }
    });
}

INSTANTIATE_TEST_SUITE_P(Menu, EveryBox, testing::Range(0, 8)); // all but the tools

using HostileInput = SafetyTest;

TEST_F(HostileInput, AreLiteralInKeysAndScansAndPatternsInSearches) {
    // Kept in character order (% before ' before B before _), because the sorted query on jacaccd
    // below is compared with this list as it stands.
    const QStringList numbers{"A%", "A'1", "AB1", "A_1", "許功蓋"};
    for (int i = 0; i < numbers.size(); ++i) {
        open("產品主檔編輯")
            .press("BtnAdd")
            .enter({{"ITEMNO", numbers[i]}, {"ITEMNO2", "成品"}, {"ITPRICE", i + 1}})
            .press("BtnSav");
        open("客戶主檔編輯")
            .press("BtnAdd")
            .enter({{"CUSTNO", numbers[i]}, {"CUSTNAME", numbers[i] + "行"}})
            .press("BtnSav");
    }
    for (int i = 0; i < numbers.size(); ++i) {
        auto ship = shipments().press("BtnAdd").enter({{"CUSTNO", numbers[i]}});
        // The scan must find the line just typed and add one to it: 10 + 1 = 11 in a single row,
        // and -11 in stock after posting.
        ship.addLine({{"ITEMNO", numbers[i]}, {"SHIPQTY", 10}}).submit("EDBar", numbers[i]).press("BtnSav");
        EXPECT_EQ(ship["CUSTNAME"], numbers[i] + "行");
        EXPECT_THAT(ship.rows("qDtl", "SHIPQTY,SHIPPRICE"), ElementsAre("11|" + QString::number(i + 1)));
        ship.press("BtnSendToLeg");
        EXPECT_EQ(stockOf(numbers[i]), -11);
    }
    EXPECT_THAT(rows("select accdno from jacaccd order by 1"), ElementsAreArray(numbers));

    // In a search _ stands for exactly one character, so A_1 also finds A'1 and AB1 but not the
    // two-character A%. The quote in A'% is an ordinary character.
    const std::pair<QString, QStringList> searches[] = {{"A_1", {"A'1", "AB1", "A_1"}},
                                                        {"A'%", {"A'1"}},
                                                        {"%功%", {"許功蓋"}},
                                                        {"許功蓋" + QString(600, u'蓋'), {}},
                                                        {injection, {}}};
    for (const auto& [text, expected] : searches) {
        EXPECT_EQ(shipments().submit("QQ1", text).rows("qMain", "CUSTNO"), expected);
        EXPECT_EQ(open("產品主檔編輯").submit("QQ1", text).rows("qMain", "ITEMNO"), expected);
    }
    EXPECT_EQ(clerk.heard(), "");
}

// Each bad entry must give exactly one message, even after the form is painted again, and the same
// line must then take good values and be saved.
TEST_F(HostileInput, AnAmountBeyondReckoningIsRefusedOnceAndCanBeCorrected) {
    const std::tuple<const char*, const char*, const char*> documents[] = {
        {"訂單(報價)作業", "ORDQTY", "ORDPRICE"}, {"銷貨出貨單作業", "SHIPQTY", "SHIPPRICE"}};
    for (const auto& [caption, quantity, price] : documents) {
        SCOPED_TRACE(caption);
        auto document = open(caption).press("BtnAdd").enter({{"CUSTNO", "C1"}});
        document.addLine({{"ITEMNO", "BOLT"}, {quantity, 1}});
        // Too long for a number; and two barcodes scanned into the wrong cells.
        for (const Entries& cells : {Entries{{quantity, QString(30, u'9')}},
                                     Entries{{quantity, "4710001234567"}, {price, "4710001234567"}}}) {
            document.editLine(cells).as<Form>().grab();
            QApplication::processEvents(); // a grid that cannot be painted says so afterwards
            EXPECT_THAT(std::exchange(clerk.messages, {}), ElementsAre(says("數")));
        }
        // Both cells are overwritten because the barcodes went into both.
        document.editLine({{quantity, 2}, {price, 10}}).press("BtnSav");
        EXPECT_EQ(clerk.heard(), "");
    }
    // The two tables are joined without a condition, so a single row also shows that one order
    // line and one shipment were stored, each worth 2 * 10 = 20.
    EXPECT_THAT(rows("select ordqty * ordprice, ttlntaramt from jsaorderd, jpkshipm"), ElementsAre("20|20"));
}

} // namespace
} // namespace zumis::test
