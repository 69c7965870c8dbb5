/*
 * Splits an ODBC connection string into its plain parts and one password, and joins them again
 * with the password masked, sealed or in the clear. The password is kept apart so that each output
 * decides its form at the last moment; it ends up behind the other parts, wherever it stood
 * before.
 */
#include "shell/admin/console/connection_string.h"

#include "forms/shell/admin/tool_designs.h"
#include "foundation/routines/messages.h"
#include "platform/core/secrets.h"
#include "platform/widgets/dialogs.h"
#include "shell/admin/console/odbc_source.h"

#include <QRegularExpression>

namespace zumis {
namespace {

const QString passwordMask = "********";

QString braced(const QString& value) {
    // Values with these characters, or with a space at either end, need braces, and a closing
    // brace inside is doubled: a}b becomes {a}}b}.
    static const QRegularExpression special(R"([;{}"]|^\s|\s$)");
    return value.contains(special) ? u'{' + QString(value).replace("}", "}}") + u'}' : value;
}

} // namespace

ConnectionString::ConnectionString(const QString& text) {
    // A value in braces or quotes may hold semicolons.
    static const QRegularExpression part(R"(([^;=]+)(?:=\s*((?:\{(?:[^}]|\}\})*\}|"[^"]*")?[^;]*))?)");
    static const QRegularExpression secret("(pwd|password)$", QRegularExpression::CaseInsensitiveOption);
    for (auto matches = part.globalMatch(text); matches.hasNext();) {
        const auto match = matches.next();
        const QString name = match.captured(1).trimmed();
        // Matches the end of the name, so "Database Password" counts too. The name is kept as
        // written, for joinedWith to use again.
        if (name.contains(secret)) {
            passwordName_ = name;
            password_ = match.captured(2).trimmed();
        } else if (!name.isEmpty()) {
            parts_ << match.captured().trimmed();
        }
    }
}

QString ConnectionString::joinedWith(const QString& password) const {
    // Tests the stored password, not the argument, so a string without one gets no empty password
    // part and no mask.
    return (password_.isEmpty() ? parts_ : parts_ + QStringList{passwordName_ + u'=' + password}).join(u';');
}

QString ConnectionString::shown() const {
    return joinedWith(passwordMask);
}

QString ConnectionString::stored() const {
    // A password that is already sealed passes through unchanged; sealing it twice would leave
    // plain() with sealed text.
    return joinedWith(password_.isEmpty() || isSealed(password_) ? password_ : seal(password_));
}

QString ConnectionString::plain() const {
    const auto password = isSealed(password_) ? unseal(password_) : password_;
    if (!password)
        refuse("連接字串的密碼是在其他工作站設定的 本工作站無法讀取 請重新輸入密碼");
    return joinedWith(*password);
}

ConnectionString ConnectionString::edited(const QString& text) const {
    ConnectionString result(text);
    // The mask coming back means the user did not touch the password, so the old one is carried
    // over, sealed or not.
    if (result.password_ == passwordMask)
        result.password_ = password_;
    return result;
}

std::optional<ConnectionString> ConnectionString::editedInDialog() const {
    ConnectionDialogDesign dialog;
    dialog.MmParts.setText(parts_.join(u'\n'));
    dialog.EdPassword.setText(password_.isEmpty() ? QString() : passwordMask);
    const auto entered = [&] {
        const QString password = dialog.EdPassword.text();
        // Each line becomes a part again. Braces keep a typed semicolon from splitting the
        // password, and the mask needs none, so edited() still recognises it.
        return edited(dialog.MmParts.text().replace(u'\n', u';') +
                      (password.isEmpty() ? QString() : u';' + passwordName_ + u'=' + braced(password)));
    };
    dialog.BtnTest.onClick = [&] {
        try {
            // Opening the source is the whole test; it closes again at the end of this block.
            const OdbcSource source(entered().plain());
            gpWarning("連線成功");
        } catch (const Error& error) {
            gpWarning(error.message());
        }
    };
    return dialogs().run(dialog) == QDialog::Accepted ? std::optional(entered()) : std::nullopt;
}

} // namespace zumis
