// The queries from which statements, histories, material and drum balances and sales statistics are printed.
// A report format opens the one that it needs, with its parameters.
#pragma once

#include "platform/dataset/mem_table.h"
#include "platform/dataset/query.h"

namespace zumis {

class StatementDesign : public DataModule {
    db::Transaction& reading_;

public:
    // Goods documents.
    Query& StYmItSales = source("StYmItSales", "sales_by_month");
    Query& qPkDtl = source("qPkDtl", "document_lines");
    Query& QShipdata = source("QShipdata", "dated_lines");
    Query& QArDtl = source("QArDtl", "statement_lines");
    Query& QcustShip = source("QcustShip", "statement_documents");

    // Monthly histories.
    Query& Qardata = source("Qardata", "receivable_history");
    Query& QApdata = source("QApdata", "payable_history");

    // What suppliers have delivered.
    Query& qApDtl = source("qApDtl", "outsourcing_lines");
    Query& qG_ApDtl = source("qG_ApDtl", "material_lines");

    // Customers' material.
    Query& QLineSendIn = source("QLineSendIn", "wire_movements", {">"});
    Query& QLineDvTo = source("QLineDvTo", "wire_movements", {"<"});
    MemTable& MTlineio = add<MemTable>("MTlineio");

    // Drums.
    Query& stmncuCtn = source("stmncuCtn", "drums_by_day");
    Query& stcuctn = source("stcuctn", "drums_by_order");
    Query& StcuCtnIO = source("StcuCtnIO", "drums_outsourced");
    Query& StPKcuCtnIO = source("StPKcuCtnIO", "drums_shipped");

protected:
    explicit StatementDesign(db::Transaction& reading);

private:
    /// `parts` take the places of %1 and %2 in the file's text.
    Query& source(const QString& name, const QString& file, const QStringList& parts = {});
    void addPlainSources();
    void designFields();
};

} // namespace zumis
