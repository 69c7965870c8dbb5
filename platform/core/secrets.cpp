/*
 * Hashes and checks passwords, seals short secrets with a key file, and verifies signatures, all
 * through libsodium. A sealed text is the mark followed by the Base64 of nonce and box, and unseal
 * takes it apart by the same sizes. Sealing creates the key file when there is none, while
 * unsealing just reads it. Losing or replacing that file makes earlier sealed texts unreadable.
 */
#include "platform/core/secrets.h"

#include "platform/core/errors.h"
#include "platform/core/private_file.h"
#include "platform/core/program_folder.h"

#include <QFile>

#include <sodium.h>

namespace zumis {
namespace {

const QString sealMark = "sealed:";
constexpr qsizetype nonceSize = crypto_secretbox_NONCEBYTES;
constexpr qsizetype macSize = crypto_secretbox_MACBYTES;

// sodium_init may be called repeatedly, so each public function that needs the library starts it
// itself and callers need no set-up.
void startSodium() {
    if (sodium_init() < 0)
        throw Error("無法啟動加密程式庫");
}

unsigned char* bytesOf(QByteArray& bytes) {
    return reinterpret_cast<unsigned char*>(bytes.data());
}

QByteArray randomBytes(qsizetype count) {
    QByteArray bytes(count, 0);
    randombytes_buf(bytes.data(), count);
    return bytes;
}

QString keyPath() {
    return programFolder() + "ZuMis.key";
}

// A file of any other length counts as no key, because the library reads exactly KEYBYTES bytes
// from the pointer it gets.
std::optional<QByteArray> readKey() {
    QFile file(keyPath());
    const QByteArray key = file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    return key.size() == crypto_secretbox_KEYBYTES ? std::optional(key) : std::nullopt;
}

// NewOnly makes the open fail when the file exists, so an existing key is not overwritten, even if
// two copies of the program get here together.
void createKeyIfMissing() {
    QFile file(keyPath());
    // Private before it holds the key; the permission bits alone mean nothing on Windows.
    if (file.open(QIODevice::WriteOnly | QIODevice::NewOnly, QFile::ReadOwner | QFile::WriteOwner)) {
        keepPrivate(keyPath());
        file.write(randomBytes(crypto_secretbox_KEYBYTES));
    }
}

} // namespace

QString hashPassword(const QString& password) {
    startSodium();
    const QByteArray plain = password.toUtf8();
    QByteArray hash(crypto_pwhash_STRBYTES, 0);
    if (crypto_pwhash_str(hash.data(), plain.constData(), plain.size(), crypto_pwhash_OPSLIMIT_INTERACTIVE,
                          crypto_pwhash_MEMLIMIT_INTERACTIVE) != 0)
        throw Error("記憶體不足 無法處理密碼");
    // Converting from the char pointer stops at the first zero byte, which drops the unused rest
    // of the buffer.
    return hash.constData();
}

bool passwordMatches(const QString& password, const QString& hash) {
    startSodium();
    const QByteArray plain = password.toUtf8();
    // Padded with zero bytes to the full size that the library expects, so a short or empty stored
    // hash fails to match and is not read past its end.
    const QByteArray stored = hash.toLatin1().leftJustified(crypto_pwhash_STRBYTES, 0);
    return crypto_pwhash_str_verify(stored.constData(), plain.constData(), plain.size()) == 0;
}

QString seal(const QString& secret) {
    startSodium();
    createKeyIfMissing();
    auto key = readKey();
    if (!key)
        throw Error("無法讀取金鑰檔 " + keyPath());
    QByteArray plain = secret.toUtf8();
    // A new nonce each time, so sealing the same secret twice gives different texts. It is not
    // secret and travels in front of the box.
    QByteArray nonce = randomBytes(nonceSize);
    QByteArray box(plain.size() + macSize, 0);
    crypto_secretbox_easy(bytesOf(box), bytesOf(plain), plain.size(), bytesOf(nonce), bytesOf(*key));
    return sealMark + QString::fromLatin1((nonce + box).toBase64());
}

bool isSealed(const QString& text) {
    return text.startsWith(sealMark);
}

std::optional<QString> unseal(const QString& sealed) {
    startSodium();
    auto key = readKey();
    QByteArray stored = QByteArray::fromBase64(sealed.mid(sealMark.size()).toLatin1());
    // The size check comes before the subtraction below, which would otherwise give a negative
    // length. An empty secret still fills nonceSize + macSize bytes.
    if (!key || !isSealed(sealed) || stored.size() < nonceSize + macSize)
        return std::nullopt;
    QByteArray plain(stored.size() - nonceSize - macSize, 0);
    // The box starts after the nonce and includes the MAC. A non-zero result means that the MAC
    // did not fit the key and the data.
    if (crypto_secretbox_open_easy(bytesOf(plain), bytesOf(stored) + nonceSize, stored.size() - nonceSize,
                                   bytesOf(stored), bytesOf(*key)) != 0)
        return std::nullopt;
    return QString::fromUtf8(plain);
}

bool signatureMatches(const QByteArray& data, const QByteArray& signature, const QByteArray& publicKey) {
    startSodium();
    const auto raw = [](const QByteArray& bytes) {
        return reinterpret_cast<const unsigned char*>(bytes.constData());
    };
    // The lengths are tested first because the verify call takes bare pointers for signature and
    // key and reads a fixed number of bytes from each.
    return signature.size() == crypto_sign_BYTES && publicKey.size() == crypto_sign_PUBLICKEYBYTES &&
           crypto_sign_verify_detached(raw(signature), raw(data), data.size(), raw(publicKey)) == 0;
}

} // namespace zumis
