// What the forms of shipments and receipts do alike. They keep JPKSHIPM and JPKSHIPD, told apart by SHIPTYPE.
//
// The database moves the stock of a line once it has its marker, which Save gives it.
#pragma once

#include "forms/sales/documents/goods_design.h"
#include "foundation/forms/edit_form.h"
#include "foundation/hand_overs.h"
#include "foundation/ledger.h"
#include "sales/documents/line_entry.h"
#include "sales/documents/line_movements.h"

namespace zumis {

struct ShipSearch;
struct StatisticsKey;

class GoodsForm : public TFA0, public GoodsDesign, public GoodsDocumentTarget {
public:
    void FormCreate() override;
    void BtnAddClick() override;
    void BtnSavClick() override;
    void BtnDltClick() override;
    void BtnRfhClick() override;

    /// Starts a document with the order's partner, currency and lines, each for its whole quantity.
    void AddFromOrder(const Record& header, const Records& lines) override;
    void RecalcTotals();
    /// Refuses when the database holds payments against the document.
    void CheckNoPayments();
    /// Moves the current line's components in its place, when its item has a bill of materials.
    void ExpandComponents();

protected:
    struct Kind {
        GoodsVoucher::Side side;
        QString shipType, numberLetters, generator;
        /// The IOTYPE of the movements that belong to a line.
        QString movementType;
        /// The LOTNO of a line that moves its components; empty where the form has no such lines.
        QString componentMarker;
        QString tagPrefix;
    };
    /// The refusals and notices in each form's own words.
    struct Texts {
        QString beforeClosingDate, unitMismatch;
        QString paidLine, paidDocument;
        QString nothingToPost, noCostAccount, alreadyPosted, posted, postingChoice, postingCancelled;
    };
    GoodsForm(const QString& name, const QString& caption, Kind kind, Words words, Texts texts);

    void DsMainStateChange() override;
    void QMainBeforeOpen() override;
    void QMainAfterScroll() override;
    void QMainNewRecord() override;
    void qMainBeforeEdit() override;
    void qMainBeforePost() override;
    void QDtlNewRecord() override;
    void qDtlBeforePost() override;
    void QDtlBeforeDelete() override;
    void beforeCommit() override;

    /// Takes the partner's data into the header, and ends with proposeDate().
    virtual void qMainCUSTNOValidate() = 0;
    virtual void qMainTERMSValidate();
    virtual void qMainINVONOChange() = 0;
    /// After ITEMNO has been found: sets the line's price. Name, size, stock and unit are set already.
    virtual void itemEntered(DataSet& item) = 0;
    /// Whether this item number is looked up at all.
    virtual bool looksUp(const QString& itemNo) const;
    virtual void qDtlITEMNOValidate();
    /// Sets amt and the form's other calculated line fields.
    virtual void QDtlCalcFields() = 0;
    /// For quantity, price and quantity per package.
    virtual void qDtlSHIPQTYValidate();
    /// Completes a line of a hand-over, whose same-named fields, quantity, price and unit are set.
    virtual void takeOrderLine(const Record& /*orderLine*/) {}
    /// Whether the form expands components by itself at the moment.
    virtual bool expandsAutomatically() const { return false; }
    /// After an expansion, with the components' share in the price of one unit.
    virtual void componentsExpanded(Currency /*unitTotal*/) {}
    /// Refuses a document that the form may show but not change.
    virtual void requireOwnKind() {}

    /// Today, or the first day after the partner's closing date.
    void proposeDate();
    int amountDecimals();
    QString nextNumber() const;
    /// Reads the payments again.
    bool hasPayments();
    void copyDocument();
    /// Posts the pending line and adds one; it stays pending.
    void startLine(const std::vector<Match>& values);
    /// Starts a document for ticked order lines, unless one is being edited.
    void startForOrders(const Record& orderLine, const QString& number, bool isReturn);
    /// Adds and posts a line for `quantity` of an order line, with its descriptions and price where it has
    /// them.
    void addOrderLine(const Record& orderLine, Currency quantity, const std::vector<Match>& more = {});
    /// One more on the item's line; false when the document has no such line.
    bool countScannedItem(const QString& itemNo);
    /// Takes a scanned number as the current line's quantity; false when it cannot be one.
    bool takeScannedQuantity(const QString& code);
    /// Wires the page of records. `narrow` adds the form's own conditions.
    void wireRecords(GoodsRecordsDesign& records, const std::function<void(ShipSearch&)>& narrow,
                     const std::vector<StatisticsKey>& keys, const QString& sumFields);

    LineMovements movements;

private:
    void wireFields();
    bool isSale() const { return kind_.side == GoodsVoucher::Sale; }
    void qMainCalcFields();
    void qMainSHIPDTValidate();
    void qMainARYMValidate();
    void qDtlSHIPKGValidate();
    void qDtlV17Validate();
    void BtnSendToLegClick();
    void showDocument(const Record& line);
    bool movesComponents();
    void replaceComponentsOfOtherItem();

    Kind kind_;
    Texts texts_;
    /// The item that the current line had before its ITEMNO was last assigned.
    QString lineItem_;
    bool holdsExpansion_ = false;
    /// While set, showing the header leaves its lines as they were read, if they are the lines of that
    /// header.
    bool linesAreCurrent_ = false;
};

} // namespace zumis
