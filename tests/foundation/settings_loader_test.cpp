/*
 * Checks how settings stored in the database become session values, and how the report header
 * record is built from company data. The base fixture has already connected and loaded the
 * settings once before a test body starts. A test then changes stored rows or session values,
 * loads again, and compares the session with the table, since a load may also write back to the
 * table.
 */
#include "foundation/workstation.h"
#include "platform/core/secrets.h"
#include "platform/io/picture.h"
#include "tests/foundation/shared_data_test.h"
#include "tests/support/outside_tools.h"

#include <QDialog>
#include <QFile>

namespace zumis::test {
namespace {

class SettingsLoader : public SharedDataTest {
protected:
    // Expecting one changed row per key means the key must already be in the table, so a
    // misspelled key fails here. An empty list just repeats the load.
    void loginWith(const std::vector<std::pair<QString, QString>>& settings) {
        for (const auto& [key, value] : settings)
            EXPECT_EQ(execute("update jmisconst set constdata = ? where constno = ?", {value, key}), 1);
        FDmPuB().LoadSettings();
    }
    QString stored(const QString& key) {
        return scalar("select constdata from jmisconst where constno = ?", {key}).text();
    }
};

TEST_F(SettingsLoader, ANewDatabaseGetsDefaultsThatWork) {
    EXPECT_EQ(session().grtaxrate, 5);
    EXPECT_EQ(session().giDbParamVer, 20240321);
    EXPECT_EQ(stored("gsDefaultOrdType"), "OD");
    EXPECT_EQ(session().gsStrCtn1, "");
    for (const QString& sql : {session().gsSQLcustm, session().gsSQLSuppm, session().gsSQLma,
                               session().gsSQLIttype, session().gsSQLItemm}) {
        // The handler is registered first because ShowPickList runs the dialog before it returns.
        // Running each statement proves that the default SQL is valid.
        boxes.operate([](QDialog& list) { list.reject(); });
        EXPECT_NO_THROW(FDmPuB().ShowPickList({sql})) << sql.toStdString();
    }
    FDmPuB().LoadSettings(";ctn;");
    EXPECT_EQ(session().gsStrCtn1, "大");
}

TEST_F(SettingsLoader, StoredValuesAreReadByTheirKind) {
    setNow(QDate(2024, 3, 5));
    session().gsuser = "ANN";
    loginWith({{"gbQQclear", "y"},
               {"gbCanSetObjType", "y"},
               {"giQyDateRange", "ten"},
               {"gsADMIN", "ANNA;BOB"},
               {"GDSYSBEGIN", "2030/01/01"},
               {"gbShow_editButton", "Y"}});
    // A lower-case y does not switch gbQQclear on, yet it does switch gbCanSetObjType on. ANN is
    // not an administrator here, because ANNA contains the name but is another user.
    EXPECT_FALSE(session().gbQQclear || session().gbAdminUser);
    EXPECT_TRUE(session().gbCanSetObjType && session().gbExplicitModify);
    EXPECT_EQ(session().giQyDateRange, 0);
    // A start date after today is replaced by the day one year back: 2030/01/01 read on 2024/03/05
    // gives 2023/03/05. The past date further down is taken as stored.
    EXPECT_EQ(session().GDSYSBEGIN, QDate(2023, 3, 5));

    workstation().gbDiagnostics = true;
    loginWith({{"gsADMIN", "BOB;ANN"}, {"GDSYSBEGIN", "2020/01/01"}});
    EXPECT_TRUE(session().gbAdminUser && !session().gbExplicitModify);
    EXPECT_EQ(session().GDSYSBEGIN, QDate(2020, 1, 1));
}

TEST_F(SettingsLoader, ALoginKeepsTheTitlesThatUsersGaveAGroup) {
    execute("update jmisparam set params0 = 'mine' where paramname = 'QRD'");
    session().giDbParamVer = 0; // as at the program's start
    loginWith({});
    EXPECT_EQ(scalar("select params0 from jmisparam where paramname = 'QRD'"), "mine");
}

TEST_F(SettingsLoader, ASecretIsSealedAndLeftAloneByOtherWorkstations) {
    loginWith({{"gsUserInitPassword", "START"}});
    // loginWith wrote START in clear, so the load itself must have replaced it with the sealed
    // form.
    const QString sealed = stored("gsUserInitPassword");
    EXPECT_TRUE(isSealed(sealed));
    loginWith({});
    EXPECT_EQ(session().gsUserInitPassword, "START");
    // Without its key file this home behaves like another workstation. The value cannot be opened
    // and reads as empty, but the sealed text must stay in the table for those who hold the key.
    QFile::remove(inHome("ZuMis.key"));
    loginWith({});
    EXPECT_EQ(session().gsUserInitPassword, "");
    EXPECT_EQ(stored("gsUserInitPassword"), sealed);
}

TEST_F(SettingsLoader, TheReportHeaderFollowsTheCompanyAndUsesItsBarcodesOnce) {
    MemTable& header = FDmPuB().MtRePort;
    loginWith({{"SYSCOM", "本公司"}});
    insert("jsacustm", {{"custno", "SYS2"}, {"custname", "分公司"}, {"custtel1", "07-1"}});
    session().gsCurComNo = "SYS2";
    // Set once and not cleared by the test: the first load turns it into an image, and the second
    // must find nothing left to print.
    session().bar10code = "OD1";
    FDmPuB().LoadCompanyData(true);
    EXPECT_EQ(header["syscom"].text() + header["systel"].text(), "分公司TEL:07-1");
    EXPECT_EQ(scannedFrom(Picture::fromData(header["bar10code"].bytes()).toImage()), QStringList{"OD1"});

    session().gsCurComNo.clear();
    FDmPuB().LoadCompanyData(true);
    EXPECT_EQ(header["syscom"].text() + header["systel"].text(), "本公司TEL:");
    EXPECT_TRUE(header["bar10code"].isNull());
    EXPECT_EQ(header.recordCount(), 1);
}

} // namespace
} // namespace zumis::test
