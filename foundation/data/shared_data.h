// The data module that the whole program shares. Each of its bases is one subject.
#pragma once

#include "foundation/data/code_renderer.h"
#include "foundation/data/company_data.h"
#include "foundation/data/component_setup.h"
#include "foundation/data/document_routines.h"
#include "foundation/data/grid_layouts.h"
#include "foundation/data/label_list.h"
#include "foundation/data/parameter_groups.h"
#include "foundation/data/pick_lists.h"
#include "foundation/data/report_store.h"

namespace zumis {

/// Made after the session and before the other data modules. FDmPuB() is the one that is alive.
class TFDmPuB : public DataModule,
                public CompanyData,
                public ReportStore,
                public CodeRenderer,
                public GridLayouts,
                public LabelList,
                public ParameterGroups,
                public PickLists,
                public DocumentRoutines,
                public ComponentSetup {
public:
    TFDmPuB();
    ~TFDmPuB() override;

    /// Registers the keys of the groups named in the list, and reads them into the session.
    void LoadSettings(const QString& groupList = ";MIS;HALVANE;");

    /// The number under which the current row's voucher is shown: its date as YYMMDD and its serial of the
    /// day.
    static QString GetLegNoText(DataSet& vouchers);

    /// An empty entry, then the processes in their order, as they were at login.
    QStringList processNames;
    /// By which field inspection items and drawings are found, once the groups QC and PC are loaded.
    QString inspectionKeyField, drawingKeyField;

private:
    void loadGroupMis();
};

TFDmPuB& FDmPuB();

} // namespace zumis
