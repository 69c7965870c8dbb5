/*
 * Loads the company's name, address and numbers into the session, then copies them into the single
 * row of MtRePort, together with the current report's titles, totals and remarks. The settings are
 * read first, so that a partner chosen through gsCurComNo can overwrite them, and the report row
 * is built last. The session links these steps: what a report wants in its header must be there
 * before BuildReportHeader runs. Barcode texts are emptied as they are drawn, so they have to be
 * set again for the next report.
 */
#include "foundation/data/company_data.h"

#include "foundation/main_window.h"
#include "foundation/pictures.h"
#include "foundation/routines.h"
#include "platform/io/picture.h"

namespace zumis {
namespace {

// For those who design reports: they read these in the list of fields.
constexpr auto bandHelp =
    "QRD 內容band qrimage.name1.圖檔[d_drawimg]goQrd_dtl_FileField [d_drawimg2]goQrd_dtl_FileField2  "
    "2.條碼[d_barcode]goQrd_dtl_BarStrField [d_barcode2]goQrd_dtl_BarStrField2  "
    "[d_barcode3]goQrd_dtl_BarStrField3  [d_qrcode]goQrd_dtl_QrCodeField [d_qrcode2]goQrd_dtl_QrCodeField2 "
    "3.dxf:[d_dxf0-1]goQrd_DXF0FileField";
constexpr auto headerHelp = "title,pageheader: [drawimg]= gsrpDrawFilename [draw2img]= gsrp2DrawFilename "
                            "[qrlogo_c]= gsScLogo_c [qrlogo_e]=gsScLogo_e ";

// The names here must cover those in headerValues and drawPictures, since both reach the fields by
// name.
std::vector<MemTable::Definition> headerFields() {
    using enum FieldType;
    std::vector<MemTable::Definition> fields{
        {"rpttl1", Text, 250, "表頭1"}, {"rpttl2", Text, 250, "表頭2"},  {"rpsummary", Text, 250, "總結"},
        {"rpsum1", Text, 250, "合計1"}, {"rpfoot1", Text, 250, "表尾1"}, {"rpfoot2", Text, 250, "表尾2"}};
    // Adds a field for each name in a list separated by single spaces, all with the same type and
    // size. These get no label of their own, unlike the first six.
    const auto add = [&](const QString& names, FieldType type, int size = 0) {
        for (const QString& name : names.split(' '))
            fields.push_back({name, type, size});
    };
    add("gsuser", Text, 250);
    add("gdtoday", Date);
    add("gtnow", DateTime);
    add("syscom syscom2 sysadd systel sysfax sysid sysecom", Text, 250);
    add("printprice", Integer);
    add("rpdate_date", Text, 250);
    add("rptotal", Number, 4);
    add("dfname", Text, 200);
    add("rpqty1 rpqty2 rpqty3 rpqty4", Number, 4);
    // These take the two help texts above and are declared without a length, unlike the other text
    // fields.
    add("note note1", Text);
    add("rprmk1 rprmk2 rprmk3 rprmk4", Text, 250);
    add("barcodeimg bar1code bar2code bar3code bar4code bar5code barCode39", Blob);
    add("rpdt1 rpdt2", DateTime);
    add("syseadd syse_mail", Text, 250);
    add("bar270", Blob);
    add("userExt", Text, 10);
    add("rpDraw1Img barimg1QrCode barimg2QrCode barimg3QrCode bar6code bar7code", Blob);
    add("rprmk5 rprmk6 rprmk7", Text, 250);
    add("rpttlpage", Integer);
    add("bar8code bar9code bar10code", Blob);
    return fields;
}

// Reads the session at the moment of the call. The prefixes of systel, sysfax and sysid are added
// even when the number is empty.
std::vector<Match> headerValues(const Session& s) {
    return {{"rpttl1", s.rpttl1},
            {"rpttl2", s.rpttl2},
            {"rpsummary", s.rpsummary},
            {"rpsum1", s.rpsum1},
            {"rpfoot1", s.rpfoot1},
            {"rpfoot2", s.rpfoot2},
            {"gsuser", s.gsuser},
            {"gdtoday", s.gdtoday},
            {"gtnow", s.gtnow},
            {"syscom", s.SYSCOM},
            {"syscom2", s.SYS2COM},
            {"sysadd", s.SYSADD},
            {"systel", "TEL:" + s.SYSTEL},
            {"sysfax", "FAX:" + s.SYSFAX},
            {"sysid", "統編:" + s.gsTaxIdNo},
            {"sysecom", s.SYSECOM},
            {"syseadd", s.SYSEADD},
            {"syse_mail", s.sysEmail},
            {"printprice", s.printprice},
            {"rpdate_date", s.rpdate_date},
            {"rptotal", s.rptotal},
            {"dfname", s.gsrpDrawFilename},
            {"rpqty1", s.rpqty1},
            {"rpqty2", s.rpqty2},
            {"rpqty3", s.rpqty3},
            {"rpqty4", s.rpqty4},
            {"note", bandHelp},
            {"note1", headerHelp},
            {"rprmk1", s.rprmk1},
            {"rprmk2", s.rprmk2},
            {"rprmk3", s.rprmk3},
            {"rprmk4", s.rprmk4},
            {"rprmk5", s.rprmk5},
            {"rprmk6", s.rprmk6},
            {"rprmk7", s.rprmk7},
            {"rpdt1", s.rpdt1},
            {"rpdt2", s.rpdt2},
            {"userExt", s.gsEmpTelExt}};
}

void drawPictures(DataSet& header, Session& s) {
    // A null image is stored as an empty value, so that a picture from an earlier report does not
    // stay in the row.
    const auto store = [&](const QString& field, const QImage& image) {
        header[field] = image.isNull() ? Value() : Value(Picture(image).toPng());
    };
    // Hands over the text and leaves an empty one in the session, so that a barcode meant for one
    // report does not turn up in the next.
    const auto used = [](QString& text) { return std::exchange(text, {}); };
    store("barcodeimg", barcodeImage(companyBarcode(used(s.barcodeimg))));
    // The position in the list makes the field name: the first text goes to bar1code, the tenth to
    // bar10code. Reordering the list would swap the pictures.
    int number = 0;
    for (QString* text : {&s.bar1code, &s.bar2code, &s.bar3code, &s.bar4code, &s.bar5code, &s.bar6code,
                          &s.bar7code, &s.bar8code, &s.bar9code, &s.bar10code})
        store(QString("bar%1code").arg(++number), barcodeImage(companyBarcode(used(*text))));
    number = 0;
    for (QString* text : {&s.barimg1QrCode, &s.barimg2QrCode, &s.barimg3QrCode})
        store(QString("barimg%1QrCode").arg(++number), barcodeImage({used(*text), Symbology::Qr}));
    // The symbology is fixed to Code 39 here, whereas the barcodes above take theirs from
    // companyBarcode.
    store("barCode39", barcodeImage({used(s.barCode39), Symbology::Code39, false, s.lsBarShowCode}));
    store("bar270", barcodeImage(companyBarcode(used(s.bar270), true)));
    // This picture is copied and not used up, so it stays in the session for later reports.
    store("rpDraw1Img", s.rpDraw1Img);
}

void readCompanySettings(Session& s) {
    s.SYSCOM = gfGetConstStr("SYSCOM", {}, "[U_0000]使用者公司名稱");
    s.SYS2COM = gfGetConstStr("SYS2COM", {}, "[U_00A]使用者公司名稱2");
    s.SYSADD = gfGetConstStr("SYSADD", {}, "[U_01]使用者公司地址");
    s.SYSTEL = gfGetConstStr("SYSTEL", {}, "[U_02]使用者公司電話");
    s.SYSFAX = gfGetConstStr("SYSFAX", {}, "[U_03]使用者公司傳真");
    s.SYSECOM = gfGetConstStr("SYSECOM", {}, "[U_0A1]使用者公司英文名稱");
    s.SYSEADD = gfGetConstStr("SYSEADD", {}, "[U_0A5]使用者公司英文地址");
    s.gsTaxIdNo = gfGetConstStr("gsTaxIdNo", {}, "[U_04]公司發票統一編號");
    s.sysinvoadd = gfGetConstStr("sysinvoadd", {}, "[U_05]公司發票地址");
    s.sysinvocom = gfGetConstStr("sysinvocom", {}, "[U_05]公司發票抬頭");
    s.sysEmail = gfGetConstStr("sysEmail", {}, "[U_09]公司email");
}

// Overwrites what readCompanySettings has just put into the session. SYS2COM and sysinvocom are
// not touched and keep their values from the settings.
void takeCompanyFrom(const Record& partner, Session& s) {
    s.SYSCOM = partner["CUSTNAME"].text();
    s.SYSADD = partner["CUSTDVADD"].text();
    s.SYSTEL = partner["CUSTTEL1"].text();
    s.SYSFAX = partner["CUSTFAX1"].text();
    s.SYSECOM = partner["CUSTENAME"].text();
    s.SYSEADD = partner["CUSTADD"].text() + partner["CUSTADD2"].text();
    s.gsTaxIdNo = partner["CUSTID"].text();
    // Falls back on SYSADD, which must therefore already hold the partner's address.
    s.sysinvoadd = gfIfEmpty(partner["CUSTADD3"].text(), s.SYSADD);
    s.sysEmail = partner["CUSTEMAIL"].text();
}

} // namespace

CompanyData::CompanyData(DataModule& module)
    : MtRePort(module.add<MemTable>("MtRePort").define(headerFields())) {}

void CompanyData::LoadCompanyData(bool forReport) {
    Session& s = session();
    readCompanySettings(s);
    // Shown before a partner can take over, so the main window gets the name from the settings.
    if (hasMainWindow())
        mainWindow().showCompany(s.SYSCOM);
    // If no partner has this number, the loop does not run and the company's own settings stand.
    if (s.gsCurComNo.startsWith("SYS"))
        for (const Record& partner :
             s.TRAutoCommit.select("select * from jsacustm where custno = ?", {s.gsCurComNo}))
            takeCompanyFrom(partner, s);
    if (forReport)
        BuildReportHeader();
}

void CompanyData::BuildReportHeader() {
    // The server time is fetched before headerValues copies gdtoday and gtnow.
    gpGetServerTime();
    gpEditRec(MtRePort);
    for (const auto& [field, value] : headerValues(session()))
        MtRePort[field] = value;
    drawPictures(MtRePort, session());
    // The designer's list of fields then shows what each one holds.
    for (Field* field : MtRePort.fields())
        if (field->type() != FieldType::Blob && field->tag >= 0)
            field->label = field->name() + ':' + field->text();
    // The labels now read like "rpqty1:12". Blob fields and fields with a negative tag keep the
    // label they had.
    MtRePort.post();
}

} // namespace zumis
