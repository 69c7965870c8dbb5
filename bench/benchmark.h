// The ground of every case: the whole program on a generated company. A case fails only when the program does
// not do the work; a figure over its limit is marked in the table.
#pragma once

#include "bench/company.h"
#include "bench/results.h"
#include "tests/driver/program_test.h"

namespace zumis::bench {

using test::FormDriver;

class Benchmark : public test::ProgramTest {
protected:
    Benchmark();
    /// Remarks on the case's peak memory.
    ~Benchmark() override;

    /// Ends the program and makes the company the database of its next start.
    void install(Company company);
    void logInTo(Company company);

    /// For floors: on the program's connection, so that both sides have the same cache.
    static db::Connection& programConnection();
    /// The number of the n-th item of a document; the items lie far apart in their table.
    static QString itemNo(int n);

    /// One of those who have a long history.
    static inline const QString regularCustomer = "C0042";
};

} // namespace zumis::bench
