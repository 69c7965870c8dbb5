// The calculated fields of an order line: what is still open, its amounts, its packing and its progress.
#pragma once

namespace zumis {

class DataSet;

void calcOrderLineFigures(DataSet& line);

} // namespace zumis
