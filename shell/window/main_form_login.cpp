// The start of a session.
#include "foundation/data/index_statistics.h"
#include "foundation/data/schema_upgrade.h"
#include "foundation/data/shared_data.h"
#include "foundation/routines.h"
#include "platform/io/files.h"
#include "shell/application.h"
#include "shell/notices/notice_page.h"
#include "shell/window/main_form.h"

#include <QNetworkAccessManager>
#include <QNetworkReply>

namespace zumis {
namespace {

constexpr int browserWidth = 600;
constexpr int withdrawnVersionMarker = 20100608;

void readOwnSettings() {
    Session& s = session();
    s.gsDefaultOrdType = gfGetConstStr("gsDefaultOrdType", "QU", "[U_sa]訂單(報價單)作業預設單別");
    s.gsCuPriceType = gfGetConstStr(
        "gsCuPriceType", "",
        "[U_cu]客戶售價基礎選項 exp:0:牌價;1:定價1;2:定價2;3:定價3;4:定價4;5:定價5;6:主檔最後售價;7:主檔最後進價;8:主檔標準成本;9:歷史單價");
    s.gsCuItBrandList = gfGetConstStr("gsCuItBrandList", "", "[U_sa001]產品品牌或材質選項， SONY;NOKIA;...;");
    s.gsMis_HD_FBDB = gfGetConstStr("gsMis_HD_FBDB", "", "[U_HQ001]HQ資料庫");
    s.gsMisCunoOnHQ = gfGetConstStr("gsMisCunoOnHQ", "", "[U_HQ002]本分公司在HQ的客戶編號");
    s.gsMisHQSuppno = gfGetConstStr("gsMisHQSuppno", "", "[U_HQ003]本系統的HQ廠商編號");
    s.giQcRs232PortNum = gfGetConstInt("giQcRs232PortNum", "3", "[U_qcDr000]攻速機RS232連接之PortNum");
    // Two letters, the first for goods received and the second for goods shipped: YN expands
    // automatically on receipts only, NY on shipments only, and NN leaves both to the user.
    s.gsPkAutoItSubIO =
        gfGetConstStr("gsPkAutoItSubIO", "NN",
                      "[U_pk001]進出貨展開入庫(領料)單 NN:手動  YN:進貨自動 NY:出貨自動  YY:進出貨都自動");
    s.gsQcdataFormat =
        gfGetConstStr("gsQcdataFormat", "6;4;5", "[U_qcDr001]螺絲攻速測試RS232信號列表[開始;微動;斷電]");
}

} // namespace

// The order is fixed: connect, check the user, drop the old settings, read the new ones, upgrade
// the schema. An early return or an exception before dismiss() fires the guard, so a partly opened
// session is undone.
bool TFMain::Login(const QString& databaseText) {
    Session& s = session();
    // Whether somebody was logged in is noted at the start, since the steps below may change it. A
    // failed renewal ends the whole session with its forms; a failed first login only has to
    // forget the user.
    auto refused =
        qScopeGuard([&, renewal = loggedIn()] { guarded([&] { renewal ? endSession() : forgetUser(); }); });
    ConnectDb(databaseText);
    // ConnectDb reports an Error itself instead of passing it on, so the connection has to be
    // asked whether it stands.
    if (!s.gDbMain.connected())
        return false;
    if (s.gsLoginName.isEmpty() || s.gsLoginPassword.isEmpty()) {
        gpWarning("請輸入使用者名稱及密碼");
        return false;
    }
    if (!CheckLogin())
        return false;
    forgetSettings();
    LoadSettings();
    FDMFbDB().RunUpgrade(FDMFbDB().BomScriptTxt);
    refused.dismiss();
    // The guard is dismissed by now, so a failure from here on no longer undoes the login.
    quietly(keepIndexStatisticsCurrent);

    // Only a user who can see the message entry gets the pop-ups.
    if (menuItem("MUMisMsgEdit").isVisible())
        RegisterMsgEvent();
    guarded([] { FDmPuB().OfferReportFiles(); });
    return true;
}

void TFMain::LoadSettings() {
    Session& s = session();
    gfDeleteByKey("JMISPARAD", "PK_PARAM", {}, withdrawnVersionMarker);
    FDmPuB().LoadSettings(";MIS;HALVANE;");
    readOwnSettings();
    s.gTrMain.commit();

    WB.tag = browserWidth;
    WB.restore();
    // Must come before the notice board: showPage() deletes a start page request that is still
    // under way, so a late answer cannot overwrite the notices.
    showStartPage(gfGetConstStr("gsStartPageUrl", "", "[U_web001]主畫面右側顯示的起始網頁 (網址或檔案)"));
    guarded([&] {
        if (const QString page = s.gsExeDir + "notify.html"; WriteNoticePage(noticeBoardKey, page))
            showPage(readWholeFile(page), QUrl::fromLocalFile(page));
    });
    s.gsHomePage = gfGetConstStr("gsHomePage", "", "[U_web002]線上說明的網址 (後接表單名稱.htm)");
    vendorPage_ = gfGetConstStr("gsVendorPageUrl", "", "[U_web003]按主畫面標誌時開啟的網頁");
    loadModuleConstants();
}

// The login does not wait for the page, and one that cannot be had leaves the pane blank.
void TFMain::showStartPage(const QString& address) {
    showPage({}, {});
    if (address.isEmpty())
        return;
    // Each request has a manager of its own, which lets showPage() cancel it by deleting that
    // manager.
    auto* network = new QNetworkAccessManager(this);
    startPageRequest_ = network;
    QNetworkReply* reply = network->get(QNetworkRequest(QUrl::fromUserInput(address, session().gsExeDir)));
    connect(reply, &QNetworkReply::finished, network, [this, reply, network] {
        // Cleared first, because showPage() deletes whatever this pointer holds, and that would
        // take away the manager while its reply is still being read.
        startPageRequest_ = nullptr;
        network->deleteLater();
        if (reply->error() == QNetworkReply::NoError)
            guarded([&] { showPage(reply->readAll(), reply->url()); });
    });
}

void TFMain::showPage(const QByteArray& html, const QUrl& address) {
    delete startPageRequest_;
    // The anchorClicked handler resolves relative links against this address, so it has to change
    // together with the page.
    WB.document()->setBaseUrl(address);
    WB.setHtml(decodeText(html));
}

} // namespace zumis
