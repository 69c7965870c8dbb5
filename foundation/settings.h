// One field for each key of the settings table. The loader gives each its default and its description.
#pragma once

#include "platform/core/currency.h"
#include "platform/core/dates.h"

namespace zumis {

struct Settings {
    // The company.
    QString SYSCOM;
    QString SYS2COM;
    QString SYSADD;
    QString SYSTEL;
    QString SYSFAX;
    QString SYSECOM;
    QString SYSEADD;
    QString gsTaxIdNo;
    QString sysinvoadd;
    QString sysinvocom;
    QString sysEmail;

    // Read by the main window after login.
    QString gsCuPriceType;
    QString gsCuItBrandList;
    QString gsMis_HD_FBDB;
    QString gsMisCunoOnHQ;
    QString gsMisHQSuppno;
    QString gsPkAutoItSubIO;
    QString gsQcdataFormat;
    int giQcRs232PortNum = 0;

    // The ledger.
    int gsAccBlnAmtDigit = 0;

    // Group MIS.
    bool gbNowFromServer = false;
    int giDBNowAddSeconds = 0;
    bool lsBarShowCode = false;
    int giBarCodeType = 0;
    QString gsBackUpPath;
    bool gbQQclear = false;
    bool gbPwAskB4Delete = false;
    bool gbSaOrdChkDvDt = false;
    int giQyDateRange = 0;
    QString lsfilesv;
    QString gsMisHelpEditUser;
    int giInvoRpRec = 0;
    QString gsPilotADOString;
    int giQyArUnpayMn = 0;
    int giQyArShipPayMnRange = 0;
    bool gbShow_DDtlDeleteButton = false;
    bool gbChangObjProp = false;
    bool gbShow_editButton = false;
    QString gsSQLcustm;
    QString gsSQLma;
    QString gsSQLSuppm;
    QString gsSyscom_img;
    QString gsDefaultitunit;
    QString gsTaxComList;
    QString gsInvoUnitList;
    QString gsHrWebSlyYm;
    QString gsHrTaxComList;
    QString gsLsNotifyUser;
    QString gsSQLIttype;
    QString gsSQLItemm;
    Currency grtaxrate;
    QString gssaUnitList;
    QString gsArInvoItemName;
    QString gsSituationList;
    QDate GDSYSBEGIN = zeroDate;
    QString gsUppercaseFieldList;
    QString gsSMSUserPwd;
    bool gbWarmUnlocateOnSave = false;
    bool gbCanSetObjType = false;
    bool gbMenuShowOpenfrm = false;
    QString gsHtProdReWorkCfnUser;
    bool gbItemnoCheck = false;
    QString gsShipToInvo_itemname;
    QString gbQrDesign;
    bool gbQrSaveprinter = false;
    QString gsADMIN;
    QString gsUserAllowExport;
    QString gsempphoto;
    bool gbQY_Wkno_ignoDt = false;

    // Group HALVANE.
    QString gsTransNamelist;
    QString gsAc_Cr_AccnoList;
    bool gbChkOrdQtyprice = false;
    QString gsAcBankList;
    QString gsPackPicPdfPath;
    int giShipAutoLastSdRmk = 0;
    QString gsShipDefaultOrdfn;
    QString gsOrdFnRmkList;
    QString gsItemInDefaultPchfn;
    QString gsDefaultOrdType;
    QString gsCashPaytype;
    QString gsItemPictPath;

    // Group ISSU, which the login does not load.
    int giPltQc_Ctns = 0;
    int giErrorKg = 0;
    Currency grProdOverAllow;
    bool gbWkWtKg_ToQty = false;
    int giMNArAmtBase = 0;
    QString gsIssuArListKGOrderby;
    int giIssuWkSheetAdd = 0;
    QString gsItemnoAddWksheet;
    int giPdKgLimit = 0;
    Currency grErrorRatio;
    bool gbAutoMaiono = false;
    bool gbAutoOrderno = false;
    bool gbWksheet_WkDesc1fullShow = false;
    bool gbItemTwoUnit = false;
    bool gbOrdCustPoToOdrmk = false;
    bool gbOrdAutoCuhisprice = false;
    bool gbAutoMapchno = false;

