#include "shell/catalog/form_catalog.h"

namespace zumis {

Catalog financeForms() {
    Catalog forms;
    return forms;
}

} // namespace zumis
