// Whole-file reading and writing that raises on failure, and the decoding of outside text.
#pragma once

#include <QByteArray>
#include <QString>

namespace zumis {

/// No import is allowed to be larger than this, packed or unpacked.
inline constexpr qint64 largestInputBytes = 256 << 20;

QByteArray readWholeFile(const QString& path);

/// Replaces the file in one step: a failure leaves the old one as it was.
void writeWholeFile(const QString& path, const QByteArray& bytes);

enum class CopyResult { Copied, InUse, Failed };

/// Replaces `target` in one step too, with a file that has the permissions of `source`.
CopyResult copyFile(const QString& source, const QString& target);

/// Unicode when the bytes carry its mark or are valid UTF-8, else Big5.
QString decodeText(const QByteArray& bytes);

} // namespace zumis
