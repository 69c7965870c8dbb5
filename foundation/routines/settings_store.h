// The settings table, read through a cache. The first read of a key stores it with its default.
#pragma once

#include "platform/core/value.h"

namespace zumis {

/// Makes sure that the key's row exists with this description, and returns its value. Keys ignore case and
/// count 20 characters. `overwrite` stores `value`; `reload` reads the table again first.
QString gpCheckConst(const QString& key, const QString& value, const QString& description,
                     bool overwrite = false, bool reload = false);

// None of the getters raises: a value of the wrong form gives "", 0 or "no date".
/// A `pathPrefix` goes in front of any value that is not a network path.
QString gfGetConstStr(const QString& key, const QString& otherwise, const QString& description,
                      const QString& pathPrefix = {}, bool overwrite = false, bool reload = false);
int gfGetConstInt(const QString& key, const QString& otherwise, const QString& description,
                  bool reload = false);
Currency gfGetConstCurr(const QString& key, const QString& otherwise, const QString& description,
                        bool reload = false);
QDate gfGetConstDate(const QString& key, const QString& otherwise, const QString& description,
                     bool reload = false);
void gpDeleteConst(const QString& key);
/// Makes the next read load the table again.
void forgetSettings();

/// The user's own choice for a form: stores a value that is given, and returns the stored one otherwise.
QString gfFormSetting(const QString& formName, const QString& value = {});

} // namespace zumis
