// Password hashes, and secrets sealed with this workstation's key.
#pragma once

#include <QString>

#include <optional>

namespace zumis {

/// A salted Argon2id hash of at most 128 characters.
QString hashPassword(const QString& password);
bool passwordMatches(const QString& password, const QString& hash);

/// Seals with the owner-only key file "ZuMis.key" of the program folder, which the first use creates.
QString seal(const QString& secret);
bool isSealed(const QString& text);
/// Nothing when the text is damaged or was sealed with another key.
std::optional<QString> unseal(const QString& sealed);

/// Whether `signature` is the detached Ed25519 signature of `data` by the owner of the 32-byte key.
bool signatureMatches(const QByteArray& data, const QByteArray& signature, const QByteArray& publicKey);

} // namespace zumis
