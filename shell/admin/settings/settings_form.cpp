/*
 * Lists the settings as rows and lets their values be changed, with protected values masked and
 * the connection string shown in a form of its own. valueText() decides what a cell shows. Typed
 * connection strings and both buttons write through storeValue(), which checks the length. A post
 * commits the row at once, and closing the form loads the settings again for the running program.
 */
#include "shell/admin/settings/settings_form.h"

#include "foundation/data/setting_keys.h"
#include "foundation/routines.h"
#include "foundation/workstation.h"
#include "platform/core/secrets.h"
#include "shell/admin/console/connection_string.h"
#include "shell/admin/remote/remote_call.h"
#include "shell/admin/tools.h"
#include "shell/window/main_form.h"

namespace zumis {
namespace {

// The web password is added by hand to the keys marked Protected. rowIsProtected() builds this
// list once and keeps it for the run.
QStringList protectedKeys() {
    QStringList keys{webPasswordKey};
    for (const SettingKey& key : setting_keys::mis)
        if (key.reading == SettingKey::Protected)
            keys << key.key;
    return keys;
}

} // namespace

TFMisConstEdit::TFMisConstEdit()
    : TFA0("FMisConstEdit", "系統常數管理"), SettingsDesign(static_cast<TFA0&>(*this)) {
    Field& value = qMain.declare("CONSTDATA");
    value.onGetText = [this](const Field&) { return valueText(); };
    // The user types over the shown form of a connection string, so the text is applied to the old
    // value instead of replacing it. Other rows keep what was typed.
    value.onValidate = [this, &value] {
        if (rowIsConnectionString())
            storeValue(ConnectionString(value.oldValue().text()).edited(value.text()).stored());
    };
    BtnBuitADO.onClick = [this] { BtnBuitADOClick(); };
    BtnSecret.onClick = [this] { BtnSecretClick(); };
    MGrid.onDblClick = [this] {
        if (rowIsProtected())
            BtnSecretClick();
    };
    CBAll.onChange = [this] { requery(); };
    // Every row is committed as it is left, so a change taken back with Esc leaves nothing to save.
    runAfter(qMain.afterCancel, [this] {
        if (TR1.active())
            RollbackEdit();
    });
}

// Open edits are refused first. The reload needs a live connection, and guarded() keeps a failure
// in it from holding the form open.
void TFMisConstEdit::FormClose() {
    requireNotEditing();
    if (FMain().loggedIn() && session().gDbMain.connected()) {
        forgetSettings();
        guarded([] { FMain().LoadSettings(); });
        mainWindow().collapseBrowser();
    }
    TFA0::FormClose();
}

void TFMisConstEdit::QMainBeforeOpen() {
    TFA0::QMainBeforeOpen();
    gpClearWhere(qMain);
    gpAddWhereNot(qMain, "CONSTDESC", "[sys]%");
    gpAddWhere(qMain, "CONSTNO", edno.trimmed());
    gpAddWhere(qMain, "CONSTDATA", edtvalue.trimmed());
    gpAddWhere(qMain, "CONSTDESC", QQ1.trimmed());
    // Text in any of the three boxes lifts the limit to "[U" rows. With all three empty, an
    // ordinary user with CBAll unticked sees only those.
    const bool searching = !(edno.trimmed() + edtvalue.trimmed() + QQ1.trimmed()).isEmpty();
    if (!searching && !session().gbAdminUser && !gfIsDevMachine() && !CBAll.isChecked())
        gpAddWhere(qMain, "CONSTDESC", "[U%");
}

bool TFMisConstEdit::rowIsProtected() {
    static const QStringList keys = protectedKeys();
    return keys.contains(qMain["CONSTNO"].text(), Qt::CaseInsensitive);
}

bool TFMisConstEdit::rowIsConnectionString() {
    return qMain["CONSTNO"].text().compare("gsPilotADOString", Qt::CaseInsensitive) == 0;
}

QString TFMisConstEdit::valueText() {
    const QString value = qMain["CONSTDATA"].text();
    // An empty value stays empty, so an unset secret can be told from a set one. The mask has a
    // fixed length and does not give away the real one.
    if (rowIsProtected())
        return value.isEmpty() ? value : "********";
    return rowIsConnectionString() ? ConnectionString(value).shown() : value;
}

// A cell would show a secret while it is typed, so it is asked for in a masked box.
void TFMisConstEdit::QMainAfterScroll() {
    TFA0::QMainAfterScroll();
    MGrid.column("CONSTDATA").readOnly = rowIsProtected();
    BtnSecret.setEnabled(rowIsProtected());
    BtnBuitADO.setEnabled(!qMain.isEmpty() && !rowIsProtected());
    const QString value = qMain["CONSTDATA"].text();
    if (rowIsProtected() && isSealed(value) && !unseal(value))
        gpShowStatus(sealedElsewhere(qMain["CONSTNO"].text()));
}

void TFMisConstEdit::qMainBeforeInsert() {
    silentAbort(); // only the program creates settings
}

void TFMisConstEdit::QMainAfterPost() {
    TFA0::QMainAfterPost();
    TR1.commit();
    forgetSettings();
}

// Expects the value in its stored form, since sealing can make it longer than what was typed. Too
// long a value is refused before the field is touched.
void TFMisConstEdit::storeValue(const QString& value) {
    if (value.size() > qMain["CONSTDATA"].size())
        refuse("內容太長 加密後無法儲存");
    qMain["CONSTDATA"].setQuietly(value);
}

void TFMisConstEdit::BtnBuitADOClick() {
    // Cancelling the dialog yields nothing, so the row never enters editing.
    if (const auto built = ConnectionString(qMain["CONSTDATA"].text()).editedInDialog()) {
        BtnMdfClick();
        storeValue(built->stored());
    }
}

void TFMisConstEdit::BtnSecretClick() {
    QString secret;
    if (!gfInputBox("設定密碼", qMain["CONSTDESC"].text(), true, false, secret))
        return;
    BtnMdfClick();
    // An empty secret is stored empty, not sealed, so that the cell shows blank. The post below
    // commits it through QMainAfterPost().
    storeValue(secret.isEmpty() ? secret : seal(secret));
    qMain.post();
}

} // namespace zumis
