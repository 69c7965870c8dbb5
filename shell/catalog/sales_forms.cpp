#include "shell/catalog/form_catalog.h"

namespace zumis {

Catalog salesForms() {
    Catalog forms;
    return forms;
}

} // namespace zumis
