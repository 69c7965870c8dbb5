// The look-ups that the sales, purchasing and stock forms share: items and their prices, goods-document
// lines and histories, stock status, and the link to the head office's database.
//
// Searches take what the user typed: an empty text (or "isempty") leaves a condition out, "%" and "_" make a
// pattern. Look-ups of a number that is being entered compare exactly.
#pragma once

#include "platform/dataset/mem_table.h"
#include "platform/dataset/query.h"

namespace zumis {

/// JPKSHIPM.SHIPTYPE
namespace shipType {
inline const QString salesShipment = "OD";
inline const QString purchaseReceipt = "PI";
inline const QString outsourcingReceipt = "SU";
inline const QString lendOut = "OT";
} // namespace shipType

inline const QString repairOrderKind = "[MTRP]";
inline const QString webOrderMark = "WEB";
inline const QString stockCountKind = "[itchkqty]";
inline const QString collectionKind = "銷貨收款";
inline const QString paymentKind = "進貨付款";

struct ShipSearch {
    QString shipType;
    QDate from = zeroDate;
    QDate to = noDate;
    int direction = 0; ///< 0 all, 1 without returns, 2 returns only
    QString custNo, custName, salesName, toCustNo;
    QString itemNo, itemName, material, wkDesc1, wkNo, cargoNo, sdRmk;
    QString orderNo, custPo, carrier, dest, shipTo;
    /// Program text only, beginning with "and"; the header is "sm" and the line "sd".
    QString extraCondition;
};

struct HistorySearch {
    QString shipType;
    QDate from = zeroDate;
    QDate to = noDate;
    QString custNo, itemNo, itemNo2, itName, wkDesc1;
};

struct StockSearch {
    QString itemNo, itemNo2, itName, itMtra, itPlace, descNo;
};

struct IdleSearch {
    QString shipType;
    QDate from;
    QDate to = noDate;
    QString itemNo, itemNo2, notLike;
    bool inStockOnly = false;
};

/// The one wording of a column of the item, partner and goods tables, whichever query has it; empty when
/// there is none.
QString wordingOf(const QString& column);

/// Whether the setting gsMaintItemNames makes this a maintenance item.
bool isMaintenanceItem(const QString& itemName);
/// Sets a goods line's nextmaintaindt and cal_lastmainindt from its V16, ITNAME and LASTMAINTAINDT.
void calcMaintenanceDates(DataSet& line, QDate shipDate);

class TFHalvaneDm : public DataModule {
public:
    TFHalvaneDm();
    ~TFHalvaneDm() override;

    // Items. Each tells whether qItData has a row; `custNo` is the partner whose price CIdSaprice shows.

    /// Disabled categories are left out.
    bool FindItem(const QString& custNo, const QString& itemNo, const QString& itemNo2 = {},
                  const QString& descNo = {});
    /// By item number or product barcode.
    bool FindItemByBarcode(const QString& custNo, const QString& code);
    /// The item that a customer calls by this number, else "isempty". `price` gets the customer's price.
    QString FindCustPartno(const QString& custNo, const QString& custPartNo, Field* price = nullptr);
    /// The list price, or that of the level when there is one; a percentage other than 0 is applied.
    Currency GetCustPrice(const QString& priceLevel, Currency percent, DataSet* items = nullptr);

    // Goods documents.

    void FindShipdata(const ShipSearch& search);
    void FindCuHisItem(const HistorySearch& search);
    /// QCuHisItem for a document's partner over the last 24 months; empty while it has no partner.
    void OpenPartnerHistory(const QString& custNo, const QString& shipType);
    /// Each text is compared exactly, except that "%" stands for any.
    void OpenItLastShip(const QString& custNo, const QString& custPartNo, const QString& itemNo,
                        const QString& shipType);
    /// `mode` "allrec" lists all the items, "onlyio" those that have moved since the date.
    void OpenIoItRec(const QString& itemNo, const QString& itemNo2, QDate since, const QString& mode);
    /// The dates count only when both texts are empty.
    void OpenCuTel(const QString& remark, const QString& rowType, QDate from, QDate to);

    // Stock.

    /// Fills MtItInv, with a proposed quantity for each item.
    void OpenItInv(const StockSearch& search);
    /// 0 all; stock 1 above, 2 at, 3 below zero; 4 stock, 5 available quantity below the safety stock.
    void FilterItInv(int state);
    void FindIdleItems(const IdleSearch& search);

    Query& qItData;
    Query& QHalvaneCustPartno;
    Query& QShipdata;
    Query& QCuHisItem;
    Query& QItLastShip;
    Query& QIoItRec;
    Query& QCuTel;
    /// Parameters: first and last date, then patterns for customer, item and salesperson.
    Query& QPfItCost;
    /// Parameters: first and last date, then patterns for customer and item.
    Query& StCuPrf;
    Query& QItInv;
    MemTable& MtItInv;
    Query& QIdleItno;

    db::Connection HQDB;
    Transaction& TRHQAutoCommit;
    /// Parameters: this branch's customer number at the head office, and the shipment number.
    Query& qHQShipRec;

private:
    Query& addQuery(const QString& name, const QString& file);
    void designItems();
    void designShipdata();
    void designProfit();
    void designStock();
    void QShipdataCalcFields();
    void QItInvCalcFields();
};

TFHalvaneDm& FHalvaneDm();

} // namespace zumis
