/*
 * Adds queries to a data module and hangs calculated fields and display texts on data sets. The
 * calculated fields chain their formulas onto onCalcFields through runAfter, so several can share
 * one set and a later one may read an earlier one's result.
 */
#include "stock/inventory/report_sources.h"

#include "foundation/data/document_routines.h"
#include "foundation/forms/form_conventions.h"
#include "foundation/routines.h"

namespace zumis {

void addFigure(DataSet& set, const QString& name, const QString& label,
               const std::function<Currency(Figures)>& formula) {
    Field& field = set.calculated(name, FieldType::Number, label, mask::number);
    // Holds the set and the field by reference, so both must outlive the handler; the formula is
    // copied, because the caller's is often a temporary.
    runAfter(set.onCalcFields, [&set, &field, formula] { field = formula({set}); });
}

void addText(DataSet& set, const QString& name, const QString& label, const std::function<QString()>& text) {
    Field& field = set.calculated(name, FieldType::Text, label);
    runAfter(set.onCalcFields, [&field, text] { field = text(); });
}

void addPackingText(DataSet& set) {
    set.calculated("ctnstr", FieldType::Text, "包裝");
    runAfter(set.onCalcFields, [&set] { DocumentRoutines::CalcCtnStr(set); });
}

void labelFields(DataSet& set, std::initializer_list<std::pair<const char*, const char*>> labels) {
    for (const auto& [name, label] : labels)
        set.declare(name, label);
}

void showKindText(DataSet& set, const QString& kinds) {
    set.declare("IOTYPE", "類別").onGetText = [kinds](const Field& kind) {
        return gfCodeText(kind.text(), kinds, "\\");
    };
}

Query& addSource(DataModule& module, const QString& name, const QString& file) {
    return module.add<Query>(name, session().TRAutoCommit, "stock/inventory/sources/" + file + ".sql");
}

} // namespace zumis
