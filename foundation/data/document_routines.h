// Small routines that document forms share (periods, closing dates, packing texts, weights, statistics), and
// the work tables that they print from.
#pragma once

#include "platform/dataset/mem_table.h"
#include "platform/dataset/query.h"

#include <array>

class QPlainTextEdit;

namespace zumis {

/// "Rev.B" of the drawing number "P-100 Rev. B"; empty when it names no revision.
QString gfPictRev(const QString& pictNo);

class DocumentRoutines {
public:
    explicit DocumentRoutines(DataModule& module);

    // Periods, as YYYYMM.

    /// The month in which a document is billed: the next one after the partner's closing day, and always one
    /// after `minPeriod`. 888888 without a closing day or a date.
    static void CalcArYm(Field& period, const Value& closingDay, int minPeriod, const Value& date);
    /// False for a date on which the partner's books are closed.
    static bool IsAfterCloseDate(const Value& closingDate, const Value& date);
    /// Today, or the first day on which the partner's books are open.
    static void SetDateAfterClose(const Value& closingDate, Field& target);
    /// custym, the partner's last closed month, from custdate and custpay.
    static void CalcCustYm(DataSet& set);

    // Calculated fields.

    /// "3大2特" from the counts of containers 1 to 4 and reels 1 to 4, any of which may be null.
    static QString BuildCtnText(const std::array<const Field*, 8>& counts);
    static void CalcCtnStr(DataSet& set);
    /// d1 and d2: the line's descriptions, or else the item's size and surface treatment.
    static void CalcDescFields(DataSet& set);
    static void SetLotKgField(DataSet& set);
    static Currency GetLotKg(DataSet& set);
    static void SetRowNo(DataSet& set);
    static QString GetSamplePicName(const QString& code, const QString& itemNo, const QString& subFolder);

    /// `kind` 1 is the carton's weight, 2 its gross weight. An unknown carton weighs 0.
    Currency GetCtnWtByNo(const QString& maNo, int kind);
    Currency GetCtnWtByName(const QString& maName);

    /// Groups the rows by the fields named in gslShare. Fields whose names occur in `sumFields` are added up;
    /// those in `copyFields` come from a group's last row.
    static void SumToMemTable(DataSet& source, MemTable& table, const QString& sumFields,
                              const QString& copyFields);
    /// Copies the rows into MTTemp and fills the page with rows whose first field is 999999.
    void FillPrintPage(DataSet& source, int pageSize, bool toMultiple);

    static void ShowSqlInMemo(const QString& title, Query& query, QPlainTextEdit* memo);

    MemTable& MTTemp;
    /// Cheques to print; whoever fills it sorts it by `checkOrder`.
    MemTable& MTCheck;
    static constexpr auto checkOrder = "chkdt";
    MemTable& MtShipSt;
    Query& TbCtnName;
    /// The storage places of the batch `lotno`.
    Query& QLotPlace;

private:
    void MTCheckCalcFields();
    void QLotPlaceCalcFields();
    Currency cartonWeight(const QString& keyField, const QString& key, const char* weightField);
};

} // namespace zumis
