#include "platform/io/compound_file.h"

namespace zumis {
namespace {

constexpr quint32 firstSpecialSector = 0xFFFFFFFA; // end of chain, free, and the like
constexpr int entrySize = 128;
constexpr int miniSectorSize = 64;
constexpr quint32 smallestFullStream = 4096;

enum Header { SectorShift = 30, Directory = 48, MiniTable = 60, MoreTableSectors = 68, TableSectors = 76 };
enum Entry { NameBytes = 64, FirstSector = 116, StreamSize = 120 };

/// Sectors of one size, and the table that names the successor of each.
struct Sectors {
    QByteArrayView at(quint32 sector) const {
        if (sector * size >= area.size())
            damagedWorkbook();
        return area.sliced(sector * size, std::min(size, area.size() - sector * size));
    }

    /// Nothing in the file is longer than the file, unless a chain runs in a circle.
    void append(QByteArray& to, quint32 sector) const {
        if (to.size() >= area.size())
            damagedWorkbook();
        to.append(at(sector));
    }

    QByteArray chain(quint32 sector) const {
        QByteArray bytes;
        for (; sector < firstSpecialSector; sector = numberAt<quint32>(table, qint64(sector) * 4))
            append(bytes, sector);
        return bytes;
    }

    QByteArrayView area;
    qsizetype size;
    QByteArray table;
};

Sectors sectorsOf(const QByteArray& file) {
    const int shift = numberAt<quint16>(file, SectorShift);
    if (!file.startsWith("\xD0\xCF\x11\xE0") || (shift != 9 && shift != 12) || file.size() < 2 << shift)
        damagedWorkbook();
    Sectors sectors{QByteArrayView(file).sliced(1 << shift), 1 << shift, {}};

    // The header lists the table's first sectors; further lists each end in the place of the next.
    QByteArray list = file.sliced(TableSectors, 512 - TableSectors);
    for (auto next = numberAt<quint32>(file, MoreTableSectors); next < firstSpecialSector; list.chop(4)) {
        sectors.append(list, next);
        next = numberAt<quint32>(sectors.at(next), sectors.size - 4);
    }
    for (qsizetype at = 0; at < list.size(); at += 4)
        if (const auto sector = numberAt<quint32>(list, at); sector < firstSpecialSector)
            sectors.append(sectors.table, sector);
    return sectors;
}

QString nameOf(QByteArrayView entry) {
    QString name;
    for (int at = 0; at + 2 < numberAt<quint16>(entry, NameBytes) && at < NameBytes; at += 2)
        name += QChar(numberAt<quint16>(entry, at));
    return name;
}

} // namespace

QByteArray compoundFileStream(const QByteArray& file, const QString& name) {
    const Sectors sectors = sectorsOf(file);
    const QByteArray directory = sectors.chain(numberAt<quint32>(file, Directory));
    for (qsizetype at = 0; at + entrySize <= directory.size(); at += entrySize) {
        const QByteArrayView entry = QByteArrayView(directory).sliced(at, entrySize);
        if (nameOf(entry).compare(name, Qt::CaseInsensitive) != 0)
            continue;
        const auto first = numberAt<quint32>(entry, FirstSector);
        const auto size = numberAt<quint32>(entry, StreamSize);
        if (size >= smallestFullStream)
            return sectors.chain(first).left(size);
        // Small streams share the stream of the first entry, in small sectors.
        const QByteArray shared = sectors.chain(numberAt<quint32>(directory, FirstSector));
        const Sectors small{shared, miniSectorSize, sectors.chain(numberAt<quint32>(file, MiniTable))};
        return small.chain(first).left(size);
    }
    damagedWorkbook();
}

} // namespace zumis
