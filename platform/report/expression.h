// The expressions of a format, and texts with {expressions} in them.
#pragma once

#include "platform/core/value.h"

#include <QStringList>

namespace zumis::report {

struct Expression {
    enum class Kind { None, Literal, Call, Field, Page, Pages, Row, RowCount, Aggregate };

    Kind kind = Kind::None;
    Value literal; // of an aggregate: its span, "page" or "report", when one is named
    QString set;   // of a field that names its set, and of a row count
    QString name;  // of a field, function, operator or aggregate
    std::vector<Expression> arguments;

    explicit operator bool() const { return kind != Kind::None; }
    /// Whether its value comes from the running report, not from its arguments.
    bool isLeaf() const { return kind > Kind::Call; }
    /// Visits this and everything in it.
    void visit(const std::function<void(const Expression&)>& visitor) const;
};

/// An empty text gives no expression. Raises an Error that quotes the text.
Expression parseExpression(const QString& text);

/// Where an expression gets the values of its leaves.
class Context {
public:
    virtual ~Context() = default;
    virtual Value valueOf(const Expression& leaf) = 0;
    /// A field as its form shows it.
    virtual QString displayOf(const Expression& field) = 0;
};

Value evaluate(const Expression& expression, Context& context);
/// No expression holds always; otherwise anything but 0, "" and null holds.
bool holds(const Expression& condition, Context& context);
bool isTrue(const Value& value);

/// A value as printed. The mask is used when it is of the value's sort, number or date.
QString printedText(const Value& value, const QString& mask = {});

/// Functions and operators that depend on their arguments alone.
struct Function {
    size_t fewest;
    size_t most;
    Value (*call)(const Values&);
};
const Function* findFunction(const QString& name);

/// "客戶：{CUSTNO} {AMT|#,##0}"; "{{" stands for a brace.
class Template {
public:
    struct Result {
        QString text;
        Value value; // when the template is one expression and nothing else
    };

    Template() = default;
    explicit Template(const QString& text);

    Result fill(Context& context, const QString& mask) const;
    /// The expression, when there is one and nothing else.
    const Expression* single() const;
    void visit(const std::function<void(const Expression&)>& visitor) const;

private:
    struct Piece {
        QString text;
        Expression expression;
        QString mask;
    };
    std::vector<Piece> pieces_;
};

} // namespace zumis::report
