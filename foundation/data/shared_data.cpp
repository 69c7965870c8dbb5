/*
 * Builds the data module that the program shares and loads the settings of a login. The
 * constructor registers the object for FDmPuB() and the destructor withdraws it, so it must exist
 * before anyone asks for it. LoadSettings works in a fixed order: clock, company data, database
 * version, then the parameter groups and keys that the caller's list names. Later steps derive
 * session values from the keys just read.
 */
#include "foundation/data/shared_data.h"

#include "foundation/data/setting_keys.h"
#include "foundation/routines.h"
#include "foundation/workstation.h"

namespace zumis {
namespace {

TFDmPuB* livingModule = nullptr;

int databaseVersion() {
    // The bounds keep out rows of jmisparad whose number is not a version date. 20070000 is the
    // least result, for a database without such a row.
    const Value newest = session().TRAutoCommit.scalar(
        "select max(pk_param)  from jmisparad where pk_param between 20081111 and 20888888");
    return std::max(static_cast<int>(newest.integer()), 20070000);
}

QStringList readProcessNames() {
    Records rows;
    // The first query needs the column pnserno for the order. If it fails, the second does without
    // and sorts by name.
    for (const char* sql :
         {"select pcname,pnserno from jpcpcname order by 2,1 ", "select pcname from jpcpcname order by 1 "})
        if (quietly([&] { rows = session().TRAutoCommit.select(sql); }))
            break;
    QStringList names{QString()};
    for (const Record& row : rows)
        if (!row[0].isEmpty())
            names << row[0].text();
    return names;
}

} // namespace

TFDmPuB::TFDmPuB()
    : DataModule("FDmPuB"), CompanyData(static_cast<DataModule&>(*this)),
      GridLayouts(static_cast<DataModule&>(*this)), LabelList(static_cast<DataModule&>(*this)),
      ParameterGroups(static_cast<DataModule&>(*this)), PickLists(static_cast<DataModule&>(*this)),
      DocumentRoutines(static_cast<DataModule&>(*this)), ComponentSetup(static_cast<DataModule&>(*this)) {
    livingModule = this;
}

TFDmPuB::~TFDmPuB() {
    dismantle(); // while the bases that the handlers belong to still exist
    livingModule = nullptr;
}

TFDmPuB& FDmPuB() {
    if (!livingModule)
        throw Error("There is no shared data module");
    return *livingModule;
}

void TFDmPuB::LoadSettings(const QString& groupList) {
    Session& s = session();
    // A plain search within the upper-cased list, so group codes must be written in capitals, and
    // a code also matches inside a longer one.
    const auto wanted = [&](const char* group) { return groupList.toUpper().contains(group); };
    s.gsErrLogFile = s.gsExeDir + "ErrorLog.txt";
    forgetSettings(); // they may be another database's
    readSettings(setting_keys::clock);
    // Uses the clock settings read just before, and comes ahead of the steps that work with dates.
    gpGetServerTime(s.gbNowFromServer);
    LoadCompanyData(true);
    // Before any group is defined, or an old version would undo what the users have made of it.
    s.giDbParamVer = databaseVersion();
    SetParamGroup(20100101, "QRD", {"人員", "作業名稱", "預設報表名稱"});

    if (wanted("MIS"))
        loadGroupMis();
    if (wanted("PC"))
        SetParamGroup(20210520, "ITMTRA_材質編號", {"材質編號", "材質名稱", "比重", "備註"});
    if (wanted("PRF"))
        SetParamGroup(20200418, "MNPROF_每月全廠績效", {"月份(YYYYMM)", "全廠績效(不要加％)"});
    for (const auto& [code, keys] : setting_keys::otherGroups)
        if (wanted(code))
            readSettings(keys);
    if (wanted("HALVANE") && s.gsExeName.contains("halvane", Qt::CaseInsensitive))
        readSettings(setting_keys::partnerListsForUsers);
    // value() gives an empty text for an index outside the list: 1 means "itemno", 2 "wkno", and 0
    // or 3 no field.
    inspectionKeyField = QStringList{{}, "itemno", "wkno"}.value(s.giLoadQcDtlFromField);
    drawingKeyField = QStringList{{}, "itemno", "pictno"}.value(s.giLoadPictFromField);
}

void TFDmPuB::loadGroupMis() {
    Session& s = session();
    SetParamGroup(20221003, "CURR_幣別主檔", {"幣別", "匯率(對應到[金額=單價*數量]的小數點精度", "備註"});
    SetParamGroup(20200418, "[MIS]BARCODE_條碼值", {"條碼值", "條碼說明"});
    SetParamGroup(20200418, "REMARK_片語檔", {"片語", "排序"});
    SetParamGroup(20200418, "EVEN_事件記錄", {"時間", "人員", "事件類別", "說明"});
    readSettings(setting_keys::mis);
    gpDeleteConst("gbakcommand");

    const QDate now = workstationNow().date();
    const QDate begin = gfGetConstDate("GDSYSBEGIN", formatDate("yyyy/01/01", now), "[misdate]系統啟用日");
    // The start lies at least twelve months back. On 2024-03-21 the default 2024/01/01 gives way
    // to 2023-03-21, while a stored 2020/01/01 stays.
    s.GDSYSBEGIN = std::min(begin, now.addMonths(-12));
    s.gbExplicitModify = s.gbShow_editButton && !gfIsDevMachine();
    // Needs an exact match with one entry of the list, in the same case.
    s.gbAdminUser = s.gsADMIN.split(';', Qt::SkipEmptyParts).contains(s.gsuser);
    s.giNtdDigits = 0; // not that of the database of an earlier login
    s.giNtdDigits = GetCurrDecimals("NTD", true);
    processNames = readProcessNames();
}

QString TFDmPuB::GetLegNoText(DataSet& vouchers) {
    if (vouchers["DTSNO"].integer() < 1 || vouchers["legdt"].isEmpty())
        return {};
    // Serial 7 on 2024-03-05 gives "2403050007". A serial above 9999 is not cut and makes the
    // number longer.
    return formatDate("YYMMDD", vouchers["legdt"].date()) + vouchers["DTSNO"].text().rightJustified(4, '0');
}

} // namespace zumis
