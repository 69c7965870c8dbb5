/*
 * Finds parameters, clauses and statement ends by searching a masked copy of the SQL and cutting
 * the original. In the copy, comments are blank and quoted parts are filled in, so a colon,
 * keyword or semicolon inside them is not found. Both texts have the same length, so a position in
 * one is valid in the other; a change to the masking must keep that.
 */
#include "platform/db/sql_text.h"

#include <QRegularExpression>

namespace zumis::db {
namespace {

bool isWordCharacter(QChar c) {
    return c.isLetterOrNumber() || c == u'_' || c == u'$';
}

/// The text with its comments blanked out and the insides of its quotes filled with "~", offsets unchanged.
QString codeOnly(const QString& sql) {
    QString code = sql;
    for (qsizetype i = 0; i < sql.size();) {
        const auto endOf = [&](QStringView closer, qsizetype from) {
            const qsizetype at = sql.indexOf(closer, from);
            return at < 0 ? sql.size() : at + closer.size();
        };
        const QStringView rest = QStringView(sql).mid(i);
        const bool quote = rest[0] == u'\'' || rest[0] == u'"';
        // A doubled quote needs no case of its own: 'it''s' is masked as two strings side by side.
        // An unclosed string or comment runs to the end of the text.
        const qsizetype end = quote                    ? endOf(rest.left(1), i + 1)
                              : rest.startsWith(u"--") ? endOf(u"\n", i)
                              : rest.startsWith(u"/*") ? endOf(u"*/", i + 2)
                                                       : i;
        std::fill(code.begin() + i, code.begin() + end, quote ? u'~' : u' ');
        i = std::max(end, i + 1);
    }
    return code;
}

/// Where the first of the keywords stands outside all parentheses, or the end of the text.
qsizetype findOutermost(const QString& code, const QRegularExpression& keywords, qsizetype from = 0) {
    // A keyword is outermost when as many parentheses have closed as opened before it. In "select
    // (select 1 from t where a = 1) from u where b = 2" the first "where" has one still open and
    // is passed over.
    for (auto matches = keywords.globalMatch(code, from); matches.hasNext();) {
        const qsizetype at = matches.next().capturedStart();
        const QStringView before = QStringView(code).left(at);
        if (before.count(u'(') == before.count(u')'))
            return at;
    }
    return code.size();
}

QRegularExpression keywords(const QString& alternatives) {
    // The look-around rejects parts of longer words, and also ":rows" and "t.rows", which are a
    // parameter and a column.
    return QRegularExpression(R"((?<![\w$:.])(?:)" + alternatives + R"()(?![\w$]))",
                              QRegularExpression::CaseInsensitiveOption);
}

QString replaceClause(const QString& select, const QRegularExpression& own, const QRegularExpression& later,
                      const QString& clause) {
    const QString code = codeOnly(select);
    const qsizetype found = findOutermost(code, own);
    // If the select has no such clause, the new one goes before the first later clause, as a
    // "where" before "order by". Otherwise everything from the old clause up to the next later one
    // is replaced.
    const qsizetype end = findOutermost(code, later, found < code.size() ? found : 0);
    return select.left(std::min(found, end)) + u'\n' + clause + u'\n' + select.mid(end);
}

/// In PSQL a colon marks a variable, so parameters end where the body begins.
qsizetype endOfParameters(const QString& code) {
    // A definition has no parameters at all. An EXECUTE BLOCK can have them in its heading, up to
    // the outermost "as"; one within parentheses does not count.
    static const QRegularExpression definition = keywords(R"(^\s*(?:create|alter|recreate))");
    static const QRegularExpression block = keywords(R"(^\s*execute\s+block)");
    static const QRegularExpression body = keywords("as");
    if (definition.match(code).hasMatch())
        return 0;
    return block.match(code).hasMatch() ? findOutermost(code, body) : code.size();
}

} // namespace

// Doubles the quotes, so O'Neil becomes 'O''Neil', and drops NUL characters.
QString quoted(const QString& text) {
    return u'\'' + QString(text).remove(QChar(0)).replace(u'\'', "''") + u'\'';
}

QString literal(const Value& value) {
    return value.isNull() ? "null" : value.isNumeric() ? value.text() : quoted(value.text());
}

// Pieces are the text around the parameters, one more than there are occurrences, which joined
// relies on. "a = :x and b = ? and c = :X" gives the names X and ?1, the occurrences 0, 1, 0 and
// four pieces, the last one empty. A colon with no name after it stays in the text.
ParameterisedSql::ParameterisedSql(const QString& sql) {
    const QString code = codeOnly(sql);
    const qsizetype limit = endOfParameters(code);
    qsizetype pieceStart = 0;
    for (qsizetype i = 0; i < limit; ++i) {
        qsizetype end = i + 1;
        while (code[i] == u':' && end < limit && isWordCharacter(code[end]))
            ++end;
        if (end == i + 1 && code[i] != u'?')
            continue;
        const QString name =
            code[i] == u'?' ? "?" + QString::number(names.size()) : code.mid(i + 1, end - i - 1).toUpper();
        if (!names.contains(name))
            names << name;
        occurrences << static_cast<int>(names.indexOf(name));
        pieces << sql.mid(pieceStart, i - pieceStart);
        pieceStart = end;
    }
    pieces << sql.mid(pieceStart);
}

QString ParameterisedSql::joined(const std::function<QString(int)>& placeholder) const {
    QString sql = pieces.first();
    for (int n = 0; n < occurrences.size(); ++n)
        sql += placeholder(n) + pieces[n + 1];
    return sql;
}

QString withWhere(const QString& select, const QString& clause) {
    static const QRegularExpression own = keywords("where");
    static const QRegularExpression later = keywords(R"(group\s+by|having|plan|union|order\s+by|rows)");
    return replaceClause(select, own, later, clause);
}

QString withOrder(const QString& select, const QString& columns) {
    static const QRegularExpression own = keywords(R"(order\s+by)");
    static const QRegularExpression later = keywords("rows");
    return replaceClause(select, own, later, columns.isEmpty() ? QString() : "order by " + columns);
}

QStringList splitScript(const QString& script) {
    static const QRegularExpression setTerm(R"(^set\s+term\s+(\S+)$)",
                                            QRegularExpression::CaseInsensitiveOption);
    const QString code = codeOnly(script);
    QStringList statements;
    QString terminator = ";";
    for (qsizetype start = 0; start < code.size();) {
        if (code[start].isSpace()) {
            ++start;
            continue;
        }
        const qsizetype found = code.indexOf(terminator, start);
        const qsizetype length = (found < 0 ? code.size() : found) - start;
        const QString statement = script.mid(start, length).trimmed();
        start += length + terminator.size();
        // The change is itself ended by the old terminator: "set term ^ ;" switches to ^, and a
        // later "set term ; ^" brings the semicolon back. It is not passed on as a statement.
        if (const auto change = setTerm.match(statement); change.hasMatch())
            terminator = change.captured(1);
        else if (!statement.isEmpty())
            statements << statement;
    }
    return statements;
}

QString firstWord(const QString& sql) {
    const QString code = codeOnly(sql).trimmed();
    return code.left(std::find_if_not(code.begin(), code.end(), isWordCharacter) - code.begin()).toUpper();
}

} // namespace zumis::db
