// Every key that the settings loader registers, with its default and its description. A description begins
// with the tag under which the settings editor groups the key; "U_" marks the keys that are meant for users.
#pragma once

#include "foundation/settings.h"

#include <variant>
#include <vector>

namespace zumis {

struct SettingKey {
    enum Reading { AsStored, UpperCase, Protected };

    const char* key;
    /// A flag is true for "Y" only.
    std::variant<QString Settings::*, bool Settings::*, int Settings::*, Currency Settings::*> field;
    const char* otherwise;
    const char* description;
    Reading reading = AsStored;
};
using SettingKeys = std::vector<SettingKey>;

namespace setting_keys {
extern const SettingKeys clock;
extern const SettingKeys mis;
/// The two partner lists once more, filed among the users' keys.
extern const SettingKeys partnerListsForUsers;
/// By group code.
extern const std::vector<std::pair<const char*, SettingKeys>> otherGroups;
} // namespace setting_keys

/// Reads each key into the session's field of its name.
void readSettings(const SettingKeys& keys);

/// A protected setting in the clear; one that was stored unsealed is sealed now. Nothing when it was sealed
/// with another workstation's key: it then counts as not set and is left unchanged.
std::optional<QString> readProtectedSetting(const QString& key, const QString& description);

} // namespace zumis
