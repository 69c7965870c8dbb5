// The period with which the ledger forms open.
#pragma once

#include "foundation/routines/calendar.h"
#include "platform/widgets/inputs.h"

namespace zumis {

inline QDate startOfLastMonth() {
    return gfFirstDayOf("M", today()).addMonths(-1);
}

inline QDate endOfLastMonth() {
    return gfFirstDayOf("M", today()).addDays(-1);
}

inline void showLastMonth(DatePicker& from, DatePicker& to) {
    from.setDate(startOfLastMonth());
    to.setDate(endOfLastMonth());
}

} // namespace zumis
