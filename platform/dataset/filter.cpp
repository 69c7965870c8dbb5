/*
 * Turns a condition into a function that tests one row. The parser splits the text into tokens and
 * uses them up from the front, one method for each level of precedence: or, and, not or
 * parentheses, comparison, operand. Each method returns a closure built from those of the level
 * below. Operands read their field at the time of the test, so a condition compiled once serves
 * for row after row.
 */
#include "platform/dataset/filter.h"

#include <QRegularExpression>

namespace zumis {
namespace {

using Test = std::function<bool()>;
using Operand = std::function<Value()>;

class Parser {
public:
    Parser(DataSet& set, const QString& condition) : set_(set), condition_(condition) {
        // In a quoted text, two quotes stand for one. A minus sign directly before a word belongs
        // to it, so "-5" is one token. The last choice takes any other character, so a stray one
        // fails the parse instead of being skipped.
        static const QRegularExpression token(R"('(?:[^']|'')*+'|-?[\w$.]+|<>|<=|>=|!=|\S)",
                                              QRegularExpression::UseUnicodePropertiesOption);
        for (auto matches = token.globalMatch(condition); matches.hasNext();)
            tokens_ << matches.next().captured();
    }

    Test parse() {
        Test test = alternatives();
        // Tokens left over, such as a second ")", make the condition faulty.
        expect(tokens_.isEmpty());
        return test;
    }

private:
    void expect(bool met) const {
        if (!met)
            throw Error("篩選條件錯誤: " + condition_);
    }

    bool take(const char* word) {
        if (tokens_.isEmpty() || tokens_.first().compare(word, Qt::CaseInsensitive) != 0)
            return false;
        tokens_.removeFirst();
        return true;
    }

    Test alternatives() {
        Test test = conjunction();
        // "a or b and c" means "a or (b and c)", as `conjunction` takes every "and" first. Each
        // turn wraps the test so far as the left side.
        while (take("or"))
            test = [left = test, right = conjunction()] { return left() || right(); };
        return test;
    }

    Test conjunction() {
        Test test = factor();
        while (take("and"))
            test = [left = test, right = factor()] { return left() && right(); };
        return test;
    }

    Test factor() {
        // Covers the next factor only: "not a = 1 and b = 2" negates just the first comparison.
        if (take("not"))
            return [test = factor()] { return !test(); };
        if (!take("("))
            return comparison();
        Test test = alternatives();
        expect(take(")"));
        return test;
    }

    Test comparison() {
        const Operand left = operand();
        if (take("is")) {
            const bool negated = take("not");
            expect(take("null"));
            return [=] { return left().isNull() != negated; };
        }
        // "not" is valid here only before "like"; the check further down refuses "x not = 1".
        const bool negated = take("not");
        if (take("like"))
            return [=, right = operand()] { return isLike(left().text(), right().text()) != negated; };
        expect(!negated && !tokens_.isEmpty());
        const QString sign = tokens_.takeFirst().replace("!=", "<>");
        expect(QStringList{"=", "<>", "<", "<=", ">", ">="}.contains(sign));
        return [=, right = operand()] {
            const int order = left().compare(right());
            // The sign is searched for the character of the outcome: 3 <= 5 looks for "<" in "<="
            // and holds, 5 <= 3 looks for ">" and fails.
            return sign.contains(order < 0 ? u'<' : order > 0 ? u'>' : u'=');
        };
    }

    Operand operand() {
        expect(!tokens_.isEmpty());
        const QString token = tokens_.takeFirst();
        if (token.size() >= 2 && token.startsWith(u'\''))
            return [text = token.mid(1, token.size() - 2).replace("''", "'")] { return text; };
        if (const auto number = Currency::parse(token))
            return [number] { return *number; };
        // The name is looked up while compiling, so an unknown field raises its error then. The
        // closure keeps a reference, and must not be used after the field is gone.
        return [&field = set_[token]] { return field.value(); };
    }

    DataSet& set_;
    QString condition_;
    QStringList tokens_;
};

} // namespace

std::function<bool()> compileFilter(DataSet& set, const QString& condition) {
    return Parser(set, condition).parse();
}

// Compares from left to right, with regard to case, and remembers only the last "%". On a mismatch
// that "%" covers one character more and the comparison resumes behind it: with "aab" and "%ab",
// "ab" fails at the first "a" and fits at the second.
bool isLike(QStringView text, QStringView pattern) {
    qsizetype inText = 0, inPattern = 0;
    qsizetype afterPercent = -1, percentCovers = 0;
    while (inText < text.size()) {
        const bool more = inPattern < pattern.size();
        if (more && pattern[inPattern] == u'%') {
            afterPercent = ++inPattern;
            percentCovers = inText;
        } else if (more && (pattern[inPattern] == u'_' || pattern[inPattern] == text[inText])) {
            // A character outside the basic plane takes two QChars, and "_" covers both.
            inText += pattern[inPattern++] == u'_' && text[inText].isHighSurrogate() ? 2 : 1;
        } else if (afterPercent >= 0) {
            inPattern = afterPercent;
            inText = ++percentCovers;
        } else {
            return false;
        }
    }
    // Once the text is used up, what is left of the pattern may consist of "%" only.
    return pattern.mid(inPattern).count(u'%') == pattern.size() - inPattern;
}

} // namespace zumis
