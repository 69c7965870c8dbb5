/*
 * Works the report designer and the preview window the way a clerk would, with mouse, keys,
 * actions and dialogs. Designer tests start with design, whose callbacks copy the format into
 * saved, and then judge that copy. Preview tests lay out a document first and look at page
 * numbers, exported files and messages. Answers to dialogs are queued in boxes before the action
 * that opens them, because a modal dialog holds up the test until it is answered.
 */
#include "platform/core/program_folder.h"
#include "platform/report/designer/designer.h"
#include "platform/report/preview.h"
#include "tests/platform/report/report_fixture.h"
#include "tests/support/boxes.h"
#include "tests/support/designer_driver.h"
#include "tests/support/form_driver.h"
#include "tests/support/outside_tools.h"

#include <QFileInfo>
#include <QLabel>
#include <QPrinterInfo>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>

namespace zumis::test {
namespace {

class ReportWindows : public ReportFixture {
protected:
    DesignerDriver design(const QByteArray& body) {
        // Serves as both callbacks of the host, so previewing fills saved just as saving does.
        const auto save = [this](const report::Format& format) { saved = format; };
        designer.emplace(report::readFormat("ZuMisReport 1\n" + body), environment,
                         report::Designer::Host{"出貨單", save, save}, nullptr);
        designer->show();
        return DesignerDriver(*designer);
    }

    /// The items of the design as it stands, a line each.
    QStringList items() {
        // Triggering the preview makes the designer hand over its current design. This overwrites
        // saved, so a test that wants to know whether anything was saved must not call items
        // first.
        child<QAction>(*designer, "preview").trigger();
        QStringList all;
        for (size_t band = 0; band < saved.bands.size(); ++band)
            for (const auto& item : saved.bands[band].items)
                all << QString("%1: %2,%3 %4x%5 %6")
                           .arg(band)
                           .arg(item.rect.x())
                           .arg(item.rect.y())
                           .arg(item.rect.width())
                           .arg(item.rect.height())
                           .arg(item.text);
        return all;
    }

