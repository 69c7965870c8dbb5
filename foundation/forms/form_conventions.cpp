/*
 * Gives forms their common behaviour: user rights, grid set-up, search boxes, report printing and
 * help, with helpers for chaining handlers and wording error logs. The constructor takes the
 * rights from the session and wires the fixed controls; setUpComponents later walks through the
 * form's components and applies the rights to buttons and grid columns. The rights text is read in
 * several ways: by position for a single right, by "*P*" for printing and by a bracketed caption
 * for a button or column. Searches by mouse or Return press btnQy, so they take the same path as
 * the button. Printing, from the button or a function key, ends in runReport.
 */
#include "foundation/forms/form_conventions.h"

#include "foundation/data/shared_data.h"
#include "foundation/main_window.h"
#include "foundation/routines.h"
#include "foundation/workstation.h"
#include "platform/widgets/dialogs.h"

#include <QFontDatabase>
#include <QKeyEvent>
#include <QVariantAnimation>

namespace zumis {
namespace {

/// Repaints the strip of the form that its growing mask uncovers, in each control that lies there. The mask
/// repaints the strip of the form itself, but not of a control that fills its own background (a banded bar, a
/// grid): the window would keep what it held there until the control changed or took the focus.
void repaintUncovered(QWidget& form, const QRect& strip) {
    if (strip.isEmpty())
        return;
    for (QWidget* control : form.findChildren<QWidget*>()) {
        if (control->isWindow() || !control->isVisible())
            continue;
        const QRect place(control->mapTo(&form, QPoint()), control->size());
        // The strip is in the form's coordinates, but update wants the control's own. For a
        // control at x 100 and a strip covering 120 to 149, the part to repaint is 20 to 49.
        if (place.intersects(strip))
            control->update((place & strip).translated(-place.topLeft()));
    }
}

/// Lets the form appear from the left, where the desktop likes animations.
void slideIn(QWidget& form) {
    if (!QApplication::isEffectEnabled(Qt::UI_General))
        return;
    auto* slide = new QVariantAnimation(&form);
    slide->setDuration(200);
    slide->setStartValue(0.0);
    slide->setEndValue(1.0);
    // How much of the form shows, from its left edge.
    auto shown = std::make_shared<int>(0);
    // Both connections below hold a copy of this lambda, so the width reached so far is shared
    // through a pointer; with a plain int each copy would count for itself.
    const auto showUpTo = [&form, shown](int width) {
        repaintUncovered(form, QRect(*shown, 0, width - *shown, form.height()));
        *shown = width;
    };
    QObject::connect(slide, &QVariantAnimation::valueChanged, &form,
                     [&form, showUpTo](const QVariant& share) {
                         const int width = qRound(form.width() * share.toDouble());
                         form.setMask(QRect(0, 0, width, form.height()));
                         showUpTo(width);
                     });
    QObject::connect(slide, &QVariantAnimation::finished, &form, [&form, showUpTo] {
        // Without this the form would stay clipped to its width at the end of the slide when it is
        // enlarged later.
        form.clearMask();
        showUpTo(form.width());
    });
    slide->start(QAbstractAnimation::DeleteWhenStopped);
}

} // namespace

void runAfter(Handler& handler, Handler more) {
    handler = [first = handler, more = std::move(more)] {
        fire(first);
        more();
    };
}

void runBefore(Handler& handler, Handler more) {
    // The old handler is copied behind the new one before being overwritten. If the new one
    // refuses, the old one does not run, which is what lets it serve as a check.
    runAfter(more, [then = handler] { fire(then); });
    handler = std::move(more);
}

QString errorLogText(const Error& error, const Value& moment) {
    QString text = gfDbErrorText(error.message()) + "\n\r" + session().gsuser + gfDateTimeText(true, moment);
    if (const auto* details = dynamic_cast<const db::DatabaseError*>(&error)) {
        QStringList codes;
        for (const qint64 code : details->codes)
            codes << QString::number(code);
        text += "   " + codes.join(u' ') + "  " + details->sql;
    }
    return text;
}

FormConventions::FormConventions(BarFormDesign& form) : form_(form), rights_(session().gsFormRight) {
    form.BtnCls.onClick = [&form] { form.closeForm(); };
    form.BtnHlp.onClick = [this] { BtnHlpClick(); };
    form.CBQRD.onKey = [this](const QKeyEvent& key) { return CBQRDKeyDown(key); };
    wireGridMenu();
}

bool FormConventions::hasRight(Right right) const {
    // An empty text grants everything. Otherwise the character at the right's position must be Y:
    // with "YNY", position 1 is refused, and so is position 5, which lies past the end.
    return rights_.isEmpty() || rights_.mid(right, 1) == "Y" || gfIsDevMachine();
}

void FormConventions::requireRight(Right right) const {
    if (!hasRight(right))
        refuse(ZuConst::noRightToModify);
}

void FormConventions::takeOverMainWindow() {
    mainWindow().collapseBrowser();
    gpGetServerTime(true);
}

void FormConventions::leaveMainWindow() {
    gpShowStatus({});
    if (mainWindow().childCount() == 1)
        mainWindow().restoreBrowser();
}

void FormConventions::slideFormIn() {
    slideIn(form_);
}

void FormConventions::setUpComponents(Button& printButton) {
    FDmPuB().FillReportCombo(form_.name(), form_.CBQRD);
    if (rights_.contains("*P*"))
        printButton.forbid();
    if (!printButton.shown())
        form_.CBQRD.forbid();

    const Component* current = nullptr;
    const bool done = quietly([&] {
        // Walks over a copy of the list, so that components added or removed meanwhile do not
        // upset the loop. The first failure ends it, and `current` then names the component for
        // the status line.
        for (Component* component : std::vector(form_.components())) {
            current = component;
            FDmPuB().SetupComponent(*component, rights_);
            if (auto* grid = dynamic_cast<Grid*>(component))
                setUpGrid(*grid);
            auto* button = dynamic_cast<Button*>(component);
            // The brackets make the whole caption match: "[AB]" hides a button captioned AB but
            // not one captioned A.
            if (button && hidesByCaption(*button) && rights_.contains(u'[' + button->caption() + u']'))
                button->forbid();
        }
    });
    if (!done)
        gpShowStatus(current->name() + "發生錯誤 請聯絡系統開發公司");
}

void FormConventions::setUpGrid(Grid& grid) {
    grid.deletesRows = grid.name().contains("candelete", Qt::CaseInsensitive);
    grid.onTitleClick = [&grid](GridColumn& column) { gpGridColumnSum(grid, column); };
    grid.popupMenu = &form_.ppmu1;
    // A digit 1 anywhere in the tag makes the grid writable: 1, 10 and 21 do, 0 and 20 do not. A
    // development machine ignores this.
    grid.readOnly = !QString::number(grid.tag).contains(u'1') && !gfIsDevMachine();
    // Asking the font database costs as much as setting up the rest of the grid.
    static const bool timesNewRoman = QFontDatabase::hasFamily("Times New Roman");
    if (timesNewRoman) {
        QFont font = grid.font();
        // Put in front of the present families, which remain as a fallback for characters it
        // lacks, such as Chinese ones.
        font.setFamilies(QStringList("Times New Roman") + font.families());
        grid.setFont(font);
    }
    // Before and after the user's layout, which may have given a column another title.
    const auto hideByRights = [&] {
        for (const GridColumn& column : grid.columns())
            if (rights_.contains(u'[' + grid.titleOf(column).remove(u'\n') + u']'))
                grid.forbidColumn(column.field);
    };
    for (GridColumn& column : grid.columns())
        if (occursIn(column.title, "*;_"))
            column.title.clear();
    hideByRights();
    FDmPuB().LoadGridLayout(grid);
    hideByRights();
}

void FormConventions::searchFrom(Panel& panel) {
    if (!panel.onDblClick)
        panel.onDblClick = [this, &panel] { A0QyPanelDblClick(panel); };
    // A box that already has an onReturn keeps it, so a form's own handler must be set before this
    // call.
    for (Input* box : panel.inputs())
        if (!box->onReturn && !box->dataSet() && dynamic_cast<Edit*>(box))
            box->onReturn = [this, box] { A0EdQyKeyPress(*box); };
}

void FormConventions::A0QyPanelDblClick(Panel& panel) {
    // Searches before the reset, because the search still has to read the boxes.
    form_.btnQy.press();
    if (session().gbQQclear)
        gpResetQueryPanel(panel);
}

void FormConventions::A0EdQyKeyPress(Input& box) {
    form_.btnQy.press();
    if (auto* edit = dynamic_cast<Edit*>(&box))
        gpClearQueryEdit(*edit);
}

QDate FormConventions::firstRecentDay() {
    return session().gdtoday.addDays(-session().giQyDateRange);
}

void FormConventions::showRecentDays(DatePicker& from, DatePicker& to) {
    from.setDate(firstRecentDay());
    to.setDate(session().gdtoday);
}

QString FormConventions::reportName() const {
    const QString name = form_.CBQRD.text();
    return name == "isempty" ? QString() : name;
}

void FormConventions::printChosenFormat(Button& printButton) {
    const bool wasEnabled = printButton.isEnabled();
    printButton.setEnabled(false);
    // Also runs when the report fails, so the button does not stay disabled. The inner call is
    // guarded because an error must not escape from a scope guard's destructor.
    const auto restore = qScopeGuard([&] {
        printButton.setEnabled(wasEnabled);
        guarded([] { FDmPuB().LoadCompanyData(false); });
    });
    FDmPuB().LoadCompanyData(true);
    if (!reportName().isEmpty())
        runReport(0);
}

void FormConventions::runReport(int action) {
    FDmPuB().RunReport(gfCutNumSuffix(form_.name()), form_.CBQRD, static_cast<ReportAction>(action), true,
                       form_);
}

bool FormConventions::CBQRDKeyDown(const QKeyEvent& key) {
    // F1 gives 1 and F8 gives 8. Keys outside the list, and all keys while no report is chosen,
    // return false and are left to the combo box.
    const int action = key.key() - Qt::Key_F1 + 1;
    const bool known = QList{1, 3, 4, 5, 7, 8}.contains(action) || (action == 2 && recordsChoiceOnF2);
    if (!known || reportName().isEmpty())
        return false;
    if (action != 8 || gfConfirm("確定刪除此" + reportName() + "自訂報表嗎？"))
        runReport(action);
    // Declining the deletion on F8 still counts as handled.
    return true;
}

void FormConventions::BtnHlpClick() {
    // The first press hides an open SQL memo; otherwise the help page opens. A form named ABC
    // leads to "abc.htm", appended directly, so gsHomePage must bring its own closing slash.
    if (mainWindow().sqlMemo().isVisible())
        mainWindow().sqlMemo().hide();
    else if (!session().gsHomePage.isEmpty())
        dialogs().open(QUrl::fromUserInput(session().gsHomePage + form_.name().toLower() + ".htm"));
}

} // namespace zumis
