// The small code lists kept in JMISPARAM and JMISPARAD, currencies among them; units; the deletion log.
#pragma once

#include "platform/dataset/query.h"

#include <array>

namespace zumis {

class Combo;

class ParameterGroups {
public:
    explicit ParameterGroups(DataModule& module);

    /// Gives a group the titles of its five value columns, while the database is older than `versionDate`.
    /// A failure leaves the group as it was.
    void SetParamGroup(int versionDate, const QString& groupName, const std::array<QString, 5>& titles);

    /// Opens `QMisParaD` on the groups that begin with `groupCode`. The values are search values for PARAMS0
    /// to PARAMS3. Without `force`, a query that already stands on such a row is left as it is.
    void OpenParamRows(const QString& groupCode, const std::array<QString, 4>& values = {},
                       bool force = false);
    /// `column` of the group's row whose PARAMS0 is `code`.
    QString GetParamValue(const QString& groupCode, const QString& code, const QString& otherwise,
                          const QString& column);
    /// Sorted entries of `column`, or of `column`, "__" and `column2`. An empty group code stands for the
    /// name of the combo's field. Without a combo the values go to `gslShare`.
    void FillParamCombo(Combo* combo, const QString& column, const QString& groupCode, bool addBlank = false,
                        bool clear = true, const QString& column2 = {}, bool allowDuplicates = false);

    /// 1 for the home currency, and for one without a usable rate.
    Currency GetCurrRate(const QString& code);
    /// The decimals of amounts in a currency: as many as its rate is written with.
    int GetCurrDecimals(const QString& code, bool force = false);

    struct UnitFactor {
        int factor;
        int decimals; ///< of a quantity in that unit
    };
    /// How many pieces make one of `unit`.
    static int GetUnitFactor(const QString& unit) { return GetUnitFactorDecimals(unit).factor; }
    static UnitFactor GetUnitFactorDecimals(const QString& unit);
    /// `unitWeight` is the grams of one piece.
    static Currency QtyFromKg(const QString& unit, Currency kg, Currency unitWeight);

    /// Committed at once: the row stays even when the deletion then fails.
    void AddDeleteLog(const QString& formName, const QString& keyText, const QString& event = "Delete Rec");

    Query& QMisParaD;

private:
    QString writtenRate(const QString& code);
};

} // namespace zumis
