// What every form and routine knows about the running session.
#pragma once

#include "foundation/settings.h"
#include "platform/dataset/field_ref.h"
#include "platform/dataset/query.h"

#include <QImage>
#include <QLabel>
#include <QPointer>
#include <QScopedValueRollback>

namespace zumis {

/// What a form sets before it prints; the print step copies it into the report header record.
struct ReportVariables {
    QString rpttl1, rpttl2, rpsummary, rpsum1, rpfoot1, rpfoot2;
    QString rprmk1, rprmk2, rprmk3, rprmk4, rprmk5, rprmk6, rprmk7;
    Currency rptotal, rpqty1, rpqty2, rpqty3, rpqty4;
    Value rpdt1, rpdt2;
    bool printprice = false;
    /// The period of the last search.
    QString rpdate_date;
    /// The header's drawings and picture.
    QString gsrpDrawFilename, gsrp2DrawFilename;
    QImage rpDraw1Img;
    /// Texts for the header's barcodes and QR codes; each is cleared once it has been drawn.
    QString barcodeimg, bar1code, bar2code, bar3code, bar4code, bar5code, bar6code, bar7code, bar8code,
        bar9code, bar10code, barCode39, bar270, barimg1QrCode, barimg2QrCode, barimg3QrCode;
    /// Fields that name a detail row's picture file, or give the text of its barcode or QR code.
    FieldRef goQrd_dtl_FileField, goQrd_dtl_FileField2, goQrd_dtl_FileField3;
    FieldRef goQrd_dtl_BarStrField, goQrd_dtl_BarStrField2, goQrd_dtl_BarStrField3;
    FieldRef goQrd_dtl_QrCodeField, goQrd_dtl_QrCodeField2, goQrd_DXF0FileField, goQrd_DXF1FileField;
};

/// There is one at a time: session() is the one that is alive.
struct Session : Settings, ReportVariables {
    Session();
    ~Session();

    // Who is logged in.
    /// The signature in stamps and logs: the user's own, else the login name.
    QString gsuser = "[SYS]";
    QString gsLoginName;
    /// Kept for the password prompt; never stored, shown or logged.
    QString gsLoginPassword;
    QString gsEmpLevel = "A", gsEmpGroup = "A";
    QString gsEmpNo, gsEmpTeam;
    QString gsEmpTitle, gsTeamNo, gsEmpGroup2, gsTeamNo2, gsEmpDg, gsEmpRmk1, gsEmpTelExt, gsRightAgent;
    /// The rights string of the form that is being opened.
    QString gsFormRight;
    QString gsAdminList;
    bool gbAdminUser = false;
    /// Edit forms stay read-only until Modify is pressed.
    bool gbExplicitModify = false;
    QString gsLastDbName;

    // The clock, which gpGetServerTime moves.
    Value gtnow{zeroDate, QTime(0, 0)};
    QDate gdtoday = zeroDate;
    QTime gtTimeOfDay{0, 0};
    Value gtNowMinute, gtLastServerTime;
    int giThisYm = 0;
    /// Server time minus workstation time, in ten-thousandths of a day.
    qint64 giServerTimeOffset = 0;

    // The program and its database.
    QString gsExeDir, gsExeName, gsExeVersion;
    QDateTime gdExeFileDate;
    /// Empty before the first login, when errors are only shown.
    QString gsErrLogFile;
    QString gsHomePage;
    int giDbParamVer = 0;
    int giNtdDigits = 0;
    /// The partner row that stands in for the company while the form in front prints.
    QString gsCurComNo;

    db::Connection gDbMain;
    db::Transaction gTrMain{gDbMain};
    db::Transaction TRAutoCommit{gDbMain, db::Transaction::AutoCommit};
    db::Transaction TRUpdate{gDbMain};
    /// Runs ad-hoc SQL. Read its rows before the next routine uses it.
    Query gqShared{TRUpdate};

    struct StoredSetting {
        QString key, value, description;
    };
    /// The settings table by upper-cased key; empty until it is first read.
    QHash<QString, StoredSetting> gmtConst;
    /// The message panel of the status bar.
    QPointer<QLabel> gpnlMsg;
    /// Scratch lists, filled and read within one operation.
    QStringList gslShare, gslShare2, gslShare3;

    /// While rows are copied, or filled from another document, field handlers skip their look-ups.
    bool gbCopyingRec = false, gbHandOver = false;
    bool gbUpperCaseEdit = true;
    qint64 giLastMsgNo = 0;
    QString gsCurSqlText;
};

Session& session();

/// Raises gbHandOver or gbCopyingRec for a scope.
class Raised {
public:
    explicit Raised(bool& flag) : flag_(flag, true) {}

private:
    QScopedValueRollback<bool> flag_;
};

/// True while a row is being filled by a copy or a hand-over.
inline bool skipsLookUps() {
    return session().gbCopyingRec || session().gbHandOver;
}

/// Whether the user may only read the help texts.
bool gfHelpReadOnly();

} // namespace zumis
