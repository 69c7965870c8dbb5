/*
 * Fills the session's fields from the stored settings. readSettings follows each key's member
 * pointer, whose type selects the overload of read. Texts may be protected: those are unsealed on
 * reading, and one found in the clear is sealed in the store along the way.
 */
#include "foundation/data/setting_keys.h"
#include "foundation/routines/settings_store.h"
#include "foundation/session.h"
#include "platform/core/secrets.h"

namespace zumis {
namespace {

constexpr int storedLength = 250;

void read(QString& field, const SettingKey& key) {
    // A protected key that cannot be unsealed gives an empty text, not the key's default.
    field = key.reading == SettingKey::Protected
                ? readProtectedSetting(key.key, key.description).value_or(QString())
                : gfGetConstStr(key.key, key.otherwise, key.description);
    if (key.reading == SettingKey::UpperCase)
        field = field.toUpper();
}

void read(bool& field, const SettingKey& key) {
    QString text;
    read(text, key);
    // A stored "y" counts as true just for a key read as UpperCase.
    field = text == "Y";
}

void read(int& field, const SettingKey& key) {
    field = gfGetConstInt(key.key, key.otherwise, key.description);
}

void read(Currency& field, const SettingKey& key) {
    field = gfGetConstCurr(key.key, key.otherwise, key.description);
}

} // namespace

void readSettings(const SettingKeys& keys) {
    for (const SettingKey& key : keys)
        std::visit([&](auto field) { read(session().*field, key); }, key.field);
}

std::optional<QString> readProtectedSetting(const QString& key, const QString& description) {
    const QString stored = gfGetConstStr(key, {}, description);
    if (isSealed(stored))
        return unseal(stored);
    if (!stored.isEmpty())
        quietly([&] {
            if (const QString sealed = seal(stored); sealed.size() <= storedLength) // cut, it would be lost
                gpCheckConst(key, sealed, description, true);
        });
    // The clear text is returned even if sealing failed or was skipped for length.
    return stored;
}

} // namespace zumis
