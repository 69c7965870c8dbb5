/*
 * Walks through every form of the catalogue. visitEveryForm sizes the window and then, for each
 * form, checks it on two screens, makes the choice set for it, visits its pages, prepares its
 * queries and prints its starter formats, in that order, since each step works on the state that
 * the one before left. chosen_ gathers the keys of the choices that were used, so that an unused
 * one can be reported at the end, and formatsRefused gathers the formats that gave no print job.
 */
#include "tests/system/tour.h"

#include "platform/core/resources.h"
#include "platform/dataset/query.h"
#include "shell/catalog/form_catalog.h"
#include "shell/window/main_form.h"
#include "tests/support/report_catcher.h"

#include <QAbstractButton>
#include <QFileInfo>
#include <QMdiArea>
#include <QScrollBar>

namespace zumis::test {
namespace {

/// A form may well refuse a query or a print that its boxes do not allow; it must not fail.
class PassingBoxes : public Dialogs {
public:
    void message(const QString&, const QString& text) override {
        // One of these signs in a message fails the test; a message without them passes as a
        // refusal.
        for (const char* sign : {"***", "找不到欄位", "SQL", "報表"})
            EXPECT_FALSE(text.contains(sign)) << text.toStdString();
    }
    // Each question is answered with no, so the tour does not go through with what a form asks to
    // have confirmed.
    bool confirm(const QString&) override { return false; }
    std::optional<QString> input(const QString&, const QString&, const QString& initial, bool,
                                 bool) override {
        return initial;
    }
};

QString pictureSize() {
    return qEnvironmentVariable("ZUMIS_PICTURES");
}

// Searches nested layouts as well. An item that holds a widget has no layout, and the null passed
// down for it ends the loop at once with false.
bool isPlaced(QWidget& widget, const QLayout* layout) {
    for (int i = 0; layout && i < layout->count(); ++i)
        if (layout->itemAt(i)->widget() == &widget || isPlaced(widget, layout->itemAt(i)->layout()))
            return true;
    return false;
}

void checkLooks(Form& form) {
    for (ControlBase* control : form.all<ControlBase>()) {
        QWidget& widget = control->widget();
        if (!widget.isVisible() || widget.isWindow())
            continue;
        const auto* label = qobject_cast<QLabel*>(&widget);
        const auto* button = qobject_cast<QAbstractButton*>(&widget);
        const std::string what = (control->name() + (label    ? label->text()
                                                     : button ? button->text()
                                                              : ""))
                                     .toStdString();
        // Only a control that sits directly on the form is looked for in the form's layout; one
        // inside a panel passes.
        EXPECT_TRUE(widget.parentWidget() != &form || isPlaced(widget, form.layout()))
            << what << " (a " << widget.metaObject()->className() << ") has no place";
        // A label that wraps may be narrower than its hint, and a button whose minimum and maximum
        // are equal has a fixed width, so neither is measured.
        if ((label && !label->wordWrap()) || (button && widget.minimumWidth() != widget.maximumWidth())) {
            EXPECT_GE(widget.width(), widget.sizeHint().width()) << what << " is clipped";
        }
        // A caption that runs into the frame looks cut off: leave it eight pixels on each side.
        if (button && !button->text().isEmpty() && widget.minimumWidth() != widget.maximumWidth()) {
            // An icon adds its width and 4 pixels. A caption of 40 pixels with an icon of 16 needs
            // 40 + 20 + 16 = 76.
            const int icon = button->icon().isNull() ? 0 : button->iconSize().width() + 4;
            EXPECT_GE(widget.width(),
                      widget.fontMetrics().size(Qt::TextShowMnemonic, button->text()).width() + icon + 16)
                << what << " runs into its frame";
        }
    }
    for (Grid* grid : form.all<Grid>())
        if (grid->isVisible())
            expectLegible(*grid);
}

/// A search's period begins at dt00, or at the first of two date boxes side by side that belong to no record.
/// Those that begin later than `start` are made to begin then.
void widenPeriods(Form& form, QDate start) {
    std::vector<DatePicker*> pickers = form.all<DatePicker>();
    std::erase_if(pickers, [](DatePicker* picker) {
        return !picker->isVisible() || !picker->editable() || !picker->fieldName().isEmpty();
    });
    for (DatePicker* from : pickers) {
        // The point lies half a box and 30 pixels beyond the right edge. A box 100 wide at x = 0
        // has its centre at 49 and probes x = 179: a neighbour of that width starting at 120 is
        // hit, one starting at 180 is not.
        const QPoint beside = from->geometry().center() + QPoint(from->width() + 30, 0);
        const auto isBeside = [&](DatePicker* to) {
            return to->parent() == from->parent() && to->geometry().contains(beside);
        };
        // The last box of a row finds none to its right and keeps its date, unless it is dt00.
        const bool begins = from == form.find<DatePicker>("dt00") || std::ranges::any_of(pickers, isBeside);
        if (begins && from->date() > start)
            from->setDate(start);
    }
}

void prepareQueries(ComponentOwner& owner) {
    for (Query* query : owner.all<Query>()) {
        // Without a text or an open connection there is nothing to prepare.
        if (query->sql().isEmpty() || !query->transaction().connection().connected())
            continue;
        EXPECT_NO_THROW({
            query->fields();
            for (const Field* field : query->knownFields())
                EXPECT_TRUE(field->index() >= 0) << field->name().toStdString();
        }) << query->qualifiedName().toStdString();
    }
}

/// Screens at a scaling of 125 %, in the program's own pixels: a 1920x1080 one shows every form whole; a
/// 1366x768 one scrolls a form that is larger, and hides nothing of it.
struct Screen {
    const char* name;
    QSize size;
    bool whole;
};
// The screen's pixels divided by 1.25: 1920 x 1080 gives 1536 x 864, and 1366 x 768 gives 1093 x
// 614 after rounding.
const Screen screens[] = {{"1536x864", {1536, 864}, true}, {"1366x768-125", {1093, 614}, false}};

} // namespace

void Tour::checkScreens(FormDriver& driver, const QString& title) {
    const QSize before = window().size();
    QMdiArea& desk = window().desk;
    for (const Screen& screen : screens) {
        SCOPED_TRACE(screen.name);
        window().resize(screen.size);
        QApplication::processEvents();
        // Qt keeps a window from shrinking below its minimum size, so a larger size here means
        // that the content demands more than the screen has.
        EXPECT_EQ(window().size(), screen.size) << "the window is larger than the screen";
        const QSize shown = desk.viewport()->size();
        // A scroll bar's maximum is how far the desk can move: 1000 pixels shown and a maximum of
        // 200 make 1200 reachable.
        const QSize reached =
            shown + QSize(desk.horizontalScrollBar()->maximum(), desk.verticalScrollBar()->maximum());
        const QWidget& frame = *driver.as<Form>().parentWidget();
        EXPECT_TRUE(reached.width() >= frame.width() && reached.height() >= frame.height())
            << "of " << frame.width() << " x " << frame.height() << " only " << reached.width() << " x "
            << reached.height() << " can be seen";
        // The two sizes are equal only when both scroll bars have a maximum of 0, that is, when
        // nothing needs scrolling.
        if (screen.whole) {
            EXPECT_EQ(reached, shown) << "the form needs " << frame.width() << " x " << frame.height();
        }
        if (driver.as<Form>().name() == "FPkItShip")
            driver.picture(title + u'-' + screen.name);
    }
    window().resize(before);
    QApplication::processEvents();
}

void Tour::visitEveryForm(const QString& title) {
    // The smallest screen that the firm's clerks have, unless pictures are asked for at another size.
    const QStringList size = (pictureSize().isEmpty() ? QString("1366x768") : pictureSize()).split(u'x');
    // A setting that does not split into two parts at an "x" leaves the window at the size it has.
    if (size.size() == 2)
        window().resize(size[0].toInt(), size[1].toInt());
    addUser("SECOND"); // the only user could not leave the users form without rights
    PassingBoxes passing;
    setDialogs(&passing);
    // passing is a local object, so the fixture's boxes must be back in place before it is
    // destroyed. The guard is declared after it and therefore runs first, also when an exception
    // ends the tour.
    const auto scriptedAgain = qScopeGuard([this] { setDialogs(&boxes); });
    for (const CatalogEntry& entry : formCatalog()) {
        SCOPED_TRACE(entry.name.toStdString());
        setDiagnostics(entry.name == "FSaRepairEdit");
        FormDriver driver = openHidden(entry.name);
        const QSize needed = driver.as<Form>().minimumSizeHint();
        // Of 1366 x 768 this leaves 6 pixels of width and 118 of height for what surrounds the
        // form.
        EXPECT_TRUE(needed.width() <= 1360 && needed.height() <= 650)
            << needed.width() << " x " << needed.height();
        checkScreens(driver, title + u'-' + entry.name);
        choose(driver, entry.name);
        visitPages(driver, title + u'-' + entry.name);
        // Queries are prepared after the pages, because some get their text only when a page is
        // used, and one with an empty text is skipped.
        prepareQueries(driver.as<Form>());
        printStarterFormats(driver, title + "-report");
        EXPECT_FALSE(driver.close().isOpen());
    }
    for (DataModule* module : DataModule::living())
        prepareQueries(*module);
    // A misspelt key, or one whose page was renamed, would otherwise do nothing without notice.
    for (const auto& [key, choice] : choices)
        EXPECT_TRUE(chosen_.contains(key)) << key.toStdString() << " names no form or page of one";
}

void Tour::choose(FormDriver& driver, const QString& key) {
    if (const auto choice = choices.find(key); choice != choices.end()) {
        SCOPED_TRACE(key.toStdString());
        choice->second(driver);
        chosen_ << key;
    }
}

void Tour::visitPages(FormDriver& driver, const QString& title) {
    Form& form = driver.as<Form>();
    int number = 0;
    // Pictures are numbered from 00 in the order of the visits, and the number advances only when
    // one is taken.
    const auto look = [&] {
        QApplication::processEvents();
        checkLooks(form);
        if (!pictureSize().isEmpty())
            driver.picture(title + QString("-%1").arg(number++, 2, 10, QChar(u'0')));
    };
    const std::vector<Page*> pages = form.all<Page>();
    if (pages.empty())
        look();
    const auto query = [&](Page& page) {
        driver.showPage(page.name());
        if (dataSince.isValid())
            widenPeriods(form, dataSince);
        // Query is pressed only for pages of a page control that sits directly on the form;
        // turning a page further inside does not search again.
        if (form.find<Button>("btnQy") && driver.offers("btnQy") && page.pages().parentWidget() == &form)
            driver.press("btnQy");
    };
    // The search comes first, so that the record's pages have something to show.
    if (Page* search = form.find<Page>("TabNewQy"); search && driver.offers("TabNewQy"))
        query(*search);
    for (Page* page : pages) {
        // Pages are shown and chosen by name, so a nameless one is named after its place: the
        // third becomes Page2.
        if (page->name().isEmpty())
            page->setName("Page" + QString::number(std::ranges::find(pages, page) - pages.begin()));
        if (!driver.offers(page->name()))
            continue;
        query(*page);
        choose(driver, form.name() + u'/' + page->name());
        look();
    }
}

void Tour::printStarterFormats(FormDriver& driver, const QString& title) {
    Form& form = driver.as<Form>();
    for (const QString& path : resourcesIn("database/reports/" + form.name())) {
        const QString format = QFileInfo(path).completeBaseName();
        SCOPED_TRACE(format.toStdString());
        // A new catcher for each format, so that its jobs come from this format alone.
        ReportCatcher reports;
        driver.enter({{"CBQRD", format}}).press(form.find<Button>("BtnRfh") ? "BtnRfh" : "BitBtn1");
        if (!reports.jobs.empty() && !pictureSize().isEmpty())
            reports.savePictures(title + u'-' + form.name() + u'-' + format, 1);
        // A refusal is recorded and not failed here, since it depends on what the database holds;
        // the calling test can judge the list.
        if (reports.jobs.empty())
            formatsRefused << format;
    }
}

namespace {

TEST_F(Tour, EveryFormWorksOnAnEmptyDatabase) {
    // Neither choices nor dataSince is set, so the periods stay as the forms fill them, and
    // formatsRefused is not checked.
    visitEveryForm("empty");
}

TEST_F(Tour, EveryStoredStatementPrepares) {
    for (const QString& path : resourcesIn("forms")) {
        if (!path.endsWith(".sql"))
            continue;
        // A text with a gap is prepared on the tour, by each query that fills it.
        if (const QString sql = sqlFile(path.section(u'/', 1)); !sql.contains("%1")) {
            // Preparing has the database check the statement against its tables without running
            // it, so no data is needed.
            EXPECT_NO_THROW(connection().prepare(sql)) << path.toStdString();
        }
    }
}

} // namespace
} // namespace zumis::test
