// The program's own message boxes, shown for real.
#include "platform/widgets/dialogs.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QMessageBox>
#include <QTimer>

namespace zumis::test {
namespace {

// A window's frame puts its icon and three buttons beside the title, which takes about 150 pixels more; a box
// narrower than that shows "Wa...ing".
TEST(MessageBoxes, AShortMessageLeavesTheTitleWhole) {
    for (const QString& text : {QString("好"), QString("密碼不符 作業取消")}) {
        int width = 0, titleWidth = 0;
        QTimer::singleShot(0, [&] {
            if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
                width = box->width();
                titleWidth = box->fontMetrics().horizontalAdvance(box->windowTitle());
                box->accept();
            }
        });
        dialogs().message("Warning", text);
        ASSERT_GT(titleWidth, 0) << "no box was shown";
        EXPECT_GE(width, titleWidth + 150) << text.toStdString();
    }
}

} // namespace
} // namespace zumis::test
