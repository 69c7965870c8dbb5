// Pops up the newest unconfirmed message or reply of the session user whenever the database announces one.
#pragma once

#include "platform/db/event_alerter.h"

#include <QObject>
#include <QPointer>

namespace zumis {

class MessageAlerts {
public:
    /// The pop-ups slide into the corner of `window`. Raises an Error when the events cannot be had.
    explicit MessageAlerts(QWidget& window);
    /// Takes its pop-ups away: they are not for the next user.
    ~MessageAlerts();

private:
    void IB_EEventAlert();
    void popUp(const QString& text);

    QWidget& window_;
    QList<QPointer<QWidget>> popUps_;
    db::EventAlerter alerter_;
};

} // namespace zumis
