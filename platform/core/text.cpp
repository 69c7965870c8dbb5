/*
 * Measures, cuts and compares UTF-16 text by whole characters. Both cutting functions share
 * leftByWidth and differ in the width they give a character.
 */
#include "platform/core/text.h"

namespace zumis {
namespace {

// The high half of a surrogate pair carries the whole width and the low half none, so a cut made
// by width does not split a pair.
qsizetype big5Width(QChar c) {
    return c.isLowSurrogate() ? 0 : c.unicode() < 0x80 ? 1 : 2;
}

template <class Width>
QString leftByWidth(const QString& text, qsizetype room, Width widthOf) {
    qsizetype end = 0;
    while (end < text.size() && (room -= widthOf(text[end])) >= 0)
        ++end;
    return text.left(end);
}

} // namespace

bool occursIn(const QString& needle, const QString& text, Qt::CaseSensitivity cs) {
    return !needle.isEmpty() && text.contains(needle, cs);
}

QString leftCharacters(const QString& text, qsizetype count) {
    if (text.size() <= count)
        return text;
    return leftByWidth(text, count, [](QChar c) { return c.isLowSurrogate() ? 0 : 1; });
}

int compareText(QStringView a, QStringView b) {
    const auto [inA, inB] = std::mismatch(a.begin(), a.end(), b.begin(), b.end());
    // One text is the start of the other, so the shorter sorts first: "ab" against "abc" gives 0 -
    // 1 = -1.
    if (inA == a.end() || inB == b.end())
        return (inA != a.end()) - (inB != b.end());
    // As UTF-16 units, surrogates (D800 to DFFF) sort below U+E000 to U+FFFF, though they stand
    // for higher code points. The offset lifts them: U+20000 starts with D840, ranks as 1D840 and
    // so comes after U+FF01.
    const auto rank = [](QChar c) { return c.unicode() + (c.isSurrogate() ? 0x10000 : 0); };
    return rank(*inA) < rank(*inB) ? -1 : 1;
}

qsizetype big5Length(QStringView text) {
    qsizetype length = 0;
    for (const QChar c : text)
        length += big5Width(c);
    return length;
}

QString big5Left(const QString& text, qsizetype bytes) {
    return leftByWidth(text, bytes, big5Width);
}

} // namespace zumis
