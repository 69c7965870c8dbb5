/*
 * Turns the text of an expression into a tree of Expression nodes, and splits a template into
 * fixed texts and such trees. The Parser cuts its text into tokens when it is built; parse() then
 * descends through binary(), one level of precedence at a time, to unary(), named() and
 * function(), which share the position next_. Operators and functions become calls by lower-case
 * name, while fields and page variables become leaves. Text that does not fit the grammar ends in
 * fail(), which throws an Error quoting it.
 */
#include "platform/core/errors.h"
#include "platform/report/expression.h"

#include <QRegularExpression>

namespace zumis::report {
namespace {

using Kind = Expression::Kind;

// These bound the depth of the recursion, here and when the expression is evaluated.
constexpr qsizetype longestExpression = 1000;
// Counted in unary(), which each parenthesis, minus sign and function argument enters anew:
// "((1))" reaches depth 3.
constexpr int deepestNesting = 40;

Expression call(const QString& name, std::vector<Expression> arguments) {
    return {.kind = Kind::Call, .name = name, .arguments = std::move(arguments)};
}

Expression literal(Value value) {
    return {.kind = Kind::Literal, .literal = std::move(value)};
}

class Parser {
public:
    explicit Parser(const QString& text) : text_(text) {
        if (text.size() > longestExpression)
            fail("太長");
        // The two-character operators must precede the single \S, or "<=" would fall into two
        // tokens. A string keeps its quotes here, so that 'or' is not taken for the operator.
        static const QRegularExpression token(R"('(?:[^']|'')*'|\d+(?:\.\d+)?|[\w$]+|<=|>=|<>|\S)",
                                              QRegularExpression::UseUnicodePropertiesOption);
        for (const auto& match : token.globalMatch(text))
            tokens_ << match.captured();
    }

    Expression parse() {
        Expression expression = binary(0);
        if (next_ < tokens_.size())
            fail("多出了「" + peek() + "」");
        return expression;
    }

private:
    [[noreturn]] void fail(const QString& why) const {
        throw Error("運算式「" + text_.left(60) + "」" + why);
    }
    // Past the end this is an empty string, which equals no token, so accept() and the loop in
    // binary() stop there by themselves.
    QString peek() const { return tokens_.value(next_); }
    bool accept(const QString& token) {
        const bool found = peek().compare(token, Qt::CaseInsensitive) == 0;
        next_ += found;
        return found;
    }
    void expect(const QString& token) {
        if (!accept(token))
            fail("缺少「" + token + "」");
    }
    QString takeName() {
        const QString name = peek();
        if (name.isEmpty() || !(name[0].isLetter() || name[0] == u'_'))
            fail(name.isEmpty() ? "不完整" : "中的「" + name + "」無法辨識");
        ++next_;
        return name;
    }

    // Levels run from the loosest, "or", to the tightest, "*"; each takes its operands from the
    // level above it, so "1+2*3" becomes +(1, *(2, 3)).
    Expression binary(qsizetype level) {
        static const QList<QStringList> levels{
            {"or"}, {"and"}, {"=", "<>", "<", "<=", ">", ">="}, {"+", "-"}, {"*", "/", "%"}};
        if (level == levels.size())
            return unary();
        // "not" stands just below "and" and takes a whole comparison: "not a = b" is not(a = b),
        // and "not a and b" is (not a) and b.
        if (levels[level].contains("=") && accept("not"))
            return call("not", {binary(level)});
        Expression left = binary(level + 1);
        // The tree grows to the left: "10-4-3" becomes -(-(10, 4), 3), which is 3 and not 9.
        while (levels[level].contains(peek(), Qt::CaseInsensitive)) {
            Expression both = call(tokens_[next_++].toLower(), {});
            both.arguments.push_back(std::move(left));
            both.arguments.push_back(binary(level + 1));
            left = std::move(both);
        }
        return left;
    }

    Expression unary() {
        const QScopedValueRollback nested(depth_, depth_ + 1);
        if (depth_ > deepestNesting)
            fail("的層次太多");
        // A minus sign becomes a subtraction from 0 and binds tighter than "*": "-2*3" is (0-2)*3.
        if (accept("-"))
            return call("-", {literal(0), unary()});
        if (accept("(")) {
            Expression inner = binary(0);
            expect(")");
            return inner;
        }
        const QString token = peek();
        // The size check keeps out a lone quote, left over from an unclosed string. For 'it''s'
        // the outer quotes go and the doubled one becomes single: it's.
        if (token.size() > 1 && token[0] == u'\'') {
            ++next_;
            return literal(token.mid(1).chopped(1).replace("''", "'"));
        }
        if (const auto number = Currency::parse(token)) {
            ++next_;
            return literal(token.contains('.') ? Value(*number) : Value(number->whole()));
        }
        return named(takeName());
    }

