// The data sets and fields that a design can use, and the designer's names for the parts of a format.
#pragma once

#include "platform/report/layout.h"

namespace zumis::report {

struct FieldInfo {
    QString set;
    QString name;
    QString label;
    bool isAmount = false;
    bool isPicture = false;
    double width = 25; // that suits it in print

    QString reference() const { return set + '.' + name; }
    /// For lists. The header record labels its fields with their names and values.
    QString caption() const {
        return label.startsWith(name, Qt::CaseInsensitive) ? label : label + "　" + name;
    }
};

class Catalog {
public:
    explicit Catalog(const Environment& environment) : environment_(environment) {}

    const QStringList& setNames() const { return environment_.setNames; }
    /// None when the set is unknown or cannot tell.
    const std::vector<FieldInfo>& fieldsOf(const QString& set) const;
    const FieldInfo* find(const QString& set, const QString& field) const;
    QStringList parametersOf(const QString& set) const;
    /// "客戶：{qMain.CUSTNO}" as "客戶：[客戶編號]", where the fields have labels.
    QString readable(const QString& text, const QStringList& nearSets) const;

private:
    const Environment& environment_;
    mutable std::map<QString, std::vector<FieldInfo>> fields_;
};

/// In the order of BandKind and of ItemKind.
const QStringList& bandCaptions();
const QStringList& itemCaptions();

/// What a field becomes in a band: a title among column heads, a total in a footer, else its value.
Item itemFor(const FieldInfo& field, const Band& band);

} // namespace zumis::report
