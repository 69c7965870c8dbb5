// A data set as a running report uses it, with what is needed to put it back afterwards.
#pragma once

#include "platform/core/value.h"

#include <QStringList>

namespace zumis {
class DataSet;
}

namespace zumis::report {

using Parameters = std::vector<std::pair<QString, Value>>;

class Source {
public:
    Source(DataSet& set, const QString& name);

    const QString& name() const { return name_; }
    /// A scratch table has no fields until something is copied into it.
    bool knowsFields() const;
    bool hasField(const QString& field) const;
    /// Null when the set is closed or empty.
    Value value(const QString& field) const;
    QString display(const QString& field) const;

    int rowCount() const;
    /// Scrolls, so that the sets that follow this one do. Rows count from 0.
    void moveTo(int row);
    /// Does nothing when the report has already opened the set with these values.
    void open(const Parameters& parameters);
    void restore();

private:
    void reopenWith(const Parameters& parameters);

    DataSet& set_;
    QString name_;
    bool wasOpen_;
    int formerRow_;
    std::optional<Parameters> parameters_;
    Parameters formerParameters_;
};

} // namespace zumis::report
