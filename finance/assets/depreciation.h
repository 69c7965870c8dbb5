// Straight-line depreciation in whole units, and the filter that both asset forms offer.
#pragma once

#include "platform/dataset/data_set.h"

namespace zumis {

/// The value of one more year of life; 0 without a life.
Currency salvageValue(Currency cost, qint64 years);
Currency monthlyDepreciation(Currency depreciable, qint64 years);
/// As YYYYMM: the month of an acquisition up to the 15th, else the next one.
int firstDepreciationMonth(QDate acquired);

/// `state` is an index into assetStates: all, those in use, those sold or scrapped.
void filterAssets(DataSet& assets, int state);

} // namespace zumis
