// Number masks such as "#,##0.00".
#pragma once

#include "platform/core/currency.h"

#include <functional>

namespace zumis {

/// "0" is a digit, "#" a digit unless it is a leading or trailing zero, "," anywhere groups thousands;
/// other characters stand for themselves. Up to three sections, split by ";", serve positive, negative and
/// zero values. The value is rounded half away from zero. An empty mask gives the shortest exact text.
QString formatNumber(const QString& mask, Currency value);
QString formatReal(const QString& mask, double value);

/// A mask may also be the name of one that the company keeps among its settings, so that every amount of a
/// kind shows alike wherever it is formatted. `lookUp` gives the mask of such a name and an empty text for
/// any other; without it, or where it knows no such name, the text is taken as the mask itself.
void setNamedMasks(std::function<QString(const QString&)> lookUp);
/// The mask that a name stands for, or the text as it is.
QString resolvedMask(const QString& mask);

} // namespace zumis
