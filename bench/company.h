// The generated companies that the cases run on; company.sql describes their trade.
#pragma once

#include <QString>

namespace zumis::bench {

/// The value is the number of days of history.
enum class Company { OneMonth = 30, FiveYears = 1825 };

/// The company's database for this run, with forced writes and the user ADMIN (password PW). It is a copy of
/// one that is generated once and kept until the schema or company.sql changes.
QString databaseOf(Company company);

} // namespace zumis::bench
