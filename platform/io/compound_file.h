// The container of an .xls file: a small file system of chained sectors.
#pragma once

#include "platform/io/cell_grid.h"

#include <QByteArray>
#include <QtEndian>

namespace zumis {

/// Raises when the file is no such container, is damaged, or has no stream of that name.
QByteArray compoundFileStream(const QByteArray& file, const QString& name);

/// A little-endian number; raises when it lies outside the bytes.
template <class Number>
Number numberAt(QByteArrayView bytes, qint64 offset) {
    if (offset < 0 || offset + qint64(sizeof(Number)) > bytes.size())
        damagedWorkbook();
    return qFromLittleEndian<Number>(bytes.data() + offset);
}

} // namespace zumis
