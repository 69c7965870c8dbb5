#include "sales/partners/customer_form.h"
#include "sales/partners/supplier_form.h"
#include "shell/catalog/form_catalog.h"

namespace zumis {

Catalog salesForms() {
    Catalog forms;
    forms.push_back(listed<TFsaCustDtlEdit>("FsaCustDtlEdit"));
    forms.push_back(listed<TFsaSuppEdit>("FsaSuppEdit"));
    return forms;
}

} // namespace zumis
