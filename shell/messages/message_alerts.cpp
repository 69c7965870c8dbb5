/*
 * Listens for the database event named after the session user and shows the newest unconfirmed
 * message in a small panel inside the window. An event leads to a query, its first row is compared
 * with the message shown last, and a new one slides into the lower right corner. The window owns
 * the panels; the list here only tracks them, to stack them and to delete them when this object
 * goes.
 */
#include "shell/messages/message_alerts.h"

#include "foundation/main_window.h"
#include "foundation/routines.h"

#include <QPropertyAnimation>

namespace zumis {
namespace {

constexpr QSize popUpSize(320, 130);
constexpr int gap = 8;
constexpr int statusBarRoom = 30;

/// A click anywhere closes it; one on its text also opens the messages.
class PopUp : public QFrame {
public:
    PopUp(QWidget& window, const QString& text) : QFrame(&window), text_(*new QLabel(text)) {
        setObjectName("ZuMSN");
        setAttribute(Qt::WA_DeleteOnClose);
        setStyleSheet("#ZuMSN { background: #fffbe6; border: 1px solid #d9b94e; border-radius: 6px; }");
        setCursor(Qt::PointingHandCursor);
        resize(popUpSize);
        auto* title = new QLabel("關閉");
        title->setAlignment(Qt::AlignRight);
        text_.setObjectName("text");
        text_.setTextFormat(Qt::PlainText);
        text_.setAlignment(Qt::AlignCenter);
        text_.setWordWrap(true);
        text_.setStyleSheet("color: #1d5ba0");
        auto* column = new QVBoxLayout(this);
        column->addWidget(title);
        column->addWidget(&text_, 1);
    }

private:
    void mousePressEvent(QMouseEvent* event) override {
        // close() only schedules the deletion, so text_ can still be read for the hit test below.
        close();
        if (text_.geometry().contains(event->pos()))
            guarded([] { mainWindow().openForm("FMisMsgEdit"); });
    }

    QLabel& text_;
};

} // namespace

MessageAlerts::MessageAlerts(QWidget& window)
    : window_(window),
      alerter_(session().gDbMain, "MSG" + session().gsuser, [this] { guarded([&] { IB_EEventAlert(); }); }) {}

MessageAlerts::~MessageAlerts() {
    for (const auto& popUp : std::as_const(popUps_))
        delete popUp;
}

void MessageAlerts::IB_EEventAlert() {
    Session& s = session();
    const Records QMsgUnCfm = s.TRAutoCommit.select(sqlFile("shell/unconfirmed_messages.sql"), {s.gsuser});
    // An event may come again for a message already shown. giLastMsgNo stops the repeat until
    // UnregisterMsgEvent sets it back to 0.
    if (QMsgUnCfm.empty() || QMsgUnCfm.front()["MSGNO"] == s.giLastMsgNo)
        return;
    const Record& newest = QMsgUnCfm.front();
    s.giLastMsgNo = newest["MSGNO"].integer();
    popUp(gfDateTimeText(true, newest["SENDDT"]) + newest["EMPSEND"].text() + newest["MTP"].text() + u' ' +
          newest["MSG"].text());
}

void MessageAlerts::popUp(const QString& text) {
    // Closed panels are null or hidden and give up their place before the level is counted.
    popUps_.removeIf([](const QPointer<QWidget>& popUp) { return !popUp || popUp->isHidden(); });
    const int step = popUpSize.height() + gap;
    // In a window 1000 high, (1000 - 30) / 138 gives 7 levels, so an eighth panel starts again at
    // the bottom. max() keeps the divisor above zero in a very low window.
    const int level =
        static_cast<int>(popUps_.size()) % std::max(1, (window_.height() - statusBarRoom) / step);
    const QPoint place(window_.width() - popUpSize.width() - gap,
                       window_.height() - statusBarRoom - (level + 1) * step);

    auto* popUp = new PopUp(window_, text);
    popUps_ << popUp;
    // A child of the panel, so closing it in mid-slide ends the animation too.
    auto* slide = new QPropertyAnimation(popUp, "pos", popUp);
    slide->setStartValue(QPoint(window_.width(), place.y()));
    slide->setEndValue(place);
    slide->setEasingCurve(QEasingCurve::OutCubic);
    slide->start();
    popUp->show();
}

} // namespace zumis
