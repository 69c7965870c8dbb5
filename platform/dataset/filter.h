// Conditions on the fields of a data set, tested in the program.
#pragma once

#include "platform/dataset/data_set.h"

namespace zumis {

/// Understands fields, numbers and quoted texts (which may hold dates), compared by = <> < <= > >=,
/// [not] like and is [not] null, and joined by and, or, not and parentheses. Null compares as 0 or "".
/// The result tests the row that the set's fields show. A faulty condition raises an Error.
std::function<bool()> compileFilter(DataSet& set, const QString& condition);

/// SQL's LIKE: "%" stands for any text and "_" for one character.
bool isLike(QStringView text, QStringView pattern);

} // namespace zumis
