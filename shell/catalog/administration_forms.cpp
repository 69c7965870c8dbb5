/*
 * Lists the administration forms for formCatalog(), pairing each class with the name that
 * constructForm() looks up. Building the list makes no form: an entry holds only a function that
 * makes one when it is asked for.
 */
#include "shell/admin/backup_form.h"
#include "shell/admin/calendar_form.h"
#include "shell/admin/console/sql_console.h"
#include "shell/admin/message_form.h"
#include "shell/admin/notice_form.h"
#include "shell/admin/remote/update_form.h"
#include "shell/admin/remote/web_upload_form.h"
#include "shell/admin/settings/parameter_forms.h"
#include "shell/admin/settings/settings_form.h"
#include "shell/admin/users/password_form.h"
#include "shell/admin/users/user_form.h"
#include "shell/catalog/form_catalog.h"

namespace zumis {

Catalog administrationForms() {
    Catalog forms;
    forms.push_back(listed<TFMISUSERFORMEDIT>("FMISUSERFORMEDIT"));
    forms.push_back(listed<TFMisChgPw>("FMisChgPw"));
    forms.push_back(listed<TFMisMsgEdit>("FMisMsgEdit"));
    forms.push_back(listed<TFMisNotify>("FMisNotify"));
    forms.push_back(listed<TFMisConstEdit>("FMisConstEdit"));
    forms.push_back(listed<TFMisParamEdit>("FMisParamEdit"));
    forms.push_back(listed<TFMisRmkEdit>("FMisRmkEdit"));
    forms.push_back(listed<TFMisDateEdit>("FMisDateEdit"));
    forms.push_back(listed<TFMisB_R>("FMisB_R"));
    // The small "f" follows the class name. The search ignores case, so "FSQLTOOL" finds it too.
    forms.push_back(listed<TfSQLTOOL>("fSQLTOOL"));
    forms.push_back(listed<TFSwUdExe>("FSwUdExe"));
    forms.push_back(listed<TFWebRecUpLoad>("FWebRecUpLoad"));
    // Returned by value; formCatalog() copies these entries in ahead of the other three lists.
    return forms;
}

} // namespace zumis
