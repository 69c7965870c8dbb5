/*
 * Turns one help text from the database into the notice page on disk. Plain text is split into
 * lines and wrapped in a heading and rules, whereas text that already holds markup is written as
 * it stands.
 */
#include "shell/notices/notice_page.h"

#include "foundation/session.h"
#include "platform/io/files.h"

namespace zumis {
namespace {

QString framed(const QStringList& lines) {
    const QString rule = R"(<br><hr style="width: 100%; height: 2px;">)";
    QStringList page{R"(<div style="text-align: center; width: 600px;font-weight: bold; color: black;)"
                     R"(background-color: rgb(153, 255, 153);">)",
                     session().SYSCOM.toHtmlEscaped() + "公佈欄", rule};
    page << lines;
    return page.join("<BR>\r\n") + "<BR>\r\n" + rule + "</div>\r\n";
}

} // namespace

bool WriteNoticePage(const QString& formName, const QString& fileName) {
    const QString text =
        session().TRAutoCommit.scalar("select helptxt from jmishelp where formname = ?", {formName}).text();
    if (text.trimmed().size() <= 10)
        return false;
    QStringList lines = QString(text).remove(u'\r').split(u'\n');
    // A final line feed leaves an empty last piece, which would add a blank row to the framed
    // page.
    if (lines.last().isEmpty())
        lines.removeLast();
    writeWholeFile(fileName, (lines.first().contains(u'<') ? text : framed(lines)).toUtf8());
    return true;
}

} // namespace zumis
