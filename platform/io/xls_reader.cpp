// Excel 97-2003 workbooks. Read here because the packaged reader drops every cell that holds a
// formula, and customers' order sheets calculate their quantities.
#include "platform/io/compound_file.h"
#include "platform/io/workbook_readers.h"

#include <QHash>

#include <bit>

namespace zumis {
namespace {

enum class Type : quint16 {
    Formula = 0x06,
    End = 0x0A,
    DateMode = 0x22,
    Password = 0x2F,
    Continuation = 0x3C,
    SheetEntry = 0x85,
    PackedNumbers = 0xBD,
    RichText = 0xD6,
    CellFormat = 0xE0,
    SharedTexts = 0xFC,
    SharedText = 0xFD,
    Number = 0x203,
    Text = 0x204,
    BooleanOrError = 0x205,
    FormulaText = 0x207,
    PackedNumber = 0x27E,
    NumberFormat = 0x41E,
    Begin = 0x809,
};

/// One record with its continuations, read from front to back.
class Record {
public:
    /// Moves `offset` past the record.
    Record(const QByteArray& stream, qint64& offset) : type_(Type(numberAt<quint16>(stream, offset))) {
        do {
            const auto size = numberAt<quint16>(stream, offset + 2);
            data_ += stream.mid(offset + 4, size);
            breaks_.push_back(data_.size());
            offset += 4 + size;
        } while (offset + 4 <= stream.size() &&
                 Type(numberAt<quint16>(stream, offset)) == Type::Continuation);
    }

    Type type() const { return type_; }
    qint64 left() const { return data_.size() - at_; }
    void skip(qint64 bytes) { at_ += bytes; }

    template <class Number>
    Number take() {
        at_ += sizeof(Number);
        return numberAt<Number>(data_, at_ - qint64(sizeof(Number)));
    }

    QString takeText() { return takeText(take<quint16>()); }

    QString takeText(int length) {
        constexpr int wide = 1, phonetic = 4, rich = 8;
        int flags = take<quint8>();
        const qint64 runs = flags & rich ? take<quint16>() : 0;
        const qint64 phoneticBytes = flags & phonetic ? take<quint32>() : 0;
        QString text;
        while (text.size() < length) {
            // A text that runs on into a continuation states its width anew.
            if (std::ranges::binary_search(breaks_, at_))
                flags = take<quint8>();
            text += QChar(flags & wide ? take<quint16>() : take<quint8>());
        }
        skip(runs * 4 + phoneticBytes);
        return text;
    }

private:
    Type type_;
    QByteArray data_;
    std::vector<qint64> breaks_;
    qint64 at_ = 0;
};

/// Thirty bits of an integer or of a double's upper half, in ones or in hundredths.
double unpacked(qint32 packed) {
    const double value = packed & 2 ? packed >> 2 : std::bit_cast<double>(quint64(packed & ~3) << 32);
    return packed & 1 ? value / 100 : value;
}

QString booleanText(bool value) {
    return value ? "TRUE" : "FALSE";
}

class Workbook {
public:
    Workbook(const QByteArray& file, const QString& sheetName)
        : stream_(compoundFileStream(file, "Workbook")), sheetName_(sheetName) {}

    TextRows read() {
        walk(0, &Workbook::readGlobal);
        if (sheetOffset_ < 0)
            noSuchSheet(sheetName_);
        walk(sheetOffset_, &Workbook::readSheet);
        return grid_.takeRows();
    }

private:
    /// Visits the records of one section, but not those of the charts embedded in it.
    void walk(qint64 offset, void (Workbook::*visit)(Record&)) {
        if (Record(stream_, offset).type() != Type::Begin)
            damagedWorkbook();
        for (int depth = 1; depth > 0;) {
            Record record(stream_, offset);
            depth += (record.type() == Type::Begin) - (record.type() == Type::End);
            if (depth == 1)
                (this->*visit)(record);
        }
    }

    void readGlobal(Record& record) {
        switch (record.type()) {
        case Type::Password:
            damagedWorkbook();
        case Type::DateMode:
            from1904_ = record.take<quint16>() != 0;
            break;
        case Type::NumberFormat: {
            const int id = record.take<quint16>();
            formatCodes_[id] = record.takeText();
            break;
        }
        case Type::CellFormat: {
            record.skip(2);
            const int id = record.take<quint16>();
            dateStyles_ << isDateFormat(id, formatCodes_.value(id));
            break;
        }
        case Type::SheetEntry:
            readSheetEntry(record);
            break;
        case Type::SharedTexts:
            record.skip(4);
            for (auto count = record.take<quint32>(); count > 0 && record.left() > 0; --count)
                sharedTexts_ << record.takeText();
            break;
        default:
            break;
        }
    }

    void readSheetEntry(Record& record) {
        const auto offset = record.take<quint32>();
        record.skip(1);
        const bool isWorksheet = record.take<quint8>() == 0;
        const QString name = record.takeText(record.take<quint8>());
        const bool wanted = sheetName_.isEmpty() || name.compare(sheetName_, Qt::CaseInsensitive) == 0;
        if (sheetOffset_ < 0 && isWorksheet && wanted)
            sheetOffset_ = offset;
    }

    void readSheet(Record& record) {
        switch (record.type()) {
        case Type::FormulaText: // follows its formula
            grid_.set(row_, column_, record.takeText());
            break;
        case Type::PackedNumbers:
            for (takePlace(record); record.left() >= 6; ++column_)
                grid_.set(row_, column_, cellText(record));
            break;
        case Type::Formula:
        case Type::RichText:
        case Type::SharedText:
        case Type::Number:
        case Type::Text:
        case Type::BooleanOrError:
        case Type::PackedNumber:
            takePlace(record);
            grid_.set(row_, column_, cellText(record));
            break;
        default:
            break;
        }
    }

    void takePlace(Record& record) {
        row_ = record.take<quint16>();
        column_ = record.take<quint16>();
    }

    QString cellText(Record& record) const {
        const bool isDate = dateStyles_.value(record.take<quint16>());
        switch (record.type()) {
        case Type::SharedText: {
            const auto index = record.take<quint32>();
            if (index >= sharedTexts_.size())
                damagedWorkbook();
            return sharedTexts_[index];
        }
        case Type::Text:
        case Type::RichText:
            return record.takeText();
        case Type::BooleanOrError: {
            const auto value = record.take<quint16>();
            return value > 1 ? QString() : booleanText(value);
        }
        case Type::Number:
        case Type::Formula: {
            const auto bits = record.take<quint64>();
            if (bits >> 48 == 0xFFFF) // a result that is no number; its lowest byte says what
                return (bits & 0xFF) == 1 ? booleanText(bits & 0xFF0000) : QString();
            return numberCellText(std::bit_cast<double>(bits), isDate, from1904_);
        }
        default:
            return numberCellText(unpacked(record.take<qint32>()), isDate, from1904_);
        }
    }

    QByteArray stream_;
    QString sheetName_;
    qint64 sheetOffset_ = -1;
    bool from1904_ = false;
    QHash<int, QString> formatCodes_;
    QList<bool> dateStyles_;
    QStringList sharedTexts_;
    CellGrid grid_;
    int row_ = 0;
    int column_ = 0;
};

} // namespace

TextRows readXls(const QByteArray& file, const QString& sheetName) {
    return Workbook(file, sheetName).read();
}

} // namespace zumis
