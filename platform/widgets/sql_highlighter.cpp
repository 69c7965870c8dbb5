/*
 * Colours SQL line by line with one regular expression, whose groups tell comments (1) and
 * literals (2) from key words (neither). The state kept for each line carries an open comment on
 * to the next.
 */
#include "platform/widgets/sql_highlighter.h"

#include <QPlainTextEdit>
#include <QRegularExpression>
#include <QSyntaxHighlighter>

namespace zumis {
namespace {

class SqlHighlighter : public QSyntaxHighlighter {
public:
    using QSyntaxHighlighter::QSyntaxHighlighter;

private:
    // Qt reports -1 as the state before the first line, so a document starts in code.
    enum State { InCode = -1, InComment = 1 };

    void highlightBlock(const QString& line) override {
        static const QRegularExpression token(
            R"((--.*|/\*.*?(?:\*/|$))|('[^']*'?|\b\d+(?:\.\d+)?\b)|\b(?:)"
            "add|all|alter|and|as|asc|begin|between|block|by|case|cast|commit|containing|create|delete|desc|"
            "distinct|drop|else|end|execute|exists|first|from|group|having|in|index|inner|insert|into|is|"
            R"(join|left|like|not|null|on|or|order|rollback|select|set|table|then|union|update|values|when|)"
            R"(where|with|work)\b)",
            QRegularExpression::CaseInsensitiveOption);
        const QColor comment(0x6a, 0x73, 0x7d), literal(0xa3, 0x15, 0x15), keyword(0x00, 0x45, 0xc0);

        // A comment that is still open is read as if it began on this line.
        const QString opener = previousBlockState() == InComment ? "/* " : "";
        setCurrentBlockState(InCode);
        for (auto matches = token.globalMatch(opener + line); matches.hasNext();) {
            const auto match = matches.next();
            const qsizetype start = std::max<qsizetype>(match.capturedStart() - opener.size(), 0);
            const QColor color = match.hasCaptured(1) ? comment : match.hasCaptured(2) ? literal : keyword;
            setFormat(start, match.capturedEnd() - opener.size() - start, color);
            if (match.captured(1).startsWith("/*") && !match.captured(1).endsWith("*/"))
                setCurrentBlockState(InComment);
        }
    }
};

} // namespace

void highlightSql(QPlainTextEdit& editor) {
    QFont font = editor.font();
    font.setFamilies({"Noto Sans Mono CJK TC", "Consolas", "monospace"});
    editor.setFont(font);
    // The document is the highlighter's parent and deletes it.
    new SqlHighlighter(editor.document());
}

} // namespace zumis
