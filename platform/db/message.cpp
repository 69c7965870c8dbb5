/*
 * Moves values between Value objects and the raw buffer that Firebird reads parameters from and
 * puts rows into. The constructor describes the columns as the server reports them, then asks for
 * a simpler layout and notes in slots where the values and their null flags stand. Writing fills
 * the buffer before a statement is executed, reading decodes it once a row has arrived. A message
 * has one buffer, so a row must be read before the next overwrites it. Blobs travel separately;
 * the buffer holds just their ids.
 */
#include "platform/db/message.h"

#include "platform/core/text.h"

#include <cstring>

namespace zumis::db {
namespace {

constexpr unsigned utf8CharacterSet = 4;
constexpr unsigned utf8BytesPerCharacter = 4;
// Firebird counts days from 17 November 1858. Day 51544 plus 2400001 gives Julian day 2451545,
// which is 1 January 2000.
constexpr qint64 julianDayOfDayZero = 2400001;
// Firebird's time unit is a ten-thousandth of a second, so this is 10. Reading drops the last
// digit: 36000015 ticks become 3600001 ms, or 01:00:00.001.
constexpr int ticksPerMillisecond = ISC_TIME_SECONDS_PRECISION / 1000;
constexpr qsizetype blobSegment = 32000;

// Copies the bytes, since an offset in a char buffer need not suit the alignment of T.
template <class T>
T load(const char* at) {
    T value;
    std::memcpy(&value, at, sizeof value);
    return value;
}

template <class T>
void store(char* at, const T& value) {
    std::memcpy(at, &value, sizeof value);
}

QDate toDate(ISC_DATE day) {
    return QDate::fromJulianDay(day + julianDayOfDayZero);
}

QTime toTime(ISC_TIME ticks) {
    return QTime::fromMSecsSinceStartOfDay(static_cast<int>(ticks / ticksPerMillisecond));
}

ISC_DATE fromDate(QDate date) {
    return static_cast<ISC_DATE>(date.toJulianDay() - julianDayOfDayZero);
}

ISC_TIME fromTime(QTime time) {
    return time.msecsSinceStartOfDay() * ticksPerMillisecond;
}

// Turns a value into the whole number that a NUMERIC column stores. The raw amount carries four
// decimals, so 12.34 for two decimals goes 123400, 12340, 1234, and 1.5 for six goes 15000,
// 150000, 1500000. Growing past 64 bits throws instead of wrapping round.
qint64 scaledDigits(const Value& value, int decimals) {
    if (decimals == 0)
        return value.integer();
    qint64 digits = value.num(std::min(decimals, 4)).raw();
    for (int i = decimals; i < 4; ++i)
        digits /= 10;
    for (int i = 4; i < decimals; ++i)
        if (qMulOverflow(digits, qint64(10), &digits))
            throw Error("數值超出可計算的範圍");
    return digits;
}

QByteArray readBlob(ISC_QUAD id, const Message::BlobAccess& access) {
    auto* status = &engine::status();
    engine::Reference<Firebird::IBlob> blob(
        access.attachment.openBlob(status, &access.transaction, &id, 0, nullptr));
    QByteArray content;
    char segment[blobSegment];
    for (unsigned length = 0;
         blob->getSegment(status, sizeof segment, segment, &length) != Firebird::IStatus::RESULT_NO_DATA;)
        content.append(segment, length);
    blob->close(status);
    // A successful close has already given up the reference, so the holder must let go of the
    // pointer or it would be released twice.
    std::ignore = blob.release();
    return content;
}

ISC_QUAD writeBlob(const QByteArray& content, const Message::BlobAccess& access) {
    auto* status = &engine::status();
    ISC_QUAD id{};
    engine::Reference<Firebird::IBlob> blob(
        access.attachment.createBlob(status, &access.transaction, &id, 0, nullptr));
    // 70000 bytes go out as 32000, 32000 and 6000. Empty content writes no segment and still
    // yields a blob, so empty stays distinct from null.
    for (qsizetype at = 0; at < content.size(); at += blobSegment)
        blob->putSegment(status, std::min(blobSegment, content.size() - at), content.constData() + at);
    blob->close(status);
    std::ignore = blob.release();
    return id;
}

Column describe(Firebird::IMessageMetadata& metadata, unsigned index) {
    auto* status = &engine::status();
    Column column{metadata.getAlias(status, index), FieldType::Text, 0, metadata.getRelation(status, index),
                  metadata.getField(status, index)};
    const int length = static_cast<int>(metadata.getLength(status, index));
    switch (metadata.getType(status, index) & ~1u) {
    case SQL_SHORT:
    case SQL_LONG:
    case SQL_INT64:
        // The scale is a negative power of ten: NUMERIC(9,2) reports -2 and gets size 2.
        column.size = -metadata.getScale(status, index);
        column.type = column.size == 0 ? FieldType::Integer : FieldType::Number;
        break;
    case SQL_BOOLEAN:
        column.type = FieldType::Integer;
        break;
    case SQL_FLOAT:
    case SQL_DOUBLE:
        column.type = FieldType::Real;
        break;
    case SQL_TYPE_DATE:
        column.type = FieldType::Date;
        break;
    case SQL_TIMESTAMP:
        column.type = FieldType::DateTime;
        break;
    case SQL_TYPE_TIME:
        column.type = FieldType::Time;
        break;
    case SQL_BLOB:
        column.type = metadata.getSubType(status, index) == isc_blob_text ? FieldType::Memo : FieldType::Blob;
        break;
    default:
        // The low byte is the character set, the next one the collation. Lengths come in bytes, so
        // a UTF-8 VARCHAR(50) reports 200 and gets size 50.
        const bool utf8 = (metadata.getCharSet(status, index) & 0xff) == utf8CharacterSet;
        column.size = utf8 ? length / static_cast<int>(utf8BytesPerCharacter) : length;
    }
    return column;
}

} // namespace

// Asks the server for fewer types than it has: every exact number in 64 bits, every text with its length.
Message::Message(Firebird::IMessageMetadata* described) : metadata_(described) {
    auto* status = &engine::status();
    const engine::Reference<Firebird::IMetadataBuilder> builder(described->getBuilder(status));
    std::vector<bool> padded;
    for (unsigned i = 0, count = described->getCount(status); i < count; ++i) {
        columns_.push_back(describe(*described, i));
        const unsigned type = described->getType(status, i) & ~1u;
        // Noted before the type is changed, because a CHAR asked for as VARCHAR can no longer be
        // told apart.
        padded.push_back(type == SQL_TEXT);
        if (type == SQL_TEXT) {
            builder->setType(status, i, SQL_VARYING + 1);
        } else if (type == SQL_SHORT || type == SQL_LONG || type == SQL_FLOAT) {
            // Adding 1 marks the value as nullable. Both replacements take 8 bytes; the scale is
            // not touched, so the decimals found by describe still hold.
            builder->setType(status, i, (type == SQL_FLOAT ? SQL_DOUBLE : SQL_INT64) + 1);
            builder->setLength(status, i, 8);
        }
    }
    metadata_.reset(builder->getMetadata(status));
    for (unsigned i = 0; i < columns_.size(); ++i)
        slots_.push_back({metadata_->getType(status, i) & ~1u, metadata_->getOffset(status, i),
                          metadata_->getNullOffset(status, i), metadata_->getLength(status, i), padded[i]});
    buffer_.resize(metadata_->getMessageLength(status));
}

Values Message::read(const BlobAccess& blobs) const {
    Values row;
    row.reserve(slots_.size());
    for (int i = 0; i < std::ssize(slots_); ++i)
        row.push_back(read(i, blobs));
    return row;
}

Value Message::read(int index, const BlobAccess& blobs) const {
    const Slot& slot = slots_[index];
    const char* at = buffer_.data() + slot.offset;
    if (load<short>(buffer_.data() + slot.nullOffset))
        return {};
    switch (slot.sqlType) {
    case SQL_VARYING: {
        const char* text = at + sizeof(short);
        auto length = load<unsigned short>(at);
        // CHAR values come filled up with blanks: 'AB' in a CHAR(5) loses three here. Blanks at
        // the end of a VARCHAR are data and stay.
        while (slot.padded && length > 0 && text[length - 1] == ' ')
            --length;
        return length == 0 ? QString() : QString::fromUtf8(text, length);
    }
    case SQL_INT64:
        if (const int decimals = columns_[index].size)
            return Currency::fromScaled(load<qint64>(at), decimals);
        return load<qint64>(at);
    case SQL_BOOLEAN:
        return *at != 0;
    case SQL_DOUBLE:
        return load<double>(at);
    case SQL_TYPE_DATE:
        return toDate(load<ISC_DATE>(at));
    case SQL_TYPE_TIME:
        return toTime(load<ISC_TIME>(at));
    case SQL_TIMESTAMP: {
        const auto stamp = load<ISC_TIMESTAMP>(at);
        return {toDate(stamp.timestamp_date), toTime(stamp.timestamp_time)};
    }
    case SQL_BLOB: {
        const QByteArray content = readBlob(load<ISC_QUAD>(at), blobs);
        return columns_[index].type == FieldType::Memo ? Value(QString::fromUtf8(content)) : Value(content);
    }
    default:
        return {};
    }
}

// Compares characters and not bytes, by checking that cutting the text to the column's size
// removes nothing. Statement::run asks this before it binds.
bool Message::fits(int index, const Value& value) const {
    if (slots_[index].sqlType != SQL_VARYING)
        return true;
    const QString text = value.text();
    return leftCharacters(text, columns_[index].size).size() == text.size();
}

void Message::write(int index, const Value& value, const BlobAccess& blobs) {
    const Slot& slot = slots_[index];
    char* at = buffer_.data() + slot.offset;
    const bool holdsText = slot.sqlType == SQL_VARYING || slot.sqlType == SQL_BLOB;
    // An empty text is a value of its own in a text or blob column; for the other types it is
    // stored as null.
    const bool null = holdsText ? value.isNull() : value.isEmpty();
    store<short>(buffer_.data() + slot.nullOffset, null ? -1 : 0);
    if (null)
        return;
    switch (slot.sqlType) {
    case SQL_VARYING: {
        const QByteArray text = value.bytes();
        // This limit is in bytes, unlike the one in fits, and keeps the copy below from running
        // into the next slot.
        if (text.size() > slot.length)
            throw DatabaseError("string right truncation");
        store(at, static_cast<unsigned short>(text.size()));
        std::memcpy(at + sizeof(short), text.constData(), text.size());
        break;
    }
    case SQL_INT64:
        return store(at, scaledDigits(value, columns_[index].size));
    case SQL_BOOLEAN:
        return store<char>(at, value.integer() != 0);
    case SQL_DOUBLE:
        return store(at, value.real());
    case SQL_TYPE_DATE:
        return store(at, fromDate(value.date()));
    case SQL_TYPE_TIME:
        return store(at, fromTime(value.time()));
    case SQL_TIMESTAMP:
        return store(at, ISC_TIMESTAMP{fromDate(value.date()), fromTime(value.time())});
    case SQL_BLOB:
        return store(at, writeBlob(value.bytes(), blobs));
    default:
        break;
    }
}

} // namespace zumis::db
