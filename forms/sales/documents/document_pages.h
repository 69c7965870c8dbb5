// Pages and panels that order forms and goods-document forms are put together from.
#pragma once

#include "forms/base/edit_form_design.h"
#include "platform/widgets/check_list.h"

namespace zumis {

/// A page of the form that searches the order lines of any kind.
class OrderLinePageDesign {
public:
    /// The names of its controls. An optional one that has no name is left out.
    struct Names {
        QString page, partner, reference, order, item, itemName, dateBasis, from, to, grid;
        QString kind, openOnly;
    };
    struct Look {
        QString caption;
        int tag = 0;
        /// 客戶 or 廠商.
        QString partner = "客戶";
        /// What the order is called: 訂單, 採購, 詢價, 委外.
        QString order = "訂單";
        QStringList dateBases{"訂單日期", "訂單交期"};
        int dateBasis = 0;
        bool openOnly = false;
    };

    /// Adds the page with its search panel. The form's design adds the grid below it.
    OrderLinePageDesign(EditFormDesign& form, DataSet& orderLines, const Names& names, const Look& look);

    const bool forSuppliers;
    Page& page;
    Panel& panel;
    Edit &partner, &reference, &order, &item, &itemName;
    RadioGroup& dateBasis;
    DatePicker &from, &to;
    RadioGroup& kind;
    CheckBox& openOnly;
    /// At the end of the panel's second row, for the form's own conditions and buttons.
    Panel& extras;
    /// Has the usual columns for a customer's or a supplier's order lines.
    Grid& grid;
};

/// Ticked groupings, a button and the sums.
class StatisticsDesign {
public:
    StatisticsDesign(Form& form, const QStringList& groupings, const QString& buttonCaption, DataSet& sums,
                     const std::vector<GridColumn>& columns);

    ui::Item layout() const { return ui::Row{ui::Column{CBLSt, Btnordst}, ui::Grow{grid}}; }

    CheckList& CBLSt;
    Button& Btnordst;
    Grid& grid;
};

/// The columns of a partner's item history; `lastDate` is LASTSALEDT or LASTINDT.
std::vector<GridColumn> historyColumns(const QString& lastDate);

} // namespace zumis
