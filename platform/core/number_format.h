// Number masks such as "#,##0.00".
#pragma once

#include "platform/core/currency.h"

namespace zumis {

/// "0" is a digit, "#" a digit unless it is a leading or trailing zero, "," anywhere groups thousands;
/// other characters stand for themselves. Up to three sections, split by ";", serve positive, negative and
/// zero values. The value is rounded half away from zero. An empty mask gives the shortest exact text.
QString formatNumber(const QString& mask, Currency value);
QString formatReal(const QString& mask, double value);

} // namespace zumis