    Boxes boxes;
    report::Format saved;
    // Declared after saved, and so destroyed before it, because its callbacks write there.
    std::optional<report::Designer> designer;
};

using testing::ElementsAre;

TEST_F(ReportWindows, ItemsAreMovedSizedAlignedAndCopiedAndEachStepIsUndone) {
    auto clerk = design("title 20\ntext 10 2 20 6 \"a\"\ntext 50 10 30 6 \"b\"\nsummary 10");
    const QStringList original = items();

    // Points are band, x and y. The first drag moves "a" by 5.2 and 1, which lands on whole units
    // at 15,3. The second takes its right edge, now at 35, out to 40, so the width becomes 25.
    clerk.drag({0, 15, 5}, {0, 20.2, 6}).drag({0, 35, 6}, {0, 40, 6});
    // Two presses of Right move "a" from 15 to 17; Down with Shift makes it 7 high instead of
    // moving it.
    clerk.key(Qt::Key_Right).key(Qt::Key_Right).key(Qt::Key_Down, Qt::ShiftModifier);
    EXPECT_THAT(items(), ElementsAre("0: 17,3 25x7 a", "0: 50,10 30x6 b"));

    // The drag starts on empty paper and draws a frame over both items; arranging them then brings
    // "b" to x 17, in line with "a".
    clerk.drag({0, 100, 1}, {0, 5, 18}).choose("arrange0");
    // The click on empty paper drops the selection, so that "b" moves alone. It is held 3 below
    // its top and released at 4 in the next band, which puts it at y 1.
    clerk.click({0, 120, 5}).drag({0, 44, 13}, {1, 44, 4});
    // The copy lands 2 to the right and 2 below its source, at 19,3.
    clerk.key(Qt::Key_C, Qt::ControlModifier).key(Qt::Key_V, Qt::ControlModifier);
    clerk.click({0, 25, 5}).key(Qt::Key_Delete);
    EXPECT_THAT(items(), ElementsAre("1: 17,1 30x6 b", "1: 19,3 30x6 b"));

    // Nine changes were made and eight undos have to bring back the start, so at least two of the
    // changes must share a step.
    for (int step = 0; step < 8; ++step)
        clerk.choose("undo");
    EXPECT_EQ(items(), original);
    clerk.choose("redo").drag({1, 100, 10.5}, {1, 100, 25});
    // After one redo just the first move is back. This call also refreshes saved, which the next
    // check reads, so the two must stay in this order.
    EXPECT_EQ(items().first(), "0: 15,3 20x6 a");
    EXPECT_EQ(saved.bands[1].height, 25);
}

TEST_F(ReportWindows, BandsAndFieldsMakeAGroupedList) {
    lines.setRows({{"A", "a1", 1}, {"A", "a2", 2}, {"B", "b1", 1000}});
    auto clerk = design("");
    savePicture(*designer, "designer-empty");
    // The same field gives a different item in each kind of band: its value in the detail, its sum
    // in the group footer and its title in the column header.
    clerk.choose("detail").dropField("lines", "品名", {0, 0, 2}).dropField("lines", "金額", {0, 60, 2});
    clerk.choose("groupfooter");
    child<QLineEdit>(*designer, "groupBy").setText("CUSTNO");
    savePicture(*designer, "designer-band");
    clerk.dropField("lines", "金額", {1, 60, 2});
    child<QComboBox>(*designer, "mask").setCurrentText("#,##0.00");
    // The column header goes in above the detail and becomes band 0, so the drop names band 0
    // again.
    clerk.choose("columnheader").dropField("lines", "金額", {0, 60, 2});
    boxes.operate([](QDialog& dialog) {
        child<QComboBox>(dialog, "paper").setCurrentText("A5");
        savePicture(dialog, "designer-page");
        dialog.accept();
    });
    clerk.choose("pageSetup").choose("save");

    EXPECT_EQ(saved.page.paper, QSizeF(148, 210));
    // Group A closes with 1 + 2 = 3.00. The mask was set on the footer's item alone, so the detail
    // rows keep their plain figures.
    EXPECT_EQ(report::layOut(saved, environment).pages[0].text(),
              "金額\na1\t1\na2\t2\n3.00\nb1\t1,000\n1,000.00\n");
}

TEST_F(ReportWindows, AFaultyDesignIsNotSavedAndChangesAreNotLostUnasked) {
    auto clerk = design(
        "heading \"出貨單\" letterhead\ntable lines\ncolumn \"品名\" ITEM\ncolumn \"金額\" 30 AMT sum\ntotal\nfooter");
    clerk.click({2, 170, 3});
    // The brace is left open, which makes the design unreadable and the save fail.
    child<QPlainTextEdit>(*designer, "text").setPlainText("{AMT *");
    savePicture(*designer, "designer");
    // Answers are listed in the order the questions come: the complaint from saving, then from
    // closing no to saving and no to discarding, which keeps the window open.
    boxes.expect("缺少「}」").no("要存檔嗎").no("放棄");
    clerk.choose("save").choose("close");
    EXPECT_TRUE(designer->isVisible());

    boxes.no("要存檔嗎").yes("放棄");
    designer->close();
    EXPECT_FALSE(designer->isVisible());
    // The save callback has not run, so saved is still the empty format it began as.
    EXPECT_TRUE(saved.bands.empty());
}

TEST_F(ReportWindows, ThePreviewPagesAndExportsUnderTheExportRight) {
    fillLines(100);
    const QTemporaryDir folder;
    bool mayExport = false;
    report::Preview preview(
        {.document = run(
             "heading \"銷貨明細表\"\ntable lines\ncolumn \"品名\" ITEM\ncolumn \"金額\" 30 AMT sum\ntotal\nfooter"),
         .beforeExport = [&] { mayExport ? void() : silentAbort(); }},
        nullptr);
    preview.show();
    savePicture(preview, "preview");
    const auto choose = [&](const char* action) { child<QAction>(preview, action).trigger(); };
    QScrollBar& scroll =
        *preview.findChild<QAbstractScrollArea*>(QString(), Qt::FindDirectChildrenOnly)->verticalScrollBar();
    choose("last");
    EXPECT_EQ(child<QSpinBox>(preview, "page").value(), 3);
    // Scrolling by hand has to carry the page number along: halfway down three pages is page 2.
    scroll.setValue(scroll.value() / 2);
    EXPECT_EQ(child<QSpinBox>(preview, "page").value(), 2);

    // No file name is queued yet, so the refusal has to come before the file dialog.
    choose("xlsx");
    mayExport = true;
    // The first name has no extension and must gain .xlsx. The second points into a folder that
    // does not exist, and the complaint has to name the file.
    boxes.choose(folder.filePath("list")).choose(folder.filePath("no/such/folder.pdf")).expect("folder.pdf");
    choose("xlsx");
    choose("pdf");
    // A hundred rows of 1.1 add up to 110.
    EXPECT_TRUE(sheetAsShown(folder.filePath("list.xlsx")).contains("合計|110"));

    // Tried only where no printer is installed, since the message expected here is the one for
    // that case.
    if (QPrinterInfo::availablePrinterNames().isEmpty()) {
        boxes.expect("沒有安裝印表機");
        choose("print");
    }
}

// Both exports propose the report's title in the documents folder, and the preview says where each went.
TEST_F(ReportWindows, ThePreviewsExportsLandInTheDocumentsFolder) {
    fillLines(3);
    report::Document document = run("table lines\ncolumn \"品名\" ITEM");
    // The format has no heading, so the title that the file name is taken from is set by hand.
    document.title = "銷貨明細表";
    report::Preview preview({.document = document}, nullptr);
    preview.show();
    const QLabel& saved = child<QLabel>(preview, "saved");
    for (const QString kind : {"pdf", "xlsx"}) {
        const QString file = documentsFolder() + "銷貨明細表." + kind;
        boxes.choose(Boxes::proposal);
        child<QAction>(preview, kind).trigger();
        EXPECT_TRUE(QFileInfo::exists(file)) << file.toStdString();
        EXPECT_TRUE(saved.isVisible());
        EXPECT_EQ(saved.text(), "已存到 " + file);
    }
    savePicture(preview, "preview-saved");
}

// With no printer and no mouse, the clerk still reaches 另存 PDF… by Tab and presses it with Space.
TEST_F(ReportWindows, ThePreviewsButtonsAreReachedByTab) {
    fillLines(3);
    const QTemporaryDir folder;
    report::Preview preview({.document = run("heading \"銷貨明細表\"\ntable lines\ncolumn \"品名\" ITEM")},
                            nullptr);
    preview.show();
    // Without an active window there is no focus widget to send the Tab key to.
    QApplication::setActiveWindow(&preview);
    QWidget* pdf = nullptr;
    // The limit ends the search if the button cannot be reached; the assertion below then fails.
    for (int tabs = 0; tabs < 20 && !pdf; ++tabs) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        if (auto* button = qobject_cast<QToolButton*>(QApplication::focusWidget());
            button && button->defaultAction() && button->defaultAction()->objectName() == "pdf")
            pdf = button;
    }
    ASSERT_NE(pdf, nullptr);
    boxes.choose(folder.filePath("list"));
    QTest::keyClick(pdf, Qt::Key_Space);
    EXPECT_TRUE(QFileInfo::exists(folder.filePath("list.pdf")));
}

} // namespace
} // namespace zumis::test
