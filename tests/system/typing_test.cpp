// A clerk types a whole document with one key: after Add, a value into every box of the header, two lines,
// then Save. Each value must land in its own field and nowhere else, whether the clerk uses Enter or Tab.
#include "tests/driver/trading_test.h"

#include "foundation/hand_overs.h"
#include "foundation/main_window.h"
#include "platform/widgets/entry_order.h"

#include <QApplication>
#include <QRadioButton>

#include <set>

namespace zumis::test {
namespace {

class Typing;

struct Document {
    const char* form;
    /// Values the header needs to be accepted at all, by field: a partner or an item that exists.
    std::map<QString, QString> header;
    /// The cells of a line, by field; empty when the form has no lines to type.
    std::map<QString, QString> line;
    /// The boxes that the clerk leaves as the form fills them.
    std::set<QString> leaveAlone;
    /// Buttons, read-only boxes, check boxes, and boxes and line columns that the program fills (a number
    /// that Save gives): Tab stops on them, Enter passes over them, forward and back.
    std::set<QString> passedOver = {};
    /// How the clerk starts the document when it is not with Add, the data it needs put there first.
    void (*start)(Typing&, FormDriver&) = nullptr;
    /// What must be in the books before the form opens.
    void (*prepare)(Typing&) = nullptr;
};

void startWithAdd(Typing&, FormDriver& form);
void aShipment(Typing& test);
void aReceipt(Typing& test);
void addAPayment(Typing&, FormDriver&);
void settleTheReceipts(Typing&, FormDriver& form);
void fillTheFirstBlankInvoice(Typing& test, FormDriver& form);

const Document documents[] = {
    {"FsaCustDtlEdit",
     {{"CUSTPAY", "25"}, {"SYSNO", "C1"}},
     {{"TELDT", "2024/03/01|2024/03/02"}, {"CUSTCONTACT", "王先生|李小姐"}, {"TELRMK", "來電|回電"}},
     {}},
    {"FsaSuppEdit",
     {{"CUSTPAY", "31"}, {"SYSNO", "S1"}},
     {{"TELDT", "2024/03/01|2024/03/02"}, {"CUSTCONTACT", "王先生|李小姐"}, {"TELRMK", "來電|回電"}},
     {}},
    {"FSaItOrdEdit", {{"CUSTNO", "C1"}}, {{"ITEMNO", "BOLT|NUT"}, {"ORDQTY", "2|3"}}, {}, {"ORDERNO"}},
    {"FSaItemPchEdit", {{"CUSTNO", "S1"}}, {{"ITEMNO", "BOLT|NUT"}, {"ORDQTY", "2|3"}}, {}, {"ORDERNO"}},
    {"FPkItShip", {{"CUSTNO", "C1"}}, {{"ITEMNO", "BOLT|NUT"}, {"SHIPQTY", "2|3"}}, {}, {"SHIPNO", "IO"}},
    {"FPkItPchIn", {{"CUSTNO", "S1"}}, {{"ITEMNO", "BOLT|NUT"}, {"SHIPQTY", "2|3"}}, {}, {"SHIPNO", "IO"}},
    {"FINItemioEdit",
     {},
     {{"RCTN4", "1|2"}, {"ITEMNO", "BOLT|NUT"}, {"IOQTY", "2|3"}},
     {},
     {"M_ITEMIONO", "RCTN4"}},
    {"FInItOut", {{"CUSTNO", "C1"}}, {{"ITEMNO", "BOLT|NUT"}, {"IOQTY", "2|3"}}, {}, {"SHIPNO"}},
    {"FSaEnQryEdit", {{"CUSTNO", "C1"}}, {{"ITEMNO", "BOLT|NUT"}}, {}, {"ORDERNO"}},
    {"FPcItIssuEdit", {{"CUSTNO", "S1"}}, {{"ITEMNO", "BOLT|NUT"}}, {}, {"ORDERNO"}},
    {"FPcIssuIn", {{"CUSTNO", "S1"}}, {{"ITEMNO", "BOLT|NUT"}}, {}, {"SHIPNO"}},
    {"FInItInvChk", {}, {{"ITEMNO", "BOLT|NUT"}}, {}, {"BtnAppendItRec"}},
    {"FArShipApp", {{"CUSTNO", "C1"}}, {}, {}, {"BtnSumSales", "BtnSetTaxAmt"}},
    {"FApPchInAmtSum", {}, {}, {}, {"BtnSumSales"}, settleTheReceipts, aReceipt},
    {"FARShipPayEdit", {}, {{"PAYAMT", "300|200"}, {"CASHIN", "300|200"}}, {}, {}, addAPayment, aShipment},
    {"FApPayEdit", {}, {{"PAYAMT", "300|200"}, {"CASHOUT", "300|200"}}, {}, {}, addAPayment, aReceipt},
    {"FAcInvoEdit",
     {{"CUSTNO", "C1"}},
     {{"INVOITEMNAME", "螺栓|墊片"}, {"INVOQTY", "2|3"}, {"INVOPRICE", "10|20"}},
     {"TX"},
     {},
     fillTheFirstBlankInvoice},
    {"FSaItemEdit", {}, {}, {}, {"ITTHISQTY"}},
    {"FACAccMEdit", {}, {}, {}, {"CRUSER"}},
    {"FPcPcNameEdit", {}, {}, {}},
    {"FAcPropEdit",
     {{"ACCNO", "1101"}, {"CRACCNO", "1102"}, {"DEPACCNO", "6101"}, {"DEPACCDNO", "4101"}},
     {},
     {},
     {"DEPFACTOR", "QTYCHK"}},
    {"FSaRepairEdit", {{"CUSTNO", "C1"}}, {}, {}, {"MTORDNO"}},
    {"FACTvLegEdit", {}, {{"ACCNO", "1101|1102"}, {"DBAMT", "5|"}, {"CRAMT", "|5"}}, {}},
};

void startWithAdd(Typing&, FormDriver& form) {
    form.press("BtnAdd");
}

class Typing : public TradingTest {
protected:
    void typeEveryDocument(Qt::Key key);

