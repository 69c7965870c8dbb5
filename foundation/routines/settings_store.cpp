/*
 * Keeps settings in the table jmisconst behind a cache in the session. gpCheckConst loads the
 * whole table when the cache is empty, then looks the key up, adds it if it is new and brings its
 * description up to date. The typed getters go through gfGetConstStr, which turns an exception
 * into an empty text. gfFormSetting works apart from this, straight on jmisparad and without the
 * cache.
 */
#include "foundation/routines/settings_store.h"

#include "foundation/routines/numbering.h"
#include "foundation/routines/texts.h"
#include "foundation/session.h"

namespace zumis {
namespace {

constexpr int keyLength = 20;
constexpr int textLength = 250;

// Each statement commits by itself, so a stored setting does not depend on the outcome of a form's
// transaction.
db::Transaction& store() {
    return session().TRAutoCommit;
}

} // namespace

void forgetSettings() {
    session().gmtConst.clear();
}

QString gpCheckConst(const QString& key, const QString& value, const QString& description, bool overwrite,
                     bool reload) {
    auto& cache = session().gmtConst;
    if (reload)
        forgetSettings();
    if (cache.isEmpty())
        for (const Record& row : store().select("select constno, constdata, constdesc from jmisconst"))
            cache.insert(row[0].text().toUpper(), {row[0].text(), row[1].text(), row[2].text()});

    const Session::StoredSetting given{key.left(keyLength), leftCharacters(value, textLength),
                                       leftCharacters(description, textLength)};
    // The key was shortened before this lookup, since a row added here holds only its first 20
    // characters; upper case lets "abc" find "ABC".
    const auto known = cache.find(given.key.toUpper());
    if (known == cache.end()) {
        // Another workstation may just have stored it.
        quietly([&] {
            store().execute("insert into jmisconst (constno, constdata, constdesc) values (?, ?, ?)",
                            {given.key, given.value, given.description});
        });
        // The default enters the cache even if the insert failed, so later calls find the key and
        // do not try again.
        return cache.insert(given.key.toUpper(), given)->value;
    }
    if (known->description != given.description) {
        quietly([&] {
            // known->key is the spelling in the table, which may differ in case from the key asked
            // for.
            store().execute("update jmisconst set constdesc = ? where constno = ?",
                            {given.description, known->key});
        });
        known->description = given.description;
    }
    if (overwrite) {
        // Not guarded, unlike the description: an exception reaches the caller and leaves the
        // cached value as it was.
        store().execute("update jmisconst set constdata = ? where constno = ?", {given.value, known->key});
        known->value = given.value;
    }
    return known->value;
}

QString gfGetConstStr(const QString& key, const QString& otherwise, const QString& description,
                      const QString& pathPrefix, bool overwrite, bool reload) {
    QString value;
    if (!quietly([&] { value = gpCheckConst(key, otherwise, description, overwrite, reload); }))
        return {};
    // With the prefix "D:\pic\", "a.jpg" becomes "D:\pic\a.jpg"; an empty value becomes the prefix
    // alone.
    return value.contains("\\\\") ? value : pathPrefix + value;
}

int gfGetConstInt(const QString& key, const QString& otherwise, const QString& description, bool reload) {
    // A stored "12a" gives 0, not the default, which counts only when the key is new.
    return gfGetConstStr(key, otherwise, description, {}, false, reload).toInt();
}

Currency gfGetConstCurr(const QString& key, const QString& otherwise, const QString& description,
                        bool reload) {
    return amountIn(gfGetConstStr(key, otherwise, description, {}, false, reload)).value_or(0);
}

QDate gfGetConstDate(const QString& key, const QString& otherwise, const QString& description, bool reload) {
    const auto moment = parseDateTime(gfGetConstStr(key, otherwise, description, {}, false, reload));
    return moment ? moment->date() : noDate;
}

void gpDeleteConst(const QString& key) {
    if (store().execute("delete from jmisconst where constno = ?", {key}) > 0)
        forgetSettings();
}

QString gfFormSetting(const QString& formName, const QString& value) {
    QString result = value;
    quietly([&] {
        // The search leaves out the first character of the form name: "FMain" looks for "Main". If
        // several rows match, the first by params1 is used.
        const Records rows = store().select("select pk_param, params2 from jmisparad where paramname = 'QRD'"
                                            " and params0 = ? and params1 containing ? order by params1",
                                            {session().gsuser, formName.mid(1, 30)});
        if (value.isEmpty())
            result = rows.empty() ? QString() : rows.front()[1].text();
        else if (rows.empty())
            store().execute("insert into jmisparad (pk_param, paramname, params0, params1, params2)"
                            " values (?, 'QRD', ?, ?, ?)",
                            {gfGenId(), session().gsuser, formName, value});
        else if (rows.front()[1] != value)
            store().execute("update jmisparad set params2 = ? where pk_param = ?", {value, rows.front()[0]});
    });
    return result;
}

} // namespace zumis
