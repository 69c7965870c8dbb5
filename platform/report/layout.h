// Runs a format over live data sets and lays it out into pages. Needs no widget.
#pragma once

#include "platform/io/picture.h"
#include "platform/report/document.h"

namespace zumis {
class DataSet;
}

namespace zumis::report {

/// A picture item that has a name, as the program is asked to fill it.
struct NamedPicture {
    QString name;
    QSizeF size;
    Picture picture; // at first, the one designed into the format
};

using TextHook = std::function<void(QString& text)>;

/// What the program offers to a report. Only `findSet` is required.
struct Environment {
    /// Null when there is no set of that name.
    std::function<DataSet*(const QString& name)> findSet;
    /// The names of all the sets, the form's own first.
    QStringList setNames;
    /// The set in which a field name is looked for last.
    QString headerSet;

    /// For each named picture: once before the first page, then before each printing of its band.
    std::function<void(NamedPicture&)> afterLoaded;
    std::function<void(NamedPicture&)> beforeBand;
    /// The routine that a text item names; empty when there is none.
    std::function<TextHook(const QString& name)> findTextHook;
    std::function<void(int pages)> pageDone;
};

/// Every data set is put back where it was, also after a failure. Raises an Error that names a missing
/// set, field or hook.
Document layOut(const Format& format, const Environment& environment);

} // namespace zumis::report