    // Group SA, which the login does not load.
    int giOrdernoType = 0;
    bool gbAllowShipqtyOverOrdqty = false;
    bool gbQuoteItemnoCheck = false;
    int giItemPcnameListboxColumn = 0;
    int giOrderPriceDicide = 0;

    // Group QC, which the login does not load.
    int giLoadQcDtlFromField = 0;

    // Group CTN, which the login does not load.
    QString gsStrCtn1;
    QString gsStrCtn2;
    QString gsStrCtn3;
    QString gsStrCtn4;
    QString gsStrRL1;
    QString gsStrRL2;
    QString gsStrRL3;
    QString gsStrRL4;
    Currency grKgCtn1;
    Currency grKgCtn2;
    Currency grKgCtn3;
    Currency grKgCtn4;

    // Group PC, which the login does not load.
    int gibarPd_DtLimit = 0;
    Currency grWt_kg_qty_ratio;
    int giIssuLotiovalue = 0;
    int giGanttDays = 0;
    QString gsWkSkuFieldList;
    QString tp_nutWipWKIssuType;
    QString gsfnItemInvPcname;
    bool gbWkinLotInv = false;
    bool gbOrdinlotInv = false;
    QString gbWksheetPrintDraw;
    QString gsMaMPath;
    QString gsHrOffJpgPath;
    int giIssuPriceDigit = 0;
    QString gsPcName_Not_LotIO;
    bool gbHisIssuPrice = false;
    bool gbWkIssuLotwkno = false;
    bool gbWkinCopyWkissuRmk = false;
    QString gsWkIssuRmkRequire;
    QString gsissuwk;
    QString gsPcMaioEmpList;
    QString gsEmpEduList;
    QString gsItemMtraPath;
    bool gbIssuLotQtyCheck = false;
    int giIssuPriceDicide = 0;
    int giLoadPictFromField = 0;

    // Group PK, which the login does not load.
    bool gbOrdDefaultShipMark = false;
    bool gbPkLotCustno = false;
    bool gbShipHisPkValue = false;
    QString gsPcname_Packing;
    QString gsPkCtnerNamelist;
    QString gs_OMPACKING_List;
    QString gsShipMarkJpgPath;

    // Group QR, which the login does not load.
    QString gsITPchFooter;
    bool gbWkSheetPrintMtra = false;
    bool gbWkIssuCustnames = false;
    bool gbInPchPrintpchno = false;
    QString gsScLogo_c;
    QString gsScLogo_e;
    QString gsTwDateFormat_Check;
    bool gbShowPkIssuCustname = false;
    bool gbPkship_Odserno = false;
    QString gsShipqtyformat;
    QString gsMaQtyFormat;
    QString gsShippriceformat;
    QString gsIssuQtyformat;
    QString gsIssuPriceFormat;
    QString gsIssuAmtFormat;
    int giPkDefaultShipQr = 0;
    int giWkPcCount = 0;
    int giArDefaultQr = 0;
    int GiQCreportRowno = 0;
    QString gsInqryfooter;
    QString gsMapchFooter;
    QString gsWkPchfooter;
    Currency grCuMailLength;
    QString gsWkIssufooter;
    int giPrPltWkFormat = 0;
    QString GSLOGO;
    QString GSEMPPHOTO;
    QString gsComSignature;
    bool gbReportTitle = false;

    // Group ARAP, which the login does not load.
    bool gbArThisMonth = false;
    bool gbarapmemo = false;
    QString gsShipToInvo_fieldlist;
    QString gsShipToInvo_rmkfieldlist;
    QString gsAcBkActList;
    QString gsAcBkamtPath;

    // Group IN, which the login does not load.
    QString gsSYSWhno;
    QString gsModeMdfPcname;

    // Group PRF, which the login does not load.
    Currency grLandCheckLength;
    Currency grBarCodeSecond;
    QString gsEndOfBarcode;
    bool gbEmpBarCodeAddctl = false;

    // Features that only some installations use.
    bool gbLogDeleteRec = false;
    bool gbIoApproval = false;
    bool gbSalesCommission = false;
    bool gbOrdSheetImport = false;
    QString gsMaintItemNames;
    int giAvailQtyRule = 0;
    QString gsUserInitPassword;
};

} // namespace zumis
