// Every form of the program by its name. A new form needs one line in the list of its folder.
#pragma once

#include "platform/widgets/form.h"

namespace zumis {

struct CatalogEntry {
    /// The class's name without its "T".
    QString name;
    std::unique_ptr<Form> (*construct)();
};
using Catalog = std::vector<CatalogEntry>;

/// forms.push_back(listed<TFPkItShip>("FPkItShip"));
template <class T>
CatalogEntry listed(const QString& name) {
    return {name, []() -> std::unique_ptr<Form> { return std::make_unique<T>(); }};
}

Catalog administrationForms();
Catalog salesForms();
Catalog stockForms();
Catalog financeForms();

/// All four lists.
const Catalog& formCatalog();
/// The name ignores case; one that is not listed raises an Error.
std::unique_ptr<Form> constructForm(const QString& name);

} // namespace zumis
