/*
 * Runs one page's searches on the order-line set that it shares with the other pages, and
 * remembers whose result the set holds. search() turns the boxes into conditions, fills QitOrd and
 * then enters the page in lastToSearch. Whatever reads the rows for the page first asks
 * showsOwnResult(), so that another page's rows are not taken for its own. The constructor hooks
 * the form's query button and page change, which start a search or drop a foreign result.
 */
#include "sales/documents/order_line_page.h"

#include "foundation/forms/statistics.h"
#include "foundation/routines.h"

namespace zumis {
namespace {

const OrderLinePage* lastToSearch = nullptr;

} // namespace

OrderLinePage::OrderLinePage(TFA0& form, OrderLinePageDesign& design, OrderSearch always)
    : form_(form), design_(design), always_(std::move(always)) {
    design.forSuppliers ? form.offerSuppliers({design.partner}) : form.offerCustomers({design.partner});
    form.offerItems({design.item});
    form.searchFrom(design.panel);
    // An active page whose grid lies on a hidden inner page does not search either.
    runAfter(form.btnQy.onClick, [this] {
        if (design_.page.isActive() && design_.grid.isVisibleTo(&design_.page))
            search();
    });
    // Coming to a page while the set holds another page's rows closes the set; the page's own
    // result stays open.
    runAfter(form.PgCtl.onChange, [this] {
        if (design_.page.isActive() && !showsOwnResult())
            FSADM().QitOrd.close();
    });
}

// Without this, a page created later at the same address would pass for the one that searched
// last.
OrderLinePage::~OrderLinePage() {
    if (showsOwnResult())
        lastToSearch = nullptr;
}

bool OrderLinePage::showsOwnResult() const {
    return lastToSearch == this;
}

OrderSearch OrderLinePage::conditions() const {
    OrderSearch wanted = always_;
    wanted.custNo = design_.partner.text();
    wanted.custPo = design_.reference.text();
    wanted.orderNo = design_.order.text();
    wanted.itemNo = design_.item.text();
    wanted.itemName = design_.itemName.text();
    wanted.dateBasis = design_.dateBasis.index();
    wanted.from = design_.from.date();
    wanted.to = design_.to.date();
    // The box can only tighten the search: a page that was built for open lines stays so when it
    // is unticked.
    wanted.openOnly = always_.openOnly || design_.openOnly.isChecked();
    if (design_.kind.shown())
        wanted.kind = gfRadioText(design_.kind, 2);
    // Comes last, so that the form's own conditions can override what the boxes gave.
    fire(narrow, wanted);
    return wanted;
}

void OrderLinePage::search() {
    if (details_)
        FSADM().SetDetailTab(TFSADM::NoDetails);
    FSADM().FindItOrd(conditions());
    // Set only once the search has returned, so a search that throws does not claim the rows.
    lastToSearch = this;
    if (details_)
        FSADM().SetDetailTab(details_->activePage().tag);
}

void OrderLinePage::offerCloseToggle(const QString& name, const QString& caption) {
    MenuItem& toggle = form_.ppmu1.item(name, caption, true);
    runAfter(form_.ppmu1.onPopup, [this, &toggle] {
        toggle.setVisible(form_.ppmu1.target() == &design_.grid);
        toggle.setEnabled(currentLine().has_value());
    });
    toggle.onClick = [this] {
        form_.requireRight(TFA0::ChangeRight);
        // The key is read before the toggle, because search() refills the set and the cursor has
        // to find its way back to the same line.
        const Value line = FSADM().QitOrd["ORDSNO"];
        FSADM().ToggleOrdFn();
        search();
        FSADM().QitOrd.locate("ORDSNO", line);
    };
}

void OrderLinePage::markClosedLines() {
    markRows(design_.grid, markColors[0], [] { return FSADM().QitOrd["ORDFN"].text() == "Y"; });
}

void OrderLinePage::showDetailsOn(Pages& pages) {
    details_ = &pages;
    pages.onChange = [&pages] { FSADM().SetDetailTab(pages.activePage().tag); };
}

Records OrderLinePage::tickedLines() const {
    return showsOwnResult() ? design_.grid.tickedRows() : Records();
}

std::optional<Record> OrderLinePage::currentLine() const {
    if (!showsOwnResult() || FSADM().QitOrd.isEmpty())
        return std::nullopt;
    return FSADM().QitOrd.record();
}

void wireOrderStatistics(StatisticsDesign& statistics) {
    statistics.Btnordst.onClick = [&statistics] {
        sumByTicked(statistics.CBLSt,
                    {{"yyord"},
                     {"mmord"},
                     {"yydv"},
                     {"mmdv"},
                     {"custno", "custnames"},
                     {"itemno2"},
                     {"itemno", "itname"},
                     {"cusales"}},
                    FSADM().QitOrd, FSADM().MtOrdSt, "ordqty;ordamt;OrdNtAmt");
    };
}

} // namespace zumis
