/*
 * Changes the password of the logged-in user, in the database as a hash and then in the session.
 */
#include "shell/admin/users/password_form.h"

#include "foundation/routines.h"
#include "platform/core/secrets.h"

namespace zumis {
namespace {

// The count starts at 0, so an update that fails inside quietly() reads as no user changed.
bool storePassword(const QString& password) {
    qint64 users = 0;
    quietly([&] {
        users = gfUpdateByKey("JMISUSER", "EMPNAME", "LOGINPASSWORD", session().gsLoginName,
                              hashPassword(password));
    });
    return users > 0;
}

} // namespace

TFMisChgPw::TFMisChgPw() {
    BtnYes.onClick = EdNewPassB.onReturn = [this] { BtnYesClick(); };
}

void TFMisChgPw::FormCreate() {
    EdUSer.setText(session().gsLoginName);
}

void TFMisChgPw::BtnYesClick() {
    const QString password = EdNewPassA.trimmed();
    // storePassword() stands last so that it runs only when the other checks have passed.
    if (EdOldPass.text() != session().gsLoginPassword || password.isEmpty() ||
        password != EdNewPassB.trimmed() || !storePassword(password))
        return gpWarning(ZuConst::passwordChangeFailed);
    // The next change compares the old password with this copy.
    session().gsLoginPassword = password;
    gpWarning("Reset Password Ok");
    closeForm();
}

} // namespace zumis
