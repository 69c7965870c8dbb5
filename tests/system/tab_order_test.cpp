// A clerk enters a document without the mouse: the first box has the focus, and Tab goes through the
// header as it reads, top to bottom and left to right, into the lines.
#include "tests/driver/program_test.h"

#include <QApplication>

namespace zumis::test {
namespace {

struct Document {
    const char* form;
    /// Where the clerk begins when the form has no Add button: a control, or a field of the header.
    const char* first;
    const char* lines;
};

const Document documents[] = {
    {"FSaItOrdEdit", nullptr, "DBGDtl"}, {"FSaItemPchEdit", nullptr, "DBGDtl"},
    {"FSaEnQryEdit", nullptr, "DBGDtl"}, {"FPkItShip", nullptr, "DBGrid1"},
    {"FPkItPchIn", nullptr, "DBGrid1"},  {"FPcItIssuEdit", nullptr, "DBGDtl"},
    {"FPcIssuIn", nullptr, "DBGrid1"},   {"FINItemioEdit", nullptr, "DBGDtl"},
    {"FInItInvChk", nullptr, "DBGDtl"},  {"FInItOut", nullptr, "DBGrid1"},
    {"FACTvLegEdit", nullptr, "DBGDtl"}, {"FARShipPayEdit", "DBGSel", "DBGDtl"},
    {"FApPayEdit", "DBGSel", "DBGDtl"},  {"FArShipApp", nullptr, "DBGLinks"},
    {"FAcInvoEdit", "INVODT", "MGrid"},
};

QRect placeOf(const QWidget& widget, const QWidget& form) {
    return {widget.mapTo(&form, QPoint()), widget.size()};
}

/// Whether a reader would get from `a` to `b`: to the right on the same line, further down, or up into the
/// next column, as from one panel to the one beside it. Never back to the left.
bool readsAfter(const QRect& a, const QRect& b) {
    const bool sameLine = b.center().y() > a.top() && b.center().y() < a.bottom();
    return sameLine ? b.left() > a.left() : b.top() > a.top() || b.left() > a.right();
}

/// Whether `a` stands on an earlier line than `b`, or before it on the same line.
bool standsBefore(const QRect& a, const QRect& b) {
    const bool sameLine = b.center().y() > a.top() && b.center().y() < a.bottom();
    return sameLine ? a.left() < b.left() : a.bottom() < b.top();
}

class KeyboardEntry : public ProgramTest {
protected:
    /// The control that a widget belongs to, by its field or its name.
    static QString controlOf(Form& form, QWidget* widget) {
        for (; widget && widget != &form; widget = widget->parentWidget())
            for (ControlBase* control : form.all<ControlBase>())
                if (&control->widget() == widget) {
                    const auto* input = dynamic_cast<Input*>(control);
                    return input && !input->fieldName().isEmpty() ? input->fieldName() : control->name();
                }
        return {};
    }
};

TEST_F(KeyboardEntry, GoesThroughTheHeaderAsItReadsAndIntoTheLines) {
    for (const Document& document : documents) {
        SCOPED_TRACE(document.form);
        FormDriver driver = openHidden(document.form);
        Form& form = driver.as<Form>();
        form.activateWindow();
        const bool adding = !document.first;
        if (adding)
            driver.press("BtnAdd");
        else if (form.find<ControlBase>(document.first))
            driver.focus(document.first);
        else
            form.inputOf(form.get<DataSet>("qMain"), document.first).focus();
        QApplication::processEvents();

        QWidget* focused = QApplication::focusWidget();
        ASSERT_TRUE(focused && form.isAncestorOf(focused));
        QWidget* const lines = &form.get<Grid>(document.lines);
        if (adding) {
            // Nothing editable of the header reads before the box that has the focus.
            const QRect start = placeOf(*focused, form);
            for (Input* input : form.all<Input>()) {
                QWidget& box = input->widget();
                if (input->dataSet() == &form.get<DataSet>("qMain") && input->editable() && box.isVisible() &&
                    placeOf(box, form).bottom() < placeOf(*lines, form).top()) {
                    EXPECT_TRUE(&box == focused || box.isAncestorOf(focused) ||
                                !standsBefore(placeOf(box, form), start))
                        << input->fieldName().toStdString() << " stands before the first box";
                }
            }
        }
        QStringList path;
        for (int step = 0; step < 40 && focused != lines && !lines->isAncestorOf(focused); ++step) {
            QWidget* const before = focused;
            pressKey(Qt::Key_Tab);
            QApplication::processEvents();
            focused = QApplication::focusWidget();
            ASSERT_TRUE(focused && form.isAncestorOf(focused))
                << "Tab left the form after " << path.join(", ").toStdString();
            path << controlOf(form, focused);
            EXPECT_TRUE(readsAfter(placeOf(*before, form), placeOf(*focused, form)))
                << path.join(", ").toStdString() << " goes back";
        }
        EXPECT_TRUE(focused == lines || lines->isAncestorOf(focused)) << path.join(", ").toStdString();
        if (adding && driver.offers("BtnCnl")) {
            boxes.yes("取消");
            driver.press("BtnCnl");
        }
        driver.close();
    }
}

} // namespace
} // namespace zumis::test
