/*
 * Lays out small formats over a handful of rows and compares page texts, totals, element positions
 * and the cursors left behind. The class fills the lines table before each test, and tests that
 * need other data replace those rows before they run a format. Most expectations are whole pages
 * as pagesOf flattens them, so a row that moves to another page shows up as well as a wrong
 * figure.
 */
#include "tests/platform/report/report_fixture.h"

#include <ctime>

namespace zumis::test {
namespace {

using testing::ElementsAre;

class ReportLayout : public ReportFixture {
protected:
    ReportLayout() {
        // Customer A sums to 6 and B to 30, 36 together; the expected totals in the tests that
        // keep these rows rest on this.
        lines.setRows({{"A", "a1", 1}, {"A", "a2", 2}, {"A", "a3", 3}, {"B", "b1", 10}, {"B", "b2", 20}});
    }
};

// The page is 31 high; its header takes 5 and its footer 10, which leaves room for three rows of
// 5. Page 1 holds A's group header, a1 and a2, and page 2 repeats the group header above a3.
TEST_F(ReportLayout, GroupsAndPagesEachHaveTheirOwnTotals) {
    // The scope of a total depends on its band. In the page footer, sum covers that page's rows:
    // 3, 3, 30 and 0. In the page header, running covers the rows before the page: 0, 3, 6 and 36.
    // The last page has no detail row, so its footer still names b2.
    EXPECT_THAT(pagesOf(R"(page 100x31 margins=0
        pageheader
          row h=5 "{page}/{pages} from {running(AMT)} of {sum(AMT)}"
        groupheader lines by=CUSTNO repeat
          row h=5 "{CUSTNO} has {count()}"
        detail lines
          row h=5 "{row} {ITEM} {running(AMT)}"
        groupfooter lines by=CUSTNO
          row h=5 "{CUSTNO} = {sum(AMT)}"
        summary
          row h=5 "max {max(AMT)}"
        pagefooter
          row h=10 "{ITEM} page {sum(AMT)}{if(page < pages, ' more')}")"),
                ElementsAre("1/4 from 0 of 36 / A has 3 / 1 a1 1 / 2 a2 3 / a2 page 3 more",
                            "2/4 from 3 of 36 / A has 3 / 3 a3 6 / A = 6 / a3 page 3 more",
                            "3/4 from 6 of 36 / B has 2 / 4 b1 10 / 5 b2 30 / b2 page 30 more",
                            "4/4 from 36 of 36 / B has 2 / B = 30 / max 20 / b2 page 0"));
}

TEST_F(ReportLayout, DetailsFollowTheirMasterAndEverySetIsPutBack) {
    auto& customers = form.add<MemTable>("customers").define({{"NO"}});
    customers.setRows({{"A"}, {"hidden"}, {"B"}, {"C"}});
    customers.setFilter("NO <> 'hidden'");
    // Moving the master refilters the lines, so the rows a subdetail finds depend on the layout
    // really scrolling customers.
    customers.afterScroll = [&] { lines.setFilter("CUSTNO = '" + customers["NO"].text() + "'"); };
    // With the hidden row filtered out, position 1 is B, and the last of B's lines is b2. These
    // are the positions both runs below have to restore.
    customers.goTo(1);
    lines.last();

    // The last quote is left open on purpose: the first run closes it at once, the second adds a
    // failing expression before closing it. The where clause drops a2, so A owes 1 + 3 = 4, and
    // the summary gives 4 + 30 = 34.
    const QString statements = R"(pageheader
          row "{NO} {page}/{pages}"
        detail customers resetpage
          row "owes {sum(AMT)} in {count(lines)}"
        subdetail lines where="AMT <> 2"
          row "{ITEM}"
        summary
          row "{sum(AMT)})";
    EXPECT_THAT(pagesOf(statements + '"'),
                ElementsAre("A 1/1 / owes 4 in 2 / a1 / a3", "B 1/1 / owes 30 in 2 / b1 / b2",
                            "C 1/1 / owes 0 in 0 / 34"));
    EXPECT_EQ(lines["ITEM"].text(), "b2");

    // A layout that ends in an Error has to put the cursors back too.
    EXPECT_THROW(run(statements + "{number(NO)}\""), Error);
    EXPECT_EQ(customers["NO"].text(), "B");
    EXPECT_EQ(lines["ITEM"].text(), "b2");
}

TEST_F(ReportLayout, APageBreakLosesAndRepeatsNothing) {
    // Texts of every length, up to several pages long.
    std::vector<Values> rows;
    QStringList words;
    for (const int length : {1, 9, 40, 3, 700, 2, 150, 160, 1, 33}) {
        QStringList own;
        // Numbering runs on across the rows, so each word is unique and a lost, repeated or
        // misplaced one breaks the comparison below.
        while (own.size() < length)
            own << QString("w%1").arg(words.size() + own.size());
        words += own;
        rows.push_back({"C", own.join(' '), 0.0001_c});
    }
    lines.setRows(rows);
    for (const QString kind : {"text", "rich"}) {
        const auto document = run("page 60x70 margins=5\ntable lines\ncolumn \"名\" ITEM " + kind +
                                  "\ncolumn \"額\" 15 AMT sum\ntotal");
        QString text;
        for (const report::Page& page : document.pages) {
            EXPECT_TRUE(page.text().startsWith("名\t額\n"));
            text += page.text();
            // A page 70 high with margins of 5 ends at 65; the 0.1 allows for rounding.
            for (const report::Element& element : page.elements)
                EXPECT_LE(element.rect.bottom(), 65.1);
        }
        // Keeping just the pieces with a "w" strips the headings and amounts that stand between
        // the words.
        EXPECT_EQ(text.simplified().split(' ').filter("w"), words);
        // Ten rows, ten amounts: a row that runs over several pages must print its amount once.
        EXPECT_EQ(text.count("0.0001"), 10);
        EXPECT_TRUE(text.endsWith("合計\t0.001\n"));
    }
}

TEST_F(ReportLayout, LabelsFillRowsOrColumns) {
    // Two columns of two labels 10 high fill a page 20 high, so the fifth label starts a second
    // page. Page text reads across, which is why filling downwards shows as "a1 a3 / a2 b1".
    const QString labels = "page 100x20 margins=0 columns=2 %1\ndetail lines 10\nrow \"{ITEM}\"";
    EXPECT_THAT(pagesOf(labels.arg("")), ElementsAre("a1 a2 / a3 b1", "b2"));
    EXPECT_THAT(pagesOf(labels.arg("down")), ElementsAre("a1 a3 / a2 b1", "b2"));
}

TEST_F(ReportLayout, BlankRowsKeepTheirFramesAndCountForNothing) {
    const auto document = run(R"x(table lines blank="CUSTNO = 'A'" pad="8 - rows(lines)"
        column "名" ITEM
        column "額" AMT sum
        total)x");
    EXPECT_EQ(document.pages[0].text(), "名\t額\nb1\t10\nb2\t20\n合計\t30\n");
    // Two columns give two elements each for the heading, eight body rows and the total, 20 in
    // all, though only b1 and b2 print text.
    EXPECT_EQ(document.pages[0].elements.size(), 2 * (1 + 8 + 1));
}

TEST_F(ReportLayout, AFigureIsNeverCut) {
    lines.setRows({{"A", QString(40, u'長'), 123456789012.25_c}});
    // Both cells are 10 wide. Text may be shortened with an ellipsis, but a figure with digits
    // missing would read as another amount, so it prints whole.
    EXPECT_THAT(pagesOf("detail lines\nrow \"{ITEM}\" 10 \"{AMT}\" 10 grow"),
                ElementsAre("長長長… 123,456,789,012.25"));
}

TEST_F(ReportLayout, ALongLedgerCostsNoMorePerPage) {
    const auto perPage = [&](int rows) {
        fillLines(rows);
        double best = 1e18;
        // The fastest of three runs counts, since other load on the machine can only slow a run
        // down.
        for (int attempt = 0; attempt < 3; ++attempt) {
            const std::clock_t start = std::clock();
            const auto document = run(R"(heading "分類帳"
                table lines
                  column "摘要" ITEM
                  column "金額" 30 AMT sum
                  column "餘額" 30 "{running(AMT)}"
                  group CUSTNO "{CUSTNO}" total="小計"
                  total
                footer)");
            best = std::min(best, double(std::clock() - start) / double(document.pages.size()));
        }
        RecordProperty(QString("microsecondsPerPageOf%1Rows").arg(rows).toStdString(),
                       int(best * 1e6 / CLOCKS_PER_SEC));
        return best;
    };
    // Ten times the rows may cost at most 2.5 times as much per page. Going through the whole
    // table again for each page would push the ratio towards ten.
    EXPECT_LT(perPage(8000), 2.5 * perPage(800));
}

} // namespace
} // namespace zumis::test
