/*
 * Puts report formats, written as text, through the reader, the writer and the layout engine. One
 * long sample is read, written and read again, and also serves as raw material for random damage.
 * Short bodies go through the fixture's run or pagesOf and are judged by the text they print or by
 * the words of the Error they raise.
 */
#include "tests/platform/report/report_fixture.h"

#include <QRandomGenerator>

namespace zumis::test {
namespace {

using ReportFormat = ReportFixture;

const QByteArray everything = R"x(ZuMisReport 1
# A comment.
page 241x140 margins=10,6
font "AR PL UMing TW" 10
use lines
open MtRePort
heading "對帳單" letterhead
  row bold "a \"quoted\" {CUSTNO}" "two\nlines" 40 right "{CUSTNO}" 30 barcode type=code39 caption
table lines pad="4 - rows(lines)" where="AMT <> 0"
  column "序" row
  column "品名" ITEM color=#c00000 border=lb
  column "金額" AMT mask=#,##0.00 sum
  group CUSTNO "{CUSTNO}" total="小計" newpage
  total
summary bottom
  rich 0 0 50 5 "<b>{ITEM}</b>" grow
  line 0 6 50 0 dashed pen=0.4
  signatures "主管" "經辦" "客戶"
footer "note"
)x";

TEST_F(ReportFormat, ReadsBackAsWritten) {
    const report::Format format = report::readFormat(everything);
    // Compares the two parsed formats and not their texts, so the writer is free to space or order
    // its output differently.
    EXPECT_TRUE(report::readFormat(report::writeFormat(format)) == format);
}

TEST_F(ReportFormat, Expressions) {
    lines.setRows({{"C1", "六角螺絲", 1234.5_c}});
    // With AMT at 1234.5, round gives 1,235 and int gives 1234. A division by zero prints as
    // nothing, {{ stands for a plain brace, and a bar or brace inside quotes does not end the
    // expression. The fixture's clock stands at 2024-04-02, so rocyear gives 2024 - 1911 = 113.
    const std::pair<const char*, const char*> cases[] = {
        {"{1 + 2 * 3} {(1 + 2) * -3} {7 % 4} {10 / 4}", "7 -9 3 2.5"},
        {"{AMT} {AMT|0.00} {round(AMT)} {int(AMT)} {202403 + 1}", "1,234.5 1234.50 1,235 1234 202404"},
        {"[{AMT / 0}] [{0|#,###}] {{x}", "[] [] {x}"},
        {"{if(AMT > 1000 and not CUSTNO = 'C2', 'a|b}', 1 / 'x')}", "a|b}"},
        {"{left(ITEM, 2) + '-' + mid(ITEM, 3, 1) + right(lines.custno, 1)}", "六角-螺1"},
        {"{rocyear(gtnow)}年{gtnow|mm}月 {gtnow + 30}", "113年04月 2024/05/02"},
    };
    for (const auto& [text, printed] : cases)
        EXPECT_EQ(pagesOf(QString("detail lines\nrow \"%1\"").arg(text)), QStringList{printed});
}

TEST_F(ReportFormat, FaultsAreNamed) {
    const std::pair<QString, const char*> cases[] = {
        {"detail nosuch 5", "資料集 nosuch"},
        {"detail lines\nrow \"{NOFIELD}\"", "欄位 NOFIELD"},
        {"title\nrow \"{lines.syscom}\"", "欄位 lines.syscom"},
        {"title\nrow \"x\" hook=Gone", "Gone"},
        {"title\nrow \"{1 +}\"", "不完整"},
        {"title\nrow \"{" + QString(500, '(') + "}\"", "層次太多"},
        {"title\n\ntext 0 0 9 9 blod", "第 4 行：無法辨識「blod」"},
        {"page A4 margins=200", "邊界太大"},
        {"subdetail lines of=lines", "所屬的明細"},
        {"open lines x=1\ndetail lines", "沒有參數 x"},
        {"pageheader 272\nsummary 10", "佔滿了整頁"},
    };
    for (const auto& [body, complaint] : cases)
        EXPECT_THAT([&] { run(body); }, testing::ThrowsMessage<Error>(testing::HasSubstr(complaint)));
    for (const QByteArray foreign : {"", "\x01\x0b-binary\xff\xfe", "ZuMisReport 2\n"})
        EXPECT_THROW(report::readFormat(foreign), Error);
}

TEST_F(ReportFormat, ADamagedOneRunsOrIsRefused) {
    fillLines(5);
    // The fixed seed lets a failing round be repeated.
    QRandomGenerator random(1);
    const QByteArray noise = "0123456789-.{}()\"'= \n";
    for (int i = 0; i < 600; ++i) {
        QByteArray text = everything;
        // Each change takes out 0 to 2 bytes and puts in 0 to 3 copies of one noise byte. It works
        // on bytes, so it can also split a Chinese character.
        for (int changes = 0; changes < 2; ++changes)
            text.replace(random.bounded(text.size()), random.bounded(3),
                         QByteArray(random.bounded(4), noise[random.bounded(noise.size())]));
        // Either outcome is accepted, a layout or an Error; a crash or an exception of another
        // type still fails the test.
        try {
            report::layOut(report::readFormat(text), environment);
        } catch (const Error&) {
        }
    }
}

} // namespace
} // namespace zumis::test
