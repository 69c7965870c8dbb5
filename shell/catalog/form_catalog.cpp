/*
 * Joins the four lists into one catalog and makes forms from it by name.
 */
#include "shell/catalog/form_catalog.h"

namespace zumis {

const Catalog& formCatalog() {
    // Built at the first call and kept for the run, so later look-ups only search it.
    static const Catalog catalog = [] {
        Catalog all;
        for (const Catalog& list : {administrationForms(), salesForms(), stockForms(), financeForms()})
            all.insert(all.end(), list.begin(), list.end());
        return all;
    }();
    return catalog;
}

std::unique_ptr<Form> constructForm(const QString& name) {
    for (const CatalogEntry& entry : formCatalog())
        if (entry.name.compare(name, Qt::CaseInsensitive) == 0)
            return entry.construct();
    throw Error("找不到表單 " + name);
}

} // namespace zumis
