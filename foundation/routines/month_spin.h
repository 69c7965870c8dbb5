// Spin boxes that hold a month as YYYYMM.
#pragma once

#include "foundation/routines/calendar.h"
#include "platform/widgets/inputs.h"

namespace zumis {

/// From now on month 13 turns into the next January, and month 00 into the December before.
inline void keepToMonths(std::initializer_list<std::reference_wrapper<Spin>> spins) {
    constexpr int leastSixDigits = 100000; // a shorter number is still being typed
    for (Spin& spin : spins)
        spin.onChange = [&spin] {
            if (spin.value() >= leastSixDigits && gfIncYM(spin.value(), 0) != spin.value())
                spin.setValue(gfIncYM(spin.value(), 0));
        };
}

} // namespace zumis
