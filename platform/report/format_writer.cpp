/*
 * Writes a Format as the text that the reader accepts, one line for the signature, page, font,
 * sets, each query, band and item. The words come from the tables in keywords.h, which the reader
 * shares. Most values equal to their defaults are left out, so the text relies on the reader
 * starting from the same defaults.
 */
#include "platform/report/format.h"
#include "platform/report/keywords.h"
#include "platform/report/words.h"

#include <cmath>

namespace zumis::report {

namespace {

using namespace keywords;

QString number(double value) {
    return QString::number(std::round(value * 100) / 100, 'g', 10);
}

QString option(const QString& key, const QString& value) {
    return key + '=' + value;
}

// The tables hold pointers to members, so one function serves bands and items. Empty texts and
// false flags are left out; a flag is written as its bare word.
template <class T, size_t Texts, size_t Flags>
void addOptions(QStringList& words, const T& owner, const Entry<QString T::*> (&texts)[Texts],
                const Entry<bool T::*> (&flags)[Flags]) {
    for (const auto& [key, text] : texts)
        if (!(owner.*text).isEmpty())
            words << option(key, quotedWord(owner.*text));
    for (const auto& [key, flag] : flags)
        if (owner.*flag)
            words << key;
}

QString pageLine(const PageSetup& page) {
    // The paper is written as it lies before turning, so a landscape A4 is still "A4", with the
    // flag beside it. The default setup gives "page A4 margins=12,12,12,12".
    QString paper = number(page.paper.width()) + 'x' + number(page.paper.height());
    for (const Paper& standard : standardPapers())
        if (standard.size == page.paper)
            paper = standard.name;
    const QMarginsF& m = page.margins;
    const QStringList margins{number(m.left()), number(m.top()), number(m.right()), number(m.bottom())};
    QStringList words{"page", paper, option("margins", margins.join(','))};
    if (page.landscape)
        words << "landscape";
    if (page.columns > 1)
        words << option("columns", number(page.columns));
    if (page.gap > 0)
        words << option("gap", number(page.gap));
    if (page.down)
        words << "down";
    return words.join(' ');
}

QString openingLine(const Opening& opening) {
    QStringList words{"open", opening.set};
    for (const auto& [name, expression] : opening.parameters)
        words << option(name, quotedWord(expression));
    return words.join(' ');
}

// A detail band of set ORDERS, 6 high and on a new page, gives "detail ORDERS 6 newpage".
QString bandLine(const Band& band) {
    QStringList words{nameOf(bandKinds, band.kind)};
    if (!band.set.isEmpty())
        words << band.set;
    words << number(band.height);
    addOptions(words, band, bandTexts, bandFlags);
    return words.join(' ');
}

// Left and bottom, 1 + 8, give "border=lb". The caller keeps NoSide out, which would leave no
// letters after the sign.
QString borderWord(int border) {
    if (border == AllSides)
        return "border";
    QString letters;
    for (const auto& [letter, side] : sides)
        if (border & side)
            letters += letter;
    return option("border", letters);
}

QString itemLine(const Item& item) {
    // What equals this item is not written. Changing a default in Item therefore changes the
    // meaning of texts already saved, which do not mention it.
    static const Item usual;
    QStringList words{nameOf(itemKinds, item.kind), number(item.rect.x()), number(item.rect.y()),
                      number(item.rect.width()), number(item.rect.height())};
    if (!item.text.isEmpty())
        words << quotedWord(item.text);
    addOptions(words, item, itemTexts, itemFlags);
    for (const auto& [key, member] : itemNumbers)
        if (item.*member != usual.*member)
            words << option(key, number(item.*member));
    for (const auto& [key, member] : itemColors)
        if (item.*member != usual.*member)
            words << option(key, (item.*member).isValid() ? (item.*member).name() : "none");
    // Auto has no word in the table; being the default, it is never looked up.
    if (item.align != usual.align)
        words << nameOf(aligns, item.align);
    if (item.valign != usual.valign)
        words << nameOf(valigns, item.valign);
    if (item.fit != usual.fit)
        words << nameOf(fits, item.fit);
    if (item.border != NoSide)
        words << borderWord(item.border);
    if (item.symbology != usual.symbology)
        words << option("type", symbologyNames().value(item.symbology));
    if (!item.picture.isEmpty())
        words << option("data", item.picture.toBase64());
    return "  " + words.join(' ');
}

} // namespace

QByteArray writeFormat(const Format& format) {
    // Page and font must precede the bands, since the reader rejects both once a band exists.
    QStringList lines{QString("%1 %2").arg(signature).arg(version), pageLine(format.page),
                      "font " + quotedWord(format.font) + ' ' + number(format.fontSize)};
    if (!format.uses.isEmpty())
        lines << "use " + format.uses.join(' ');
    for (const Opening& opening : format.openings)
        lines << openingLine(opening);
    for (const Band& band : format.bands) {
        // The empty line is only for the eye; the reader skips it.
        lines << "" << bandLine(band);
        for (const Item& item : band.items)
            lines << itemLine(item);
    }
    return (lines.join('\n') + '\n').toUtf8();
}

} // namespace zumis::report
