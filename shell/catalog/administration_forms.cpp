#include "shell/catalog/form_catalog.h"

namespace zumis {

Catalog administrationForms() {
    Catalog forms;
    return forms;
}

} // namespace zumis
