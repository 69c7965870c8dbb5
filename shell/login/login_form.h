// The login form: the only form on the desk while nobody is logged in.
#pragma once

#include "forms/shell/login_design.h"

namespace zumis {

class TFlog0 : public LoginDesign {
public:
    void FormCreate() override;
    void FormActivate() override;
    void FormClose() override;

private:
    void describeProgram();
    void offerDatabases();
    void rememberDatabase(const QString& text);
    void BTNLOGINClick();
    void CBdbsDblClick();

    /// One database a line.
    QString listFile_;
};

class TFlogin : public TFlog0 {
public:
    void FormCreate() override;
};

} // namespace zumis
