// The production tables' queries and field rules. No form opens them: they are sources for the users'
// reports.
#pragma once

#include "platform/dataset/mem_table.h"
#include "platform/dataset/query.h"

namespace zumis {

/// A row that is posted is stored at once.
class TFPcDm : public DataModule {
public:
    TFPcDm();

    // Work orders. The parameter WKNO of each is a pattern.
    Query& QWorkOrders;
    /// Follows QWorkOrders.
    Query& QWorkProcesses;
    Query& QProdRecords;
    Query& QWorkProgress;
    Query& QWorkFlows;
    Query& QSemiFinished;

    // Sales orders: the process plan of the line ORDSNO, and the components that ORDERNO needs.
    Query& QOrderProcesses;
    Query& QOrderNeeds;

    // Outside processes, from DT1 to DT2.
    Query& QProcessIssues;
    /// Its rows can be changed, but not added or deleted.
    Query& QProcessReceipts;
    /// Follows QProcessReceipts.
    Query& QPriceHistory;

    /// By a pattern for LOTNO.
    Query& QBatchMovements;
    /// By a pattern for ITEMNO.
    Query& QProcessPrices;
    Query& QMachines;

    // For printing and statistics; each takes the fields of the rows that are loaded into it.
    MemTable& MtProcessIssues = add<MemTable>("MtProcessIssues");
    MemTable& MtBatchMovements = add<MemTable>("MtBatchMovements");
    MemTable& MtProcessReceipts = add<MemTable>("MtProcessReceipts");
    MemTable& MtWorkProgress = add<MemTable>("MtWorkProgress");
    MemTable& MtItemProcesses = add<MemTable>("MtItemProcesses");

private:
    Query& addQuery(const QString& name, const QString& sql);
    void wireWorkOrders();
    void wireProdRecords();
    void wireLists();

    // outside_processes.cpp
    void wireIssues();
    void wireReceipts();
    void QProcessIssuesCalcFields();
    void QProcessReceiptsCalcFields();
    void showPriceHistory();
};

TFPcDm& FPcDm();

} // namespace zumis
