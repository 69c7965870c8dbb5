/*
 * Tests, cuts, pads and splits texts without keeping any state. gfStrBefore and gfStrAfter cut at
 * the first occurrence of one mark, picked by firstPresent, and return the whole text when there
 * is none. gfCodeText and gfCutNumSuffix rely on that for the last code of a list and for names
 * without a suffix.
 */
#include "foundation/routines/texts.h"

#include "platform/core/dates.h"

namespace zumis {
namespace {

bool consistsOf(const QString& text, QStringView characters) {
    return std::ranges::all_of(text, [&](QChar c) { return characters.contains(c); });
}

QString firstPresent(const QString& text, const QString& delimiter, const QString& delimiter2) {
    // The first delimiter wins even if the second stands earlier: with "/" and "-", "a-b/c" is cut
    // at "/".
    return occursIn(delimiter, text) ? delimiter : occursIn(delimiter2, text) ? delimiter2 : QString();
}

} // namespace

bool gfIsInteger(const QString& text) {
    const QString digits = QString(text).remove(u',').trimmed();
    bool converts = false;
    std::ignore = digits.toInt(&converts);
    // "1234," is checked as "1234" and passes; "1,234" is checked as "1,23" and fails. A leading
    // plus converts but fails here.
    return converts && consistsOf(text.left(digits.size()), u"-0123456789");
}

std::optional<Currency> amountIn(const QString& text, int decimals) {
    const QString digits = QString(text).remove(u',').trimmed();
    return consistsOf(digits, u"-0123456789.") ? Currency::parse(digits, decimals) : std::nullopt;
}

bool gfIsDate(const QString& text) {
    return parseDateTime(text.contains(u'/') ? text
                                             : text.left(4) + u'/' + text.mid(4, 2) + u'/' + text.mid(6, 2))
        .has_value();
}

QString gfCutRight(const QString& text, int count) {
    return text.left(std::max<qsizetype>(text.size() - count, 0));
}

QString gfPadLeft(QString text, const QString& pad, int length) {
    // The whole pad is added each time, so "7" padded with "ab" to 4 becomes "abab7", five
    // characters. An empty pad would never lengthen the text, hence the blank.
    while (text.size() < length)
        text.prepend(gfIfEmpty(pad, " "));
    return text;
}

QString gfPadRight(QString text, const QString& pad, int length) {
    while (text.size() < length)
        text += gfIfEmpty(pad, " ");
    return text;
}

QString gfStrBefore(const QString& text, const QString& delimiter, const QString& delimiter2) {
    const QString mark = firstPresent(text, delimiter, delimiter2);
    return mark.isEmpty() ? text : text.left(text.indexOf(mark));
}

QString gfStrAfter(const QString& text, const QString& delimiter, const QString& delimiter2) {
    const QString mark = firstPresent(text, delimiter, delimiter2);
    return mark.isEmpty() ? text : text.mid(text.indexOf(mark) + mark.size());
}

QString gfStrBetween(const QString& text, const QString& startMark, const QString& endMark) {
    const qsizetype start = (occursIn(startMark, text) ? text.indexOf(startMark) : -1) + startMark.size();
    // The end mark is sought from the beginning of the text. "a(b)c" gives start 2 and end 3,
    // hence "b"; an end mark before the start gives an empty text.
    const qsizetype end = occursIn(endMark, text) ? text.indexOf(endMark) : text.size();
    return end > start ? text.mid(start, end - start) : QString();
}

int gfStrIndex(const QString& text, const QStringList& list) {
    for (int i = 0; i < list.size(); ++i)
        if (list[i].compare(text, Qt::CaseInsensitive) == 0)
            return i;
    return -1;
}

QString gfIfEmpty(const QString& text, const QString& otherwise) {
    return text.isEmpty() ? otherwise : text;
}

QStringList gfStrToList(const QString& text, const QString& separator) {
    QStringList parts = text.split(separator);
    parts.removeIf([](const QString& part) { return part.trimmed().isEmpty(); });
    return parts;
}

QString gfCodeText(const QString& code, const QString& codeList, const QString& separator) {
    // The last code of a list has no separator after its label, so the rest is returned whole.
    return occursIn(code, codeList) ? gfStrBefore(gfStrAfter(codeList, code), separator) : code;
}

QString gfCutNumSuffix(const QString& name) {
    // "FMain_A_1" stays as it is, because the text after the first underscore, "A_1", is no
    // integer.
    return gfIsInteger(gfStrAfter(name, "_")) ? gfStrBefore(name, "_") : name;
}

QString gfSafeFileName(QString text) {
    for (qsizetype i = 0; i < text.size(); ++i) {
        // Blanks and dots are replaced only as the first or last character: "a b." becomes "a b_".
        const bool atEnd = i == 0 || i == text.size() - 1;
        if (text[i] < u' ' || QStringView(u"\"*/:<>?\\|").contains(text[i]) ||
            (atEnd && (text[i] == u' ' || text[i] == u'.')))
            text[i] = u'_';
    }
    return text;
}

} // namespace zumis
