// Text rules that differ from Qt's: whole characters, Big5 bytes, the empty needle.
#pragma once

#include <QString>

namespace zumis {

/// Whether `needle` occurs in `text`. An empty needle occurs in nothing.
bool occursIn(const QString& needle, const QString& text, Qt::CaseSensitivity cs = Qt::CaseSensitive);

/// The first `count` characters; a surrogate pair is one character.
QString leftCharacters(const QString& text, qsizetype count);

/// Orders by code point, as the database does.
int compareText(QStringView a, QStringView b);

/// The length in windows-950 bytes: one for ASCII, two for everything else.
qsizetype big5Length(QStringView text);
/// The whole characters that fit into `bytes` windows-950 bytes.
QString big5Left(const QString& text, qsizetype bytes);

} // namespace zumis
