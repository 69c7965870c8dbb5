// Names a field of somebody else's data set, and names none once that set is gone.
#pragma once

#include "platform/dataset/data_set.h"

namespace zumis {

class FieldRef : private DataLink {
public:
    FieldRef() = default;
    FieldRef(const FieldRef& other) : DataLink() { *this = other; }
    FieldRef& operator=(const FieldRef& other) { return *this = other.get(); }
    FieldRef& operator=(Field& field) { return *this = &field; }
    FieldRef& operator=(Field* field) {
        name_ = field ? field->name() : QString();
        link(field ? &field->dataSet() : nullptr);
        return *this;
    }

    Field* get() const { return dataSet() ? dataSet()->findField(name_) : nullptr; }
    explicit operator bool() const { return get(); }
    /// Empty when it names no field.
    QString text() const { return get() ? get()->text() : QString(); }

private:
    QString name_;
};

} // namespace zumis
