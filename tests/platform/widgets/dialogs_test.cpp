// The program's own message boxes, shown for real.
#include "platform/widgets/dialogs.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QLineEdit>
#include <QMessageBox>
#include <QTest>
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

// The password prompts go through the masked input box; what is typed there shows as stars.
TEST(InputBoxes, AMaskedAnswerShowsAsStars) {
    QString shown;
    QTimer::singleShot(0, [&] {
        if (QWidget* box = QApplication::activeModalWidget(); auto* edit = box->findChild<QLineEdit*>()) {
            QTest::keyClicks(edit, "pw1");
            shown = edit->displayText();
            QTest::keyClick(edit, Qt::Key_Return);
        }
    });
    EXPECT_EQ(dialogs().input("Query", "請 KEYIN 你的登入密碼：", {}, true, true), "PW1");
    EXPECT_EQ(shown, "***");
}

} // namespace
} // namespace zumis::test
