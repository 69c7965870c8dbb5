/*
 * Runs a handler when the server reports a named event. The client library calls the mailbox on a
 * thread of its own, and the mailbox posts the counts to the thread where the listener was made.
 * There the listener registers again from those counts and then runs the handler, since a
 * registration serves only once. A transaction object that is never started brings word when the
 * connection closes, which ends the listening.
 */
#include "platform/db/event_alerter.h"

#include "platform/db/engine.h"

#include <QObject>

#include <atomic>
#include <mutex>

namespace zumis::db {
namespace {

/// Called on one of the client library's threads, which may outlive the listener.
class Mailbox final : public Firebird::IEventCallbackImpl<Mailbox, engine::Status> {
public:
    using Delivery = std::function<void(const QByteArray&)>;

    void deliverTo(Delivery delivery) {
        // The same lock is held during a delivery, so once an empty delivery is set, none is
        // running and none will follow.
        const std::lock_guard lock(mutex_);
        delivery_ = std::move(delivery);
    }
    void eventCallbackFunction(unsigned length, const unsigned char* counts) override {
        const std::lock_guard lock(mutex_);
        if (delivery_ && length > 0)
            delivery_(QByteArray(reinterpret_cast<const char*>(counts), length));
    }
    void addRef() override { ++references_; }
    int release() override {
        const int left = --references_;
        if (left == 0)
            delete this;
        return left;
    }

private:
    // The first reference is the listener's own, dropped through mailbox_.
    std::atomic<int> references_ = 1;
    std::mutex mutex_;
    Delivery delivery_;
};

} // namespace

class EventAlerter::Listener final : Transaction::Observer {
public:
    Listener(Connection& connection, std::function<void()> alert)
        : presence_(connection), alert_(std::move(alert)) {
        presence_.addObserver(*this);
        mailbox_->deliverTo([this](const QByteArray& counts) {
            QMetaObject::invokeMethod(
                &context_, [this, counts] { received(counts); }, Qt::QueuedConnection);
        });
    }
    ~Listener() {
        stop();
        presence_.removeObserver(*this);
    }

    /// Each registration fires once, when the server's count passes the one given.
    void listen(const QByteArray& counts) {
        // First: a server connection reuses the spent slot, so a later release would cancel the new one.
        registration_.reset();
        registration_.reset(engine::call([&](auto* status) {
            return presence_.connection().attachment().queEvents(
                status, mailbox_.get(), counts.size(),
                reinterpret_cast<const unsigned char*>(counts.constData()));
        }));
    }

private:
    void received(const QByteArray& counts) {
        // A message queued before stop() can still arrive after it; without a registration it is
        // ignored.
        if (!registration_)
            return;
        // Registering comes before the handler, so that an event posted while the handler runs is
        // counted against the new registration.
        quietly([&] { listen(counts); });
        guarded(std::function(alert_)); // a copy: the handler may release this listener
    }
    void stop() {
        mailbox_->deliverTo({});
        // A successful cancel consumes the reference, so the pointer lets go without releasing it
        // again. After a failure the reset below drops it.
        if (registration_ &&
            quietly([&] { engine::call([&](auto* status) { registration_->cancel(status); }); }))
            std::ignore = registration_.release();
        registration_.reset();
    }
    void connectionClosing() override { stop(); }
    void transactionEnded(bool) override {}
    void transactionDestroyed() override {}

    Transaction presence_; // never started: it tells us of the disconnection
    std::function<void()> alert_;
    // Receives the queued calls; those still waiting when it is destroyed are discarded.
    QObject context_;
    engine::Reference<Mailbox> mailbox_{new Mailbox};
    engine::Reference<Firebird::IEvents> registration_;
};

EventAlerter::EventAlerter(Connection& connection, const QString& eventName, std::function<void()> alert)
    : listener_(std::make_unique<Listener>(connection, std::move(alert))) {
    const QByteArray name = eventName.toUtf8();
    constexpr char blockVersion = 1;
    // Version, length of the name in bytes, the name, then a four-byte count of zero: a name of
    // six letters A to Z makes 12 bytes.
    listener_->listen(QByteArray(1, blockVersion) + static_cast<char>(name.size()) + name + QByteArray(4, 0));
}

EventAlerter::~EventAlerter() = default;

} // namespace zumis::db