    Expression named(const QString& name) {
        if (accept("("))
            return function(name.toLower());
        if (accept("."))
            return {.kind = Kind::Field, .set = name, .name = takeName()};
        // Matched without regard to case, so a field called PAGE can only be reached with its set
        // in front, as in SET.PAGE.
        static const QHash<QString, Kind> variables{
            {"page", Kind::Page}, {"pages", Kind::Pages}, {"row", Kind::Row}};
        return {.kind = variables.value(name.toLower(), Kind::Field), .name = name};
    }

    Expression function(const QString& name) {
        Expression result = call(name, {});
        if (!accept(")")) {
            do
                result.arguments.push_back(binary(0));
            while (accept(","));
            expect(")");
        }
        const size_t count = result.arguments.size();
        if (QStringList{"sum", "running", "count", "avg", "min", "max"}.contains(name))
            return aggregate(std::move(result));
        // The argument was parsed as a field, but its name is that of a set: rows(ORDERS) counts
        // the rows of ORDERS.
        if (name == "rows" && count == 1 && result.arguments[0].kind == Kind::Field)
            return {.kind = Kind::RowCount, .set = result.arguments[0].name};
        const Function* known = findFunction(name);
        if (!known)
            fail("中的函數 " + name + " 不存在");
        if (count < known->fewest || count > known->most)
            fail("中函數 " + name + " 的引數個數不對");
        return result;
    }

    Expression aggregate(Expression result) {
        auto& arguments = result.arguments;
        // A span at the end is not an argument: sum(AMT, 'page') keeps AMT alone. It must go
        // before the count is checked; only count() may then have no argument.
        if (!arguments.empty() && QStringList{"page", "report"}.contains(arguments.back().literal.text())) {
            result.literal = arguments.back().literal;
            arguments.pop_back();
        }
        if (arguments.size() > 1 || (arguments.empty() && result.name != "count"))
            fail("中函數 " + result.name + " 的引數個數不對");
        // visit() starts with the node itself, so this must run while its kind is still Call; as
        // an Aggregate it would refuse itself.
        result.visit([&](const Expression& part) {
            if (part.kind == Kind::Aggregate || part.kind == Kind::Pages)
                fail("的合計之中不可再有合計或總頁數");
        });
        result.kind = Kind::Aggregate;
        return result;
    }

    QString text_;
    QStringList tokens_;
    qsizetype next_ = 0;
    int depth_ = 0;
};

/// The first of the wanted characters that is not within quotes.
qsizetype findOutsideQuotes(const QString& text, qsizetype from, QStringView wanted) {
    bool quoted = false;
    for (qsizetype at = from; at < text.size(); ++at) {
        // A doubled quote flips this twice, so the text after it still counts as quoted.
        quoted ^= text[at] == u'\'';
        if (!quoted && wanted.contains(text[at]))
            return at;
    }
    return -1;
}

} // namespace

Expression parseExpression(const QString& text) {
    return text.trimmed().isEmpty() ? Expression() : Parser(text).parse();
}

Template::Template(const QString& text) {
    QString fixed;
    const auto flush = [&] {
        // Empty texts are left out, so "{X}" gives exactly one piece.
        if (!fixed.isEmpty())
            pieces_.push_back({std::exchange(fixed, {})});
    };
    for (qsizetype at = 0; at < text.size(); ++at) {
        const bool doubled = QStringView(text).mid(at).startsWith(u"{{");
        if (text[at] != u'{' || doubled) {
            fixed += text[at];
            at += doubled;
            continue;
        }
        // In "{AMT|#,##0}" end is 4 and close is 10, giving the expression "AMT" and the mask
        // "#,##0". Without a mask both are the same brace. Quotes protect a brace in the
        // expression, but a mask ends at its first "}".
        const qsizetype end = findOutsideQuotes(text, at, u"|}");
        const qsizetype close = end < 0 ? end : text.indexOf(u'}', end);
        if (close < 0)
            throw Error("「" + text.left(60) + "」缺少「}」");
        flush();
        // Parser is used directly, not parseExpression(), so that empty braces raise an Error
        // instead of giving an empty expression.
        pieces_.push_back({.expression = Parser(text.mid(at + 1, end - at - 1)).parse(),
                           .mask = end < close ? text.mid(end + 1, close - end - 1) : QString()});
        at = close;
    }
    flush();
}

} // namespace zumis::report
