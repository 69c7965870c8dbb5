// A form's page that searches the shared order lines, QitOrd. It answers Query by itself while it is in
// front.
#pragma once

#include "forms/sales/documents/document_pages.h"
#include "foundation/forms/edit_form.h"
#include "sales/data/sales_data.h"

namespace zumis {

class OrderLinePage {
public:
    /// `always` holds the conditions that the user does not choose, such as the kind.
    OrderLinePage(TFA0& form, OrderLinePageDesign& design, OrderSearch always);
    ~OrderLinePage();

    /// Adds the form's own conditions to a search.
    std::function<void(OrderSearch&)> narrow;

    /// What the page's boxes say.
    OrderSearch conditions() const;
    void search();
    /// Offers to close or re-open the current line in the grid's pop-up menu; it needs the modify right.
    void offerCloseToggle(const QString& name, const QString& caption);
    void markClosedLines();
    /// Has the detail sets of the current line follow the page that is in front.
    void showDetailsOn(Pages& pages);

    /// Both are empty while the shared set holds the result of another page's search.
    Records tickedLines() const;
    std::optional<Record> currentLine() const;

private:
    bool showsOwnResult() const;

    TFA0& form_;
    OrderLinePageDesign& design_;
    OrderSearch always_;
    Pages* details_ = nullptr;
};

/// Makes the button of the order statistics add up the order lines that are listed.
void wireOrderStatistics(StatisticsDesign& statistics);

} // namespace zumis
