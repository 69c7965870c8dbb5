// The sales data module: the order lines of every kind with what became of them, and the item, price and
// partner look-ups that the order and goods-document forms share.
#pragma once

#include "platform/dataset/mem_table.h"
#include "platform/dataset/query.h"

namespace zumis {

class Combo;

/// What the user typed into an order-line search. An empty text leaves its condition out.
struct OrderSearch {
    enum DateBasis { OrderDate, DeliveryDate, WorkStartDate, PlannedDeliveryDate };

    /// Without one, the kinds from "Z" on (repair orders) stay hidden.
    QString kind;
    QStringList excludedKinds;
    QString custNo, custPo, orderNo, itemNo, itemName;
    /// A DateBasis; the forms' radio groups list them in that order.
    int dateBasis = OrderDate;
    QDate from = zeroDate;
    QDate to = noDate;
    bool openOnly = false;
    /// The partner's salesperson, and the order's.
    QString custSalesName, salesName;
    QString wkDesc1, wkDesc2, wkNo, custPartNo, pictNo, odSize, itMtra, odRmk, pkRmk;
    QString boxMtra, ctnMtra, bagMtra;
    QString om3No, terms, contact;
    /// The customer of the order from which the line was handed over.
    QString sourceCustNo;
    qint64 excludedLine = 0;
    /// Program text only, each beginning with "and"; the header is "om" and the line "od".
    QStringList extraConditions;
};

/// The same for items.
struct ItemCriteria {
    QString itemNo, category, descNo;
    /// Only items that are listed for this customer.
    QString custNo;
    QString itName, itSize, diaFrom, diaTo;
    /// Program text only, beginning with "and"; the item is "pm".
    QString extraCondition;
};

/// An item as another system describes it.
struct ItemDescription {
    QString itemNo, itName, itSize, category, unit;
};

class TFSADM : public DataModule {
public:
    /// What is shown beneath the current order line; the forms' detail tabs carry these as their tags.
    enum Details {
        NoDetails = -1,
        Shipments,
        Receipts,
        PackingIssues,
        OutsourcingIssues,
        Batches,
        Processes
    };
    enum ExistingItem { KeepExisting, UpdateExisting };

    TFSADM();
    ~TFSADM() override;

    // Order lines.

    /// Opens QitOrd.
    void FindItOrd(const OrderSearch& search);
    /// Closes the detail sets, and from now on opens those of `tab` for the current line.
    void SetDetailTab(int tab);
    /// Another module supplies the query of a tab, whose one parameter is ORDSNO; null takes it back.
    void LendDetailSet(Details tab, Query* set);
    /// Closes the current line of QitOrd, or opens it again, at once. The caller checks the right and
    /// searches anew.
    void ToggleOrdFn();
    /// `kind` 0 narrows the order dates and 1 the delivery dates; the other range is left wide open.
    void SetOrdPeriod(int kind, QDate from, QDate to);

    // Items and partners.

    /// Fills MtItqy with the items whose number and category begin with these texts.
    void ItemSearch(const QString& itemNoPrefix, const QString& category);
    /// Opens qItData.
    void ItemQuery(const ItemCriteria& criteria);
    /// Creates the item when it is missing, and commits. Updating replaces the name and the size, unless
    /// they are given as "isempty". `fieldName` names one more column to set in either case.
    void EnsureItem(const ItemDescription& item, ExistingItem existing, const QString& fieldName = {},
                    const Value& fieldValue = {});
    /// From the partner's orders and goods documents of the last twelve months; 0 without any. `material` is
    /// a pattern for the order line's material or the goods line's container.
    Currency GetLastPrice(const QString& partnerNo, const QString& itemNo, const QString& material = "%");
    /// With the partner's address rows, and after them, when asked for, its company address.
    enum Addresses { DeliveryAddresses, WithCompanyAddress };
    void FillDvAddrCombo(const QString& partnerNo, Combo& combo, Addresses which = DeliveryAddresses);

    int DetailTab = Shipments;
    QDate OrdDtFrom = zeroDate, OrdDtTo = noDate;
    QDate DvDtFrom = zeroDate, DvDtTo = noDate;

    /// Grids may change the dates, quantity, price and progress notes of a line; a post is stored at once.
    Query& QitOrd;
    DataSource& dsItOrd;
    /// QitOrd added up by the keys that the user chose.
    MemTable& MtOrdSt;

    // The detail sets of the current line.
    Query& qOrdShipdata;
    DataSource& dsOrdShipdata;
    Query& qMaD;
    Query& QOrdIssu;
    Query& qItLot;
    Query& QOrdPdc;

    Query& QItQY1;
    MemTable& MtItqy;
    Query& qItData;
    Query& QCuItprice;
    Query& QCuTel;
    /// Bill-of-materials lines. Parameters: the parent item, a pattern for the components, one to leave out.
    Query& QItsub;
    /// The list of description numbers.
    Query& QDescData;
    // The parameter of each is the row's number.
    Query& qChkItM;
    Query& QCustM;

private:
    Query& addQuery(const QString& name, const QString& sql);
    void wireOrderLines();
    void wireItems();
    void closeDetailSets();
    void QitOrdAfterScroll();
    void QitOrdORDPRICEChange();

    std::map<int, Query*> lentDetailSets_;
};

TFSADM& FSADM();

} // namespace zumis
