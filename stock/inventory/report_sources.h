// The inventory module's data sets that no form opens, and the few words in which they are described.
#pragma once

#include "platform/dataset/query.h"

namespace zumis {

/// Reads a number of the row that is being calculated.
struct Figures {
    DataSet& row;
    Currency operator()(const char* field) const { return row[field].num(); }
};

// Calculated fields are worked out in the order in which they were added.
void addFigure(DataSet& set, const QString& name, const QString& label,
               const std::function<Currency(Figures)>& formula);
void addText(DataSet& set, const QString& name, const QString& label, const std::function<QString()>& text);
/// ctnstr, the containers as "3大2小".
void addPackingText(DataSet& set);

void labelFields(DataSet& set, std::initializer_list<std::pair<const char*, const char*>> labels);
/// Has IOTYPE show the text that a list such as "O領出\R退庫" gives its code.
void showKindText(DataSet& set, const QString& kinds);

/// A query on the auto-commit transaction; `file` is one of forms/stock/inventory/sources.
Query& addSource(DataModule& module, const QString& name, const QString& file);

void addBatchSources(DataModule& module);
void addMaterialSources(DataModule& module);

} // namespace zumis
