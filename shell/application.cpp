#include "shell/application.h"

#include "finance/ledger/accounts.h"
#include "finance/statements/statement_data.h"
#include "foundation/data/look_ups.h"
#include "foundation/data/shared_data.h"
#include "sales/data/sales_data.h"
#include "sales/items/bom_tree.h"
#include "shell/window/main_form.h"
#include "stock/inventory/inventory_data.h"
#include "stock/packing/packing_data.h"
#include "stock/production/production_data.h"

namespace zumis {

/// Created from the top down; a module may use those above it.
struct Application::DataModules {
    TFDmPuB FDmPuB;
    TFSADM FSADM;
    // Orders, the ledger, production and stock.
    TFAcDm FAcDm;
    TFPcDm FPcDm;
    TFINDM FINDM;

    // Look-ups, packing, receivables and the bill of materials.
    TFHalvaneDm FHalvaneDm;
    TFPKDM FPKDM;
    TFDmARAP FDmARAP;
    TFDMExpBom FDMExpBom;
};

void loadModuleConstants() {
    ledger().LoadAcConst();
}

Application::Application() : modules_(std::make_unique<DataModules>()), window_(std::make_unique<TFMain>()) {
    window_->showLogin();
}

Application::~Application() {
    window_.reset();
    // While the modules are whole: closing a data set may run their handlers.
    quietly([&] { session_.gDbMain.disconnect(); });
}

} // namespace zumis
