/*
 * Works out salvage value, monthly depreciation and the first month from plain figures and dates,
 * and narrows a DataSet of assets by its FNDT.
 */
#include "finance/assets/depreciation.h"

#include "foundation/routines/calendar.h"

namespace zumis {

Currency salvageValue(Currency cost, qint64 years) {
    // A cost of 60,000 over 5 years leaves 60,000 / 6 = 10,000.
    return years > 0 ? (cost / (years + 1)).rounded() : 0;
}

// Divides by years * 12, so years must not be 0.
Currency monthlyDepreciation(Currency depreciable, qint64 years) {
    return (depreciable / (years * 12)).rounded();
}

int firstDepreciationMonth(QDate acquired) {
    // The 15th of March 2024 gives 202403, the 16th gives 202404.
    return gfIncYM(gfDateToYM(acquired), acquired.day() > 15 ? 1 : 0);
}

void filterAssets(DataSet& assets, int state) {
    constexpr int inUse = 1;
    if (state == 0)
        return assets.setFilter({});
    // A null FNDT, or one not before noDate, counts as in use. State 1 keeps those rows, another
    // nonzero state the rest.
    assets.setFilterFunction([&assets, state] {
        const Field& retired = assets["FNDT"];
        return (retired.isNull() || retired.date() >= noDate) == (state == inUse);
    });
}

} // namespace zumis
