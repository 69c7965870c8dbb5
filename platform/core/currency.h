// The number of every amount, price and quantity: 64-bit ten-thousandths.
//
// Sums and differences are exact. A product or quotient is worked out in 128 bits and rounded half away
// from zero to four decimals; every coarser rounding has a name. Overflow and division by zero raise
// an Error. Whole numbers convert implicitly, floating-point numbers never do.
#pragma once

#include <QString>

#include <compare>
#include <concepts>
#include <optional>

namespace zumis {

class Currency {
public:
    static constexpr qint64 scale = 10000;

    constexpr Currency() = default;
    template <std::integral Whole>
    Currency(Whole whole) : raw_(fromScaled(static_cast<qint64>(whole), 0).raw_) {}
    template <std::floating_point Real>
    Currency(Real) = delete;

    static constexpr Currency fromRaw(qint64 tenThousandths) {
        Currency amount;
        amount.raw_ = tenThousandths;
        return amount;
    }
    /// The number `digits` / 10^`decimals`.
    static Currency fromScaled(qint64 digits, int decimals);
    static Currency fromDouble(double value);
    /// Reads "-12.5"; blanks around it are allowed, thousands separators are not. The exact number is
    /// rounded once, half away from zero, to `decimals` (at most 4): "0.04995" to one decimal is 0.
    static std::optional<Currency> parse(QStringView text, int decimals = 4);

    constexpr qint64 raw() const { return raw_; }
    double toDouble() const { return static_cast<double>(raw_) / scale; }
    /// The shortest exact text: "12", "-0.5".
    QString toString() const;

    /// Half away from zero.
    Currency rounded(int decimals = 0) const;
    qint64 whole() const { return rounded().raw_ / scale; }
    constexpr qint64 integerPart() const { return raw_ / scale; }
    constexpr Currency fraction() const { return fromRaw(raw_ % scale); }
    constexpr qint64 ceiling() const { return integerPart() + (raw_ % scale > 0 ? 1 : 0); }
    Currency abs() const { return raw_ < 0 ? -*this : *this; }
    /// This x `factor` / `divisor`, rounded once.
    Currency mulDiv(Currency factor, Currency divisor) const;

    Currency operator-() const { return Currency() - *this; }
    friend Currency operator+(Currency a, Currency b);
    friend Currency operator-(Currency a, Currency b);
    friend Currency operator*(Currency a, Currency b) { return a.mulDiv(b, fromRaw(scale)); }
    friend Currency operator/(Currency a, Currency b) { return a.mulDiv(fromRaw(scale), b); }
    Currency& operator+=(Currency other) { return *this = *this + other; }
    Currency& operator-=(Currency other) { return *this = *this - other; }
    Currency& operator*=(Currency other) { return *this = *this * other; }
    Currency& operator/=(Currency other) { return *this = *this / other; }
    friend constexpr auto operator<=>(const Currency&, const Currency&) = default;

private:
    qint64 raw_ = 0;
};

/// An exact literal: 7.3125_c.
Currency operator""_c(const char* digits);

} // namespace zumis
