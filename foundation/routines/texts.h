// Testing, cutting and splitting texts.
#pragma once

#include "platform/core/currency.h"
#include "platform/core/text.h"

#include <QStringList>

namespace zumis {

/// A 32-bit integer as typed; separators and blanks may only trail.
bool gfIsInteger(const QString& text);
/// The amount that a text such as "1,234.50" stands for, rounded once to `decimals` (at most 4).
std::optional<Currency> amountIn(const QString& text, int decimals = 4);
inline bool gfIsCurrency(const QString& text) {
    return amountIn(text).has_value();
}
/// "2024/2/29" or "20240229".
bool gfIsDate(const QString& text);

QString gfCutRight(const QString& text, int count);
/// An empty `pad` is a blank.
QString gfPadLeft(QString text, const QString& pad, int length);
QString gfPadRight(QString text, const QString& pad, int length);
/// The whole text when neither delimiter occurs.
QString gfStrBefore(const QString& text, const QString& delimiter, const QString& delimiter2 = {});
QString gfStrAfter(const QString& text, const QString& delimiter, const QString& delimiter2 = {});
QString gfStrBetween(const QString& text, const QString& startMark, const QString& endMark);
/// Ignores case; -1 when it is not there.
int gfStrIndex(const QString& text, const QStringList& list);
QString gfIfEmpty(const QString& text, const QString& otherwise);
/// The parts that are not blank, untrimmed.
QStringList gfStrToList(const QString& text, const QString& separator = ";");
/// The label of a code in a list such as "OD完工出貨\OB客訴退回"; the code itself when it is not listed.
QString gfCodeText(const QString& code, const QString& codeList, const QString& separator);
/// "FMain_1" gives "FMain".
QString gfCutNumSuffix(const QString& name);
QString gfSafeFileName(QString text);

} // namespace zumis
