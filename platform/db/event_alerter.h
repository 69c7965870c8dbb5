// Listens for one database event (POST_EVENT) for as long as it lives.
#pragma once

#include "platform/db/transaction.h"

namespace zumis::db {

class EventAlerter {
public:
    /// `alert` runs on this thread, from its event loop: once after registering, then after every commit
    /// that posted the event. Disconnecting ends the listening.
    EventAlerter(Connection& connection, const QString& eventName, std::function<void()> alert);
    ~EventAlerter();

private:
    class Listener;
    std::unique_ptr<Listener> listener_;
};

} // namespace zumis::db
