// Where the layout builder puts labels and boxes on a wide screen.
#include "platform/widgets/form.h"
#include "platform/widgets/layout.h"

#include <gtest/gtest.h>

#include <QApplication>

namespace zumis::test {
namespace {

using ui::Fields;

struct Sheet : Form {
    Sheet() : Form("Sheet", "Sheet") {}

    Label& label(const QString& text) {
        for (Label* label : all<Label>())
            if (label->text() == text)
                return *label;
        throw Error("no label " + text);
    }
    void showAt(int width) {
        resize(width, 200);
        show();
        QApplication::processEvents();
    }
};

// Boxes of a fixed width keep their labels beside them; the boxes that can grow take the room instead.
TEST(Layouts, FieldsKeepTheirLabelsBesideTheirBoxes) {
    Sheet fixed;
    Edit& number = fixed.add<Edit>("number").chars(10);
    fixed.setContent(Fields{
        {"單號", number, "日期", fixed.add<DatePicker>("date"), "稅率", fixed.add<Edit>("rate").chars(4)},
        {"幣別", fixed.add<Edit>("currency").chars(4)}});
    fixed.showAt(1900);
    const int afterNumber = number.geometry().right();
    EXPECT_LT(fixed.label("日期").geometry().left() - afterNumber, 30);
    EXPECT_LT(fixed.label("稅率").geometry().left() - fixed.find<DatePicker>("date")->geometry().right(), 30);

    Sheet growing;
    Edit& name = growing.add<Edit>("name");
    auto& date = growing.add<DatePicker>("date");
    growing.setContent(Fields{{"名稱", name, "日期", date, "稅率", growing.add<Edit>("rate").chars(4)},
                              {"備註", growing.add<Edit>("remark")}});
    growing.showAt(1900);
    EXPECT_GT(name.width(), 600);
    EXPECT_LT(growing.label("稅率").geometry().left() - date.geometry().right(), 30);
}

} // namespace
} // namespace zumis::test