    /// A goods document of one line, put straight into the database: its number's two letters give its type.
    void goodsDocument(const QString& number, const QString& partner, Currency amount);

private:
    friend void aShipment(Typing&);
    friend void aReceipt(Typing&);
    friend void fillTheFirstBlankInvoice(Typing&, FormDriver&);

    void typeDocument(const Document& document, Qt::Key key);
    QString typeInto(Input& input, const Document& document, int step);
    int seed_ = 0;
    /// The columns where the key stopped.
    QStringList typeLines(FormDriver& form, Grid& grid, const Document& document, Qt::Key key);
};

void Typing::goodsDocument(const QString& number, const QString& partner, Currency amount) {
    execute("insert into jpkshipm (shipno, shiptype, custno, shipdt, arym, io, ttlntaramt, taxamt, cutamt4)"
            " values (?, ?, ?, '2024-02-10', 202402, 1, ?, 0, 0)",
            {number, number.left(2), partner, amount});
    execute("insert into jpkshipd (shipsno, shipno, itemno, wkdesc1, io, lotno, shipqty, shipunit, shipprice)"
            " values (gen_id(mis_sno, 1), ?, 'BOLT', '六角螺栓', 1, 'ITQTY', 10, 'PCS', ?)",
            {number, amount / 10});
}

void aShipment(Typing& test) {
    test.goodsDocument("OD" + QString::number(test.seed_), "C1", 1000);
}

void aReceipt(Typing& test) {
    test.goodsDocument("PI" + QString::number(test.seed_), "S1", 1000);
}

/// The list shows the unpaid document; the clerk adds a payment to it with 新增明細.
void addAPayment(Typing&, FormDriver& form) {
    form.press("BtnAdd1");
}

/// A settlement is made from the receipts that wait for one.
void settleTheReceipts(Typing&, FormDriver& form) {
    form.showPage("TabSheet1").press("btnQy").press("BtnAll2ApRec");
}

/// An invoice is typed onto the first blank one of a book, which the clerk enters first.
void fillTheFirstBlankInvoice(Typing& test, FormDriver& form) {
    test.boxes.expect("新增號碼如右方所示")
        .yes("確定將右方產生的發票紀錄寫入資料庫？")
        .expect("寫入資料庫完成");
    form.enter({{"dt31", "2024/3/1"}, {"EdInvo_CHR", "AB"}, {"EdInvo_NUM", "00000050"}, {"SpNumInvo", 2}})
        .press("BtnExpNewInvoRec")
        .press("BtnSaveNewInvoRec")
        .press("BtnGoToFirstBlank");
}

/// Whether the page that holds the widget can be brought to the front within the record: the pages of a
/// page control inside the record's page may be turned, the record's own page control stays where it is.
bool onRecord(QWidget& widget, const Form& form, const Page& record) {
    if (!record.isAncestorOf(&widget))
        return false;
    for (QWidget* part = &widget; part && part != &record; part = part->parentWidget()) {
        if (auto* page = dynamic_cast<Page*>(part); page && !page->shown())
            return false;
        if (!dynamic_cast<Page*>(part) && part->isHidden())
            return false;
    }
    return form.isAncestorOf(&widget);
}

/// What the clerk types into a box, by the kind of box and of its field; empty when the box is passed over.
QString Typing::typeInto(Input& input, const Document& document, int step) {
    const QString name = input.fieldName().toUpper();
    if (document.leaveAlone.contains(name))
        return {};
    QString text;
    if (auto given = document.header.find(name); given != document.header.end())
        text = given->second;
    else if (dynamic_cast<DatePicker*>(&input))
        text = QString("2024/03/%1").arg(step % 14 + 1, 2, 10, QChar(u'0'));
    else if (dynamic_cast<Edit*>(&input) || dynamic_cast<Memo*>(&input))
        text = input.field() && input.field()->isNumeric() ? QString::number(seed_ + step + 1)
                                                           : QString("甲%1乙").arg(seed_ + step);
    if (text.isEmpty())
        return {};
    typeKeys(text);
    return text;
}

QStringList Typing::typeLines(FormDriver& form, Grid& grid, const Document& document, Qt::Key key) {
    DataSet& lines = *grid.dataSet();
    QStringList cells;
    for (int line = 0; line < 2; ++line) {
        if (line > 0 && !grid.addsRows)
            form.press("BtnAdd1"); // a grid that adds no line of itself
        const int row = lines.recordCount() == 0 ? 0 : lines.rowIndex();
        for (int step = 0; step < 30 && QApplication::focusWidget() == &grid; ++step) {
            const Field* cell = grid.selectedField();
            cells << (cell ? cell->name() : "-");
            auto value = cell ? document.line.find(cell->name().toUpper()) : document.line.end();
            if (value != document.line.end())
                typeKeys(value->second.section(u'|', line, line));
            pressKey(key);
            if (lines.rowIndex() != row && !lines.isEmpty() && lines.recordCount() > line + 1)
                break;
        }
    }
    EXPECT_EQ(lines.recordCount() - (lines.modified() ? 0 : lines.state() == DataSet::Insert), 2)
        << "two lines typed: " << cells.join(", ").toStdString();
    return cells;
}

void Typing::typeDocument(const Document& document, Qt::Key key) {
    const auto failures = [] {
        return testing::UnitTest::GetInstance()->current_test_info()->result()->total_part_count();
    };
    const int failuresBefore = failures();
    if (document.prepare)
        document.prepare(*this);
    FormDriver driver = openHidden(document.form);
    Form& form = driver.as<Form>();
    form.activateWindow();
    (document.start ? document.start : startWithAdd)(*this, driver);
    DataSet& header = form.get<DataSet>("qMain");
    auto& record = form.get<Page>("Ts1");
    Grid* linesGrid = nullptr;
    for (Grid* grid : form.all<Grid>())
        if (grid->dataSet() == &form.get<DataSet>("qDtl") && !grid->readOnly && record.isAncestorOf(grid))
            linesGrid = grid;

    std::map<QString, QString> typed;
    std::set<Input*> visited;
    QStringList path;
    // Tab does not turn pages: lines on a page behind are for Enter only.
    bool linesTyped = document.line.empty() || (key == Qt::Key_Tab && linesGrid && !linesGrid->isVisible());
    for (int step = 0; step < 120; ++step) {
        QWidget* focused = QApplication::focusWidget();
        ASSERT_TRUE(focused && form.isAncestorOf(focused)) << "the focus left the form";
        ControlBase* control = controlOf(focused);
        if (linesGrid && control == linesGrid && !linesTyped) {
            linesTyped = true;
            path << typeLines(driver, *linesGrid, document, key);
            continue;
        }
        auto* input = dynamic_cast<Input*>(control);
        const bool aHeaderBox = input && input->dataSet() == &header && input->editable();
        path << describe(focused);
        if (key == Qt::Key_Return && !(input && input->editable()) && !dynamic_cast<Grid*>(control)) {
            ADD_FAILURE() << "Enter stops on " << describe(focused).toStdString() << " after "
                          << path.join(", ").toStdString();
            break;
        }
        if (aHeaderBox && !visited.insert(input).second)
            break; // round the record once
        if (key == Qt::Key_Tab && !record.isAncestorOf(focused))
            break; // Tab has gone on to the button bar
        const QString text = aHeaderBox ? typeInto(*input, document, step) : QString();
        pressKey(key);
        if (text.isEmpty())
            continue;
        const Field& field = header[input->fieldName()];
        typed[field.name()] = field.text();
        const bool landed =
            field.isNumeric() ? field.value().text() == text
            : dynamic_cast<DatePicker*>(input)
                ? field.date() == dateFromTyping(text).date()
                : (text.startsWith(field.text()) || field.text().startsWith(text)) && !field.text().isEmpty();
        EXPECT_TRUE(landed) << "typed " << text.toStdString() << " into " << field.name().toStdString()
                            << ", which holds " << field.text().toStdString();
    }
    for (const QString& name : document.passedOver)
        EXPECT_EQ(path.contains(name), key == Qt::Key_Tab)
            << name.toStdString() << (key == Qt::Key_Tab ? " is not reached by Tab" : " is reached by Enter");
    EXPECT_TRUE(linesTyped) << "the lines were never reached: " << path.join(", ").toStdString();
    // Nothing typed later went into a box that had had its value.
    for (const auto& [name, text] : typed)
        EXPECT_EQ(header[name].text(), text) << name.toStdString() << " was overwritten";

    // Every box of the record that the key can reach has had its value.
    for (Input* input : form.all<Input>()) {
        QWidget& box = input->widget();
        const bool reachable = key == Qt::Key_Return ? onRecord(box, form, record) : box.isVisible();
        const bool passed =
            key == Qt::Key_Return && document.passedOver.contains(input->fieldName().toUpper());
        if (input->dataSet() == &header && input->editable() && box.focusPolicy() & Qt::TabFocus &&
            box.isEnabled() && reachable && record.isAncestorOf(&box) && !input->forbidden() && !passed) {
            EXPECT_TRUE(visited.contains(input)) << input->fieldName().toStdString() << " was passed over";
        }
    }

    if (failures() == failuresBefore) {
        driver.press("BtnSav");
        EXPECT_FALSE(header.editing()) << "saved";
        for (const auto& [name, text] : typed)
            EXPECT_EQ(header[name].text(), text) << name.toStdString() << " after Save";
    } else if (driver.offers("BtnCnl")) {
        boxes.yes("取消");
        driver.press("BtnCnl");
    }
    driver.close();
}

void Typing::typeEveryDocument(Qt::Key key) {
    for (const Document& document : documents) {
        SCOPED_TRACE(document.form);
        typeDocument(document, key);
        seed_ += 100;
    }
}

TEST_F(Typing, EveryDocumentWithEnterAlone) {
    typeEveryDocument(Qt::Key_Return);
}

TEST_F(Typing, EveryDocumentWithTab) {
    typeEveryDocument(Qt::Key_Tab);
}

// A range of dates is typed with Enter from the first date to the second; only a search box runs the query.
TEST_F(Typing, EnterGoesFromTheFirstDateOfARangeToTheSecond) {
    FormDriver driver = openHidden("FINItemioEdit");
    driver.showPage("TabSheet2").focus("dt11");
    typeKeys("20240101\n20240131\n");
    EXPECT_EQ(driver.get<DatePicker>("dt11").date(), QDate(2024, 1, 1));
    EXPECT_EQ(driver.get<DatePicker>("dt12").date(), QDate(2024, 1, 31));
}

// The arrow keys choose in a radio group, and the focus is on the chosen button, after Add as after a choice.
TEST_F(Typing, ArrowsChooseInARadioGroup) {
    FormDriver driver = openHidden("FINItemioEdit");
    driver.as<Form>().activateWindow();
    driver.press("BtnAdd");
    auto& kinds = driver.get<RadioGroup>("DBRadioGroup1");
    const auto focusIsOnTheChosen = [&] {
        return QApplication::focusWidget() == kinds.chosenButton() && kinds.chosenButton()->isChecked();
    };
    const int first = kinds.index();
    EXPECT_TRUE(focusIsOnTheChosen());
    pressKey(Qt::Key_Right);
    EXPECT_EQ(kinds.index(), first + 1);
    EXPECT_EQ(driver["IOTYPE"].text(), kinds.inputText());
    EXPECT_TRUE(focusIsOnTheChosen());
    pressKey(Qt::Key_Left);
    EXPECT_EQ(kinds.index(), first);
    EXPECT_TRUE(focusIsOnTheChosen());
    boxes.yes("取消");
    driver.press("BtnCnl");
}

// A form opens, and Add leaves it, with the focus in a box or a grid that takes what is typed: not on a
// button, and not on the bar's report chooser, where typing would change the report.
TEST_F(Typing, AFormOpensWithTheFocusInABox) {
    const auto expectFocusInABox = [](FormDriver& driver) {
        QApplication::processEvents();
        QWidget* focused = QApplication::focusWidget();
        ASSERT_TRUE(focused && driver.as<Form>().isAncestorOf(focused));
        EXPECT_TRUE(takesEntry(*focused)) << describe(focused).toStdString();
        EXPECT_FALSE(driver.get<Panel>("PnA").isAncestorOf(focused)) << describe(focused).toStdString();
    };
    for (const char* name :
         {"FMisConstEdit", "FARShipPayEdit", "FApPayEdit", "FAcInvoEdit", "FSaItOrdEdit"}) {
        SCOPED_TRACE(name);
        FormDriver driver = openHidden(name);
        driver.as<Form>().activateWindow();
        expectFocusInABox(driver);
        if (driver.offers("BtnAdd")) {
            SCOPED_TRACE("after Add");
            driver.press("BtnAdd");
            expectFocusInABox(driver);
            boxes.yes("取消");
            driver.press("BtnCnl");
        }
        driver.close();
    }
}

// The clerk who goes to the first blank invoice, or who is handed a shipment made from an order, types on
// into that document: the focus is in a box of its record, not on the search box.
TEST_F(Typing, AfterGoingToADocumentTheFocusIsInItsRecord) {
    const auto focusIsInTheRecordOf = [](FormDriver& driver) {
        auto& form = driver.as<Form>();
        QWidget* focused = QApplication::focusWidget();
        auto* input = dynamic_cast<Input*>(controlOf(focused));
        return focused && form.get<Page>("Ts1").isAncestorOf(focused) && input &&
               input->dataSet() == &form.get<DataSet>("qMain") && input->editable();
    };
    FormDriver invoices = openHidden("FAcInvoEdit");
    invoices.as<Form>().activateWindow();
    fillTheFirstBlankInvoice(*this, invoices);
    EXPECT_TRUE(focusIsInTheRecordOf(invoices)) << describe(QApplication::focusWidget()).toStdString();
    invoices.close();

    const Record order({"CUSTNO", "ORDERNO"}, {"C1", "SO1"});
    const Records lines{
        Record({"ITEMNO", "ORDQTY", "ORDPRICE", "ORDUNIT", "ODP4"}, {"BOLT", 2, 25, "PCS", ""})};
    mainWindow().open<GoodsDocumentTarget>("FPkItShip").AddFromOrder(order, lines);
    FormDriver shipment = form("FPkItShip");
    EXPECT_TRUE(focusIsInTheRecordOf(shipment)) << describe(QApplication::focusWidget()).toStdString();
    cancel(shipment);
}

// A button's Alt key presses it at once, from whichever box has the focus: what the clerk types next goes
// where the button put the focus, not into the box the clerk was in.
TEST_F(Typing, AButtonsAltKeyPressesItFromABox) {
    auto order =
        open("訂單(報價)作業").press("BtnAdd").enter({{"CUSTNO", "C1"}}).addLine({{"ITEMNO", "BOLT"}});
    order.press("BtnSav");
    order.as<Form>().activateWindow();
    const QString customerOrder = order["CUSTPO"].text();
    order.focus("CUSTPO");
    pressKey(Qt::Key_Z, Qt::AltModifier); // 新增明細
    typeKeys("NUT\n");
    EXPECT_EQ(order.rows("qDtl", "ITEMNO"), QStringList({"BOLT", "NUT"}));
    EXPECT_EQ(order["CUSTPO"].text(), customerOrder);
    cancel(order);
}

// Ctrl+PgDn and Ctrl+PgUp turn the form's pages from its button bar too, and are nobody else's: the report
// chooser keeps its report.
TEST_F(Typing, TheBarTurnsTheFormsPages) {
    auto order = open("訂單(報價)作業");
    order.as<Form>().activateWindow();
    auto& pages = order.get<Pages>("PgCtl");
    for (const char* control : {"CBQRD", "btnQy"}) {
        SCOPED_TRACE(control);
        order.enter({{"CBQRD", "訂單(報價單)"}}).focus(control);
        pressKey(Qt::Key_PageDown, Qt::ControlModifier);
        EXPECT_EQ(pages.currentIndex(), 1);
        pressKey(Qt::Key_PageUp, Qt::ControlModifier);
        EXPECT_EQ(pages.currentIndex(), 0);
        EXPECT_EQ(order.get<Combo>("CBQRD").text(), "訂單(報價單)");
    }
}

// From a saved order the clerk reaches its hand-over page by keys alone: F6 leaves the lines grid, with
// what was typed in its cell taken in, Tab goes on to the page control below, Ctrl+PgDn turns its pages,
// and Enter presses 轉出貨單.
TEST_F(Typing, FromTheLinesTheKeysReachTheHandOverPage) {
    auto order =
        open("訂單(報價)作業").press("BtnAdd").enter({{"CUSTNO", "C1"}}).addLine({{"ITEMNO", "BOLT"}});
    order.press("BtnSav");
    order.as<Form>().activateWindow();
    auto& grid = order.get<Grid>("DBGDtl");
    auto& lower = order.get<Pages>("PgCtlMain");
    auto& handOver = order.get<Button>("btnSendToShip");
    const auto focused = [] { return QApplication::focusWidget(); };

    // Ctrl+PgDn is the grid's no more than any box's: from a cell being typed it turns the record's pages.
    order.focusCell("ORDQTY");
    typeKeys("4");
    pressKey(Qt::Key_PageDown, Qt::ControlModifier);
    EXPECT_EQ(order.get<Pages>("PgCtl").currentIndex(), 1);
    EXPECT_EQ(order.set("qDtl")["ORDQTY"].num(), 4);
    pressKey(Qt::Key_PageUp, Qt::ControlModifier);
    EXPECT_EQ(order.get<Pages>("PgCtl").currentIndex(), 0);
    order.press("BtnSav");

    order.focusCell("ORDQTY");
    typeKeys("5");
    pressKey(Qt::Key_F6);
    EXPECT_NE(focused(), &grid);
    EXPECT_EQ(order.set("qDtl")["ORDQTY"].num(), 5);
    EXPECT_EQ(order.set("qDtl").recordCount(), 1);
    order.focusCell("ORDQTY");
    pressKey(Qt::Key_F6, Qt::ShiftModifier);
    EXPECT_NE(focused(), &grid) << "Shift+F6 leaves backwards";
    order.focusCell("ORDQTY");
    pressKey(Qt::Key_F6);
    order.press("BtnSav");
    for (int step = 0; step < 10 && !lower.isAncestorOf(focused()); ++step)
        pressKey(Qt::Key_Tab);
    ASSERT_TRUE(lower.isAncestorOf(focused())) << describe(focused()).toStdString();
    for (int step = 0; step < lower.count() && !handOver.isVisible(); ++step)
        pressKey(Qt::Key_PageDown, Qt::ControlModifier);
    ASSERT_TRUE(handOver.isVisible());
    for (int step = 0; step < 10 && focused() != &handOver; ++step)
        pressKey(Qt::Key_Tab, Qt::ShiftModifier);
    ASSERT_EQ(focused(), &handOver);
    pressKey(Qt::Key_Return);
    FormDriver shipment = form("FPkItShip");
    EXPECT_EQ(shipment.rows("qDtl", "ITEMNO,SHIPQTY"), QStringList("BOLT|5"));
    cancel(shipment);
}

} // namespace
} // namespace zumis::test
