/*
 * Arranges the login form as a white card of fixed width in the middle of the window. The header
 * creates the named components; the constructor sets their behaviour, adds the unnamed decoration
 * and stacks it all into the card.
 */
#include "forms/shell/login_design.h"

#include "forms/shell/shortcut_page.h"

#include <QFormLayout>

namespace zumis {

LoginDesign::LoginDesign() : Form("Flogin", "登入") {
    using namespace ui;
    // The password box is set to upper case as well as the name box, so a password has to be
    // stored and compared with that in mind.
    Edit1.upperCase = Edit2.upperCase = true;
    Edit2.setEchoMode(QLineEdit::Password);
    // Qt takes the mask character as a Unicode number; 42 is the asterisk.
    Edit2.setStyleSheet("lineedit-password-character: 42");
    Label1.setAutoFillBackground(true);
    Label1.setMargin(3);
    CBdbs.setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    Memo1.setFrameShape(QFrame::NoFrame);
    Memo1.setFocusPolicy(Qt::ClickFocus);
    Memo1.setStyleSheet("background: transparent; color: #66707e");

    auto& logo = add<Label>({});
    logo.setPixmap(shellIcon("logo").pixmap(48));
    auto& title = add<Label>({}, "ZuMis");
    title.setStyleSheet("color: #2f6fb5; font-size: 22pt; font-weight: bold");
    auto& boxes = add<Panel>({});
    auto* rows = new QFormLayout(&boxes);
    rows->setContentsMargins(0, 14, 0, 14);
    rows->setSpacing(10);
    rows->setLabelAlignment(Qt::AlignRight);
    rows->addRow(&Label1, &Edit1);
    rows->addRow("密碼", &Edit2);
    // Both halves of this row start hidden, so they have to be shown together.
    rows->addRow(&LbDatabase, &CBdbs);

    auto& card = add<Panel>("PnLogin");
    // The id selector keeps the border on the card; a rule without it would also reach the child
    // widgets.
    card.setStyleSheet("#PnLogin { background: white; border: 1px solid #d3d9e1; border-radius: 8px; }");
    card.setFixedWidth(480);
    Column{Row{logo, title, Stretch{}}, boxes, Row{BtnCallHelp, Stretch{}, BTNLOGIN, BitBtn2}, Memo1}.addTo(
        card, *this, 28);
    setContent(Column{Stretch{}, Row{Stretch{}, card, Stretch{}}, Stretch{}});
}

} // namespace zumis
