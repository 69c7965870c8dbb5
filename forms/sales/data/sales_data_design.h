// The labels, formats and calculated fields of the sales data module's sets.
#pragma once

namespace zumis {

class DataSet;
class MemTable;

void designOrderLines(DataSet& lines);
void designOrderStatistics(MemTable& table);
void designLineShipments(DataSet& shipments);
void designLineProcesses(DataSet& processes);
/// The columns that the two item queries share.
void designItemList(DataSet& items);

} // namespace zumis
