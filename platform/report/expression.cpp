/*
 * Evaluates the expressions of a report and turns their values into text. Leaves are answered by
 * the Context, while calls go through the table in findFunction after their arguments have been
 * evaluated. Template::fill joins fixed text with such values, choosing between a mask, the
 * general format and the display text of the field. Blank operands and missing dates mostly give
 * blanks instead of errors, so that one odd row does not stop a report.
 */
#include "platform/report/expression.h"

#include "platform/core/number_format.h"
#include "platform/core/text.h"

namespace zumis::report {
namespace {

using Kind = Value::Kind;

bool isWhole(const Value& value) {
    return value.kind() == Kind::Integer;
}

/// Whole numbers stay whole, so that a period such as 202403 + 1 prints without a comma.
Value likeOperands(const Values& v, Currency result) {
    return isWhole(v[0]) && isWhole(v[1]) ? Value(result.whole()) : Value(result);
}

Value add(const Values& v) {
    // Text is tested first, so a date or number next to a text is joined to it as printed: "A" + 5
    // gives "A5".
    if (v[0].kind() == Kind::Text || v[1].kind() == Kind::Text)
        return printedText(v[0]) + printedText(v[1]);
    if (v[0].isDate())
        return v[0].date().addDays(v[1].integer());
    return likeOperands(v, v[0].num() + v[1].num());
}

// Two dates give the days between them, 10 March less 1 March being 9. A date less a number gives
// an earlier date.
Value subtract(const Values& v) {
    if (v[0].isDate())
        return v[1].isDate() ? Value(v[1].date().daysTo(v[0].date()))
                             : Value(v[0].date().addDays(-v[1].integer()));
    return likeOperands(v, v[0].num() - v[1].num());
}

Value multiply(const Values& v) {
    // An exchange rate may have more decimals than a Currency holds.
    if (v[0].kind() == Kind::Real || v[1].kind() == Kind::Real)
        return Currency::fromDouble(v[0].real() * v[1].real());
    return likeOperands(v, v[0].num() * v[1].num());
}

/// A share of nothing is left blank instead of failing the whole report.
Value divide(const Values& v) {
    return v[1].num() == 0 ? Value() : Value(v[0].num() / v[1].num());
}

Value remainder(const Values& v) {
    // The sign follows the left operand, so -7 % 3 is -1. Taking the divisor without its sign does
    // not alter a remainder, and it avoids the overflow of the lowest integer % -1.
    return v[1].integer() == 0 ? Value() : Value(v[0].integer() % std::abs(v[1].integer()));
}

bool isNoDate(const Value& value) {
    return value.isDate() && (value.date() == noDate || value.date() == zeroDate);
}

// Missing dates give a blank, not a number. The offset is added to the part, so rocyear turns 2024
// into 113.
Value datePart(const Value& value, int (QDate::*part)() const, int offset = 0) {
    return value.isEmpty() || isNoDate(value) ? Value() : Value((value.date().*part)() + offset);
}

qsizetype countOf(const Value& value) {
    // Negative counts become 0, and the upper limit of 1048576 keeps the result within range for
    // the string functions.
    return std::clamp<qint64>(value.integer(), 0, 1 << 20);
}

Value middle(const Values& v) {
    // Positions count from 1: mid("ABCDE", 2, 3) starts at index 1 and gives "BCD". A start of 0
    // is treated like 1, and without a length the rest of the text is taken.
    return v[0].text().mid(std::max<qsizetype>(countOf(v[1]) - 1, 0), v.size() > 2 ? countOf(v[2]) : -1);
}

Value roundTo(const Values& v) {
    // Decimals are limited to 0 to 4, and without a second argument the value is rounded to a
    // whole number.
    return v[0].num(v.size() > 1 ? int(std::clamp<qint64>(v[1].integer(), 0, 4)) : 0);
}

bool isNumberMask(const QString& mask) {
    return mask.contains(u'#') || mask.contains(u'0');
}

// A number mask fits only numbers, and any other mask only dates and times. Where this is false,
// callers fall back to an unmasked form.
bool suits(const QString& mask, const Value& value) {
    return !mask.isEmpty() &&
           (isNumberMask(mask) ? value.isNumeric() : value.isDate() || value.kind() == Kind::Time);
}

} // namespace

const Function* findFunction(const QString& name) {
    using V = const Values&;
    // Built at the first call and constant afterwards, so the pointers handed out stay valid. The
    // functions index their values unchecked, so a call must already have a fitting number of
    // arguments. Since "and" and "or" are ordinary entries, both of their sides are evaluated.
    static const QHash<QString, Function> functions{
        {"+", {2, 2, add}},
        {"-", {2, 2, subtract}},
        {"*", {2, 2, multiply}},
        {"/", {2, 2, divide}},
        {"%", {2, 2, remainder}},
        {"=", {2, 2, [](V v) -> Value { return v[0] == v[1]; }}},
        {"<>", {2, 2, [](V v) -> Value { return v[0] != v[1]; }}},
        {"<", {2, 2, [](V v) -> Value { return v[0] < v[1]; }}},
        {"<=", {2, 2, [](V v) -> Value { return v[0] <= v[1]; }}},
        {">", {2, 2, [](V v) -> Value { return v[0] > v[1]; }}},
        {">=", {2, 2, [](V v) -> Value { return v[0] >= v[1]; }}},
        {"and", {2, 2, [](V v) -> Value { return isTrue(v[0]) && isTrue(v[1]); }}},
        {"or", {2, 2, [](V v) -> Value { return isTrue(v[0]) || isTrue(v[1]); }}},
        {"not", {1, 1, [](V v) -> Value { return !isTrue(v[0]); }}},
        {"if", {2, 3, nullptr}}, // evaluates only the branch that it takes
        {"empty", {1, 1, [](V v) -> Value { return v[0].isEmpty() || isNoDate(v[0]); }}},
        {"round", {1, 2, roundTo}},
        {"int", {1, 1, [](V v) -> Value { return v[0].num().integerPart(); }}},
        {"abs", {1, 1, [](V v) -> Value { return v[0].num().abs(); }}},
        {"number", {1, 1, [](V v) -> Value { return v[0].num(); }}},
        {"format", {2, 2, [](V v) -> Value { return printedText(v[0], v[1].text()); }}},
        {"left", {2, 2, [](V v) -> Value { return leftCharacters(v[0].text(), countOf(v[1])); }}},
        {"right", {2, 2, [](V v) -> Value { return v[0].text().right(countOf(v[1])); }}},
        {"mid", {2, 3, middle}},
        {"len", {1, 1, [](V v) -> Value { return v[0].text().size(); }}},
        {"trim", {1, 1, [](V v) -> Value { return v[0].text().trimmed(); }}},
        {"upper", {1, 1, [](V v) -> Value { return v[0].text().toUpper(); }}},
        {"contains", {2, 2, [](V v) -> Value { return occursIn(v[1].text(), v[0].text()); }}},
        {"year", {1, 1, [](V v) { return datePart(v[0], &QDate::year); }}},
        {"rocyear", {1, 1, [](V v) { return datePart(v[0], &QDate::year, -1911); }}},
        {"month", {1, 1, [](V v) { return datePart(v[0], &QDate::month); }}},
        {"day", {1, 1, [](V v) { return datePart(v[0], &QDate::day); }}},
    };
    const auto found = functions.constFind(name);
    return found == functions.cend() ? nullptr : &*found;
}

// Visits an expression before its arguments, and goes into the arguments of aggregates too,
// although evaluate stops at such a leaf.
void Expression::visit(const std::function<void(const Expression&)>& visitor) const {
    visitor(*this);
    for (const Expression& argument : arguments)
        argument.visit(visitor);
}

Value evaluate(const Expression& expression, Context& context) {
    // An aggregate is a leaf as well: its argument is not evaluated here for the present row,
    // because the context holds the total.
    if (expression.isLeaf())
        return context.valueOf(expression);
    if (expression.kind != Expression::Kind::Call)
        return expression.literal;
    const auto& arguments = expression.arguments;
    if (expression.name == u"if") {
        // A false condition selects argument 2. When "if" was given only two arguments that one
        // does not exist, and the result is blank.
        const size_t branch = holds(arguments[0], context) ? 1 : 2;
        return branch < arguments.size() ? evaluate(arguments[branch], context) : Value();
    }
    Values values;
    for (const Expression& argument : arguments)
        values.push_back(evaluate(argument, context));
    // The name must be one that findFunction knows, as the pointer is used without a test.
    return findFunction(expression.name)->call(values);
}

bool isTrue(const Value& value) {
    // Numbers are true unless zero. Other values are true unless empty or one of the dates that
    // stand for no date.
    return value.isNumeric() ? value.real() != 0 : !value.isEmpty() && !isNoDate(value);
}

bool holds(const Expression& condition, Context& context) {
    // A condition that was left out holds, so an empty filter lets every row through.
    return !condition || isTrue(evaluate(condition, context));
}

QString printedText(const Value& value, const QString& mask) {
    if (isNoDate(value))
        return {};
    // A mask that does not fit is ignored. Only the Number kind then gets separators and up to
    // four decimals; other kinds print as their own text.
    if (!suits(mask, value))
        return value.kind() == Kind::Number ? formatNumber("#,##0.####", value.num()) : value.text();
    if (!value.isNumeric())
        return formatDate(mask, value.date(), value.time());
    // A Real is formatted directly, since going through num() would first cut it to the decimals
    // of a Currency.
    return value.kind() == Kind::Real ? formatReal(mask, value.real()) : formatNumber(mask, value.num());
}

Template::Result Template::fill(Context& context, const QString& mask) const {
    Result result;
    for (const Piece& piece : pieces_) {
        result.text += piece.text;
        if (!piece.expression)
            continue;
        const Value value = evaluate(piece.expression, context);
        // The mask of the piece goes before the one passed in for the whole template.
        const QString& used = piece.mask.isEmpty() ? mask : piece.mask;
        // A bare field without a fitting mask takes its text from the context, not from
        // printedText. A calculation has no such display text.
        const bool asOnForm = piece.expression.kind == Expression::Kind::Field && !suits(used, value);
        result.text += asOnForm ? context.displayOf(piece.expression) : printedText(value, used);
        // Text put together from several pieces has no single number or date behind it, so only a
        // lone piece passes its value on.
        if (pieces_.size() == 1)
            result.value = value;
    }
    return result;
}

const Expression* Template::single() const {
    return pieces_.size() == 1 && pieces_[0].expression ? &pieces_[0].expression : nullptr;
}

// Pieces of plain text are visited with their empty expression too, so a visitor has to check what
// it receives.
void Template::visit(const std::function<void(const Expression&)>& visitor) const {
    for (const Piece& piece : pieces_)
        piece.expression.visit(visitor);
}

} // namespace zumis::report
