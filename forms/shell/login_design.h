// The components of the login form.
#pragma once

#include "platform/widgets/form.h"

namespace zumis {

// The Form base is complete before these initialisers run, which is why they can call add().
class LoginDesign : public Form {
public:
    Label& Label1 = add<Label>("Label1", "使用者名稱");
    Edit& Edit1 = add<Edit>("Edit1");
    Edit& Edit2 = add<Edit>("Edit2");
    Label& LbDatabase = add<Label>("LbDatabase", "資料庫").hidden();
    Combo& CBdbs = add<Combo>("CBdbs").hidden();
    Button& BTNLOGIN = add<Button>("BTNLOGIN", "確定", "ok");
    Button& BitBtn2 = add<Button>("BitBtn2", "結束工作", "close");
    Button& BtnCallHelp = add<Button>("BtnCallHelp", "遠端協助", "help");
    Memo& Memo1 = add<Memo>("Memo1").readOnly().lines(4);

protected:
    // Protected, so the layout can be built only as the base of a derived class.
    LoginDesign();
};

} // namespace zumis
