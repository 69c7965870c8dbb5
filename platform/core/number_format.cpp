/*
 * Formats numbers by masks in three steps: pick the section for the sign, parse it into a Section,
 * then fill in the digits. The magnitude comes from a callback, because the number of decimals to
 * round to is known only after the section is parsed. That lets Currency and double share the same
 * path, each with its own rounding.
 */
#include "platform/core/number_format.h"

#include <QStringList>

namespace zumis {
namespace {

struct Section {
    QString prefix;
    QString suffix;
    int leastWholeDigits = 0;
    int leastDecimals = 0;
    int decimals = 0;
    bool grouped = false;
    bool hasDigits = false;
};

// Literals before the first digit sign become the prefix, and all later ones the suffix, even
// those between digits. "0.0#" gives decimals 2 and leastDecimals 1: round to two places, show at
// least one.
Section parseSection(const QString& mask) {
    Section section;
    bool afterPoint = false;
    QChar quote;
    for (const QChar c : mask) {
        if (c == quote || (quote.isNull() && (c == u'"' || c == u'\''))) {
            quote = quote.isNull() ? c : QChar();
        } else if (!quote.isNull() || !QStringView(u"0#.,").contains(c)) {
            (section.hasDigits ? section.suffix : section.prefix) += c;
        } else if (c == u',') {
            section.grouped = true;
        } else if (c == u'.') {
            afterPoint = true;
        } else {
            section.hasDigits = true;
            section.decimals += afterPoint;
            if (afterPoint && c == u'0')
                section.leastDecimals = section.decimals;
            else if (!afterPoint && (c == u'0' || section.leastWholeDigits > 0))
                ++section.leastWholeDigits;
        }
    }
    return section;
}

QString fill(const Section& section, const QString& magnitude) {
    if (!section.hasDigits)
        return section.prefix;
    QString whole = magnitude.section(u'.', 0, 0);
    QString decimals = magnitude.section(u'.', 1);
    // A lone zero is dropped and comes back only as padding, so 0.5 is ".5" under "#.##" and "0.5"
    // under "0.##".
    whole = (whole == "0" ? QString() : whole).rightJustified(section.leastWholeDigits, u'0');
    while (decimals.endsWith(u'0'))
        decimals.chop(1);
    decimals = decimals.leftJustified(section.leastDecimals, u'0');
    // Works from the right, so an inserted comma does not shift the places still to come: 1234567
    // becomes 1234,567 and then 1,234,567.
    for (qsizetype at = whole.size() - 3; section.grouped && at > 0; at -= 3)
        whole.insert(at, u',');
    return section.prefix + whole + (decimals.isEmpty() ? "" : "." + decimals) + section.suffix;
}

template <class Magnitude>
QString format(const QString& mask, bool negative, bool zero, Magnitude magnitudeWith) {
    const QStringList masks = mask.split(u';');
    // A negative section of its own replaces the minus sign, so that mask must show the sign
    // itself, for example with brackets.
    const bool ownNegative = negative && !masks.value(1).isEmpty();
    const Section section = parseSection(masks[ownNegative ? 1 : zero && !masks.value(2).isEmpty() ? 2 : 0]);
    const QString magnitude = magnitudeWith(section.decimals);
    // Tested after rounding: -0.004 under "0.00" gives "0.00" and not "-0.00".
    const bool minus = negative && !ownNegative && magnitude.toDouble() != 0;
    return (minus ? "-" : "") + fill(section, magnitude);
}

} // namespace

QString formatNumber(const QString& mask, Currency value) {
    if (mask.isEmpty())
        return value.toString();
    return format(mask, value < 0, value == 0,
                  [&](int decimals) { return value.abs().rounded(decimals).toString(); });
}

QString formatReal(const QString& mask, double value) {
    if (mask.isEmpty())
        return QString::number(value, 'g', 15);
    return format(mask, value < 0, value == 0,
                  [&](int decimals) { return QString::number(std::abs(value), 'f', decimals); });
}

} // namespace zumis
