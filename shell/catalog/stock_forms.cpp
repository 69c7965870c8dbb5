#include "shell/catalog/form_catalog.h"

namespace zumis {

Catalog stockForms() {
    Catalog forms;
    return forms;
}

} // namespace zumis
