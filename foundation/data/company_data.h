// The company's name and address, and the one-row table from which every report takes its header and footer.
#pragma once

#include "platform/dataset/mem_table.h"

namespace zumis {

class CompanyData {
public:
    explicit CompanyData(DataModule& module);

    /// Reads the company's settings into the session. While `gsCurComNo` names a partner whose number begins
    /// with "SYS", that partner stands in for the company.
    void LoadCompanyData(bool forReport);
    /// Fills `MtRePort` from the session, and uses up the texts of its barcodes.
    void BuildReportHeader();

    MemTable& MtRePort;
};

} // namespace zumis
