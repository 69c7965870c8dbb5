/*
 * Looks columns up by name with a linear search that ignores case. When a name occurs twice, the
 * first column wins.
 */
#include "platform/core/record.h"

#include "platform/core/errors.h"

namespace zumis {

const Value* Record::find(const QString& name) const {
    for (qsizetype i = 0; i < names_.size(); ++i)
        if (names_[i].size() == name.size() && names_[i].compare(name, Qt::CaseInsensitive) == 0)
            return &values_[i];
    return nullptr;
}

const Value& Record::operator[](const QString& name) const {
    if (const Value* value = find(name))
        return *value;
    throw Error("找不到欄位 " + name);
}

} // namespace zumis
