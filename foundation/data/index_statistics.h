// Firebird works out an index's statistics only when the index is built. Left at those of empty tables, they
// make the optimiser read years of lines to find a week's.
#pragma once

namespace zumis {

/// Works the statistics out again whenever the database has doubled in size, which takes a second or two with
/// years of data. Raises an Error when the database account does not own the tables.
void keepIndexStatisticsCurrent();

} // namespace zumis
