#include "platform/core/currency.h"

#include "platform/core/errors.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace zumis {
namespace {

__extension__ using Wide = __int128;

constexpr Wide largest = std::numeric_limits<qint64>::max();

[[noreturn]] void overflow() {
    throw Error("數值超出可計算的範圍");
}

Currency narrow(Wide tenThousandths) {
    if (tenThousandths > largest || tenThousandths < -largest)
        overflow();
    return Currency::fromRaw(static_cast<qint64>(tenThousandths));
}

Wide divideRounding(Wide dividend, Wide divisor) {
    const auto magnitude = [](Wide n) { return n < 0 ? -n : n; };
    const Wide quotient = (magnitude(dividend) + magnitude(divisor) / 2) / magnitude(divisor);
    return (dividend < 0) != (divisor < 0) ? -quotient : quotient;
}

Wide powerOfTen(int exponent) {
    Wide power = 1;
    for (int i = 0; i < std::min(exponent, 30); ++i)
        power *= 10;
    return power;
}

} // namespace

Currency Currency::fromScaled(qint64 digits, int decimals) {
    return narrow(decimals <= 4 ? digits * powerOfTen(4 - decimals)
                                : divideRounding(digits, powerOfTen(decimals - 4)));
}

Currency Currency::fromDouble(double value) {
    const double scaled = std::round(value * scale);
    if (!(std::abs(scaled) < 9.2e18))
        overflow();
    return fromRaw(static_cast<qint64>(scaled));
}

std::optional<Currency> Currency::parse(QStringView text, int decimals) {
    text = text.trimmed();
    const bool negative = text.startsWith(u'-');
    if (negative || text.startsWith(u'+'))
        text = text.mid(1);

    // One digit more than is wanted decides the rounding; those after it cannot change it.
    const int keptDecimals = std::clamp(decimals, 0, 4) + 1;
    Wide digits = 0;
    int read = -1; // decimals read so far, once the point is passed
    bool anyDigit = false;
    for (const QChar c : text) {
        if (c == u'.' && read < 0) {
            read = 0;
            continue;
        }
        if (c < u'0' || c > u'9' || digits > largest * 10)
            return std::nullopt;
        anyDigit = true;
        if (read == keptDecimals)
            continue;
        digits = digits * 10 + (c.unicode() - u'0');
        read += read >= 0;
    }
    const Wide units = divideRounding(digits * powerOfTen(keptDecimals - std::max(read, 0)), 10);
    const Wide raw = units * powerOfTen(5 - keptDecimals);
    if (!anyDigit || raw > largest)
        return std::nullopt;
    return narrow(negative ? -raw : raw);
}

QString Currency::toString() const {
    QString text = (raw_ < 0 ? "-" : "") + QString::number(std::abs(integerPart()));
    if (const qint64 decimals = std::abs(raw_ % scale)) {
        text += u'.' + QString::number(decimals).rightJustified(4, u'0');
        while (text.endsWith(u'0'))
            text.chop(1);
    }
    return text;
}

Currency Currency::rounded(int decimals) const {
    const Wide step = powerOfTen(4 - decimals);
    return narrow(divideRounding(raw_, step) * step);
}

Currency Currency::mulDiv(Currency factor, Currency divisor) const {
    if (divisor.raw_ == 0)
        throw Error("除數不可為零");
    return narrow(divideRounding(Wide(raw_) * factor.raw_, divisor.raw_));
}

Currency operator+(Currency a, Currency b) {
    return narrow(Wide(a.raw_) + b.raw_);
}

Currency operator-(Currency a, Currency b) {
    return narrow(Wide(a.raw_) - b.raw_);
}

Currency operator""_c(const char* digits) {
    return Currency::parse(QString(digits).remove(u'\'')).value();
}

} // namespace zumis
