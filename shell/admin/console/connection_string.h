// ODBC connection strings, whose password is stored sealed and shown masked.
#pragma once

#include <QStringList>

#include <optional>

namespace zumis {

class ConnectionString {
public:
    /// The password in `text` may be in the clear or sealed.
    explicit ConnectionString(const QString& text = {});

    QString shown() const;
    QString stored() const;
    /// For the driver only. Refuses when another workstation's key sealed the password.
    QString plain() const;
    /// What the user made of shown(): a mask that was left alone still stands for this password.
    ConnectionString edited(const QString& text) const;
    /// Lets the user change it in a dialog; nothing after Cancel.
    std::optional<ConnectionString> editedInDialog() const;

private:
    QString joinedWith(const QString& password) const;

    /// "name=value", without the password.
    QStringList parts_;
    QString passwordName_ = "PWD";
    /// As written in the string, braces included.
    QString password_;
};

} // namespace zumis
