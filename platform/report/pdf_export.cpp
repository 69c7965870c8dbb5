#include "platform/io/files.h"
#include "platform/report/painting.h"
#include "platform/report/typesetter.h"

#include <QBuffer>
#include <QPainter>
#include <QPdfWriter>
#include <QRawFont>
#include <QSet>

namespace zumis::report {
namespace {

QByteArray hexOf(char16_t character) {
    return QByteArray::number(character, 16).toUpper().rightJustified(4, '0');
}

/// Qt names each glyph of an embedded font by the lowest character that has it. In the Noto fonts that is
/// a radical for 日, 月 or 金, which no search would find. This gives, for each such wrong name, the right
/// one.
QHash<QByteArray, QByteArray> misnamedCharacters(const Document& document) {
    QHash<QString, QSet<QChar>> usedByFont;
    for (const Page& page : document.pages)
        for (const Element& element : page.elements)
            for (QSet<QChar>& used = usedByFont[element.design->font]; const QChar character : element.text())
                if (!character.isSurrogate() && character >= u' ')
                    used << character;

    QString everything;
    for (char16_t character = 1; character < 0xd800; ++character)
        everything += character;
    QHash<QByteArray, QByteArray> names;
    for (const auto& [family, used] : usedByFont.asKeyValueRange()) {
        const QRawFont font = QRawFont::fromFont(fontOf(*document.format, {.font = family}, 10));
        const QList<quint32> glyphs = font.glyphIndexesForString(everything);
        QHash<quint32, QChar> lowest;
        for (qsizetype i = std::min(glyphs.size(), everything.size()); i-- > 0;)
            lowest[glyphs[i]] = everything[i];
        for (const QChar character : used) {
            const quint32 glyph = font.glyphIndexesForString(character).value(0);
            const QChar named = lowest.value(glyph, character);
            if (glyph != 0 && !used.contains(named))
                names[hexOf(named.unicode())] = hexOf(character.unicode());
        }
    }
    return names;
}

/// The character maps are stored as plain text, "<0001> <0002> [<2F47> <6708> ]", and a name keeps its
/// length.
void renameCharacters(QByteArray& pdf, const QHash<QByteArray, QByteArray>& names) {
    for (qsizetype at = 0; (at = pdf.indexOf("beginbfrange", at)) >= 0;) {
        bool inList = false;
        for (const qsizetype end = pdf.indexOf("endbfrange", ++at); at < end; ++at) {
            inList = pdf[at] == '[' || (inList && pdf[at] != ']');
            if (inList && pdf[at] == '<')
                if (const auto name = names.constFind(pdf.mid(at + 1, 4)); name != names.cend())
                    pdf.replace(at + 1, 4, *name);
        }
    }
}

} // namespace

void writePdf(const Document& document, const QString& path) {
    QByteArray pdf;
    {
        QBuffer buffer(&pdf);
        buffer.open(QIODevice::WriteOnly);
        QPdfWriter writer(&buffer);
        writer.setResolution(unitsPerInch);
        writer.setPageLayout(pageLayoutOf(document.format->page));
        writer.setTitle(document.title);
        writer.setCreator("ZuMis");
        QPainter painter(&writer);
        painter.scale(unitsPerMm, unitsPerMm);
        for (int page = 0; page < int(document.pages.size()); ++page) {
            if (page > 0)
                writer.newPage();
            paintPage(painter, document, page);
        }
    }
    renameCharacters(pdf, misnamedCharacters(document));
    writeWholeFile(path, pdf);
}

} // namespace zumis::report
