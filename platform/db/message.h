// The buffer in which a statement's parameters or result columns travel. Not for other folders.
#pragma once

#include "platform/core/value.h"
#include "platform/db/column.h"
#include "platform/db/engine.h"

namespace zumis::db {

class Message {
public:
    /// What a blob is read and written through.
    struct BlobAccess {
        Firebird::IAttachment& attachment;
        Firebird::ITransaction& transaction;
    };

    /// Takes over the reference to `described`.
    explicit Message(Firebird::IMessageMetadata* described);

    const std::vector<Column>& columns() const { return columns_; }
    Firebird::IMessageMetadata* metadata() const { return columns_.empty() ? nullptr : metadata_.get(); }
    void* data() { return columns_.empty() ? nullptr : buffer_.data(); }

    Values read(const BlobAccess& blobs) const;
    bool fits(int index, const Value& value) const;
    void write(int index, const Value& value, const BlobAccess& blobs);

private:
    struct Slot {
        unsigned sqlType;
        unsigned offset;
        unsigned nullOffset;
        unsigned length;
        bool padded;
    };

    Value read(int index, const BlobAccess& blobs) const;

    engine::Reference<Firebird::IMessageMetadata> metadata_;
    std::vector<Column> columns_;
    std::vector<Slot> slots_;
    std::vector<char> buffer_;
};

} // namespace zumis::db
