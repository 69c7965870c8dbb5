/*
 * Breaks, shrinks or cuts texts to fit the boxes of a report. Widths are added up character by
 * character in ems, which hold for any font size, and are remembered for each face. Plain text is
 * either wrapped or shrunk and then placed vertically; rich text is laid out by RichText. Both
 * report how much taller the box has to become, and leave changing the box to the caller.
 */
#include "platform/report/typesetter.h"

#include "platform/report/rich_text.h"

#include <QFontMetricsF>
#include <QTextBoundaryFinder>

#include <cmath>

namespace zumis::report {
namespace {

constexpr double mmPerPoint = 25.4 / 72;
// Advances are measured at this size and divided by the resulting pixel size, so the size itself
// drops out.
constexpr double measuringSize = 100;
constexpr double leastShrink = 0.6;

/// The length of the character at the start of the text.
qsizetype characterLength(QStringView text) {
    return text.size() > 1 && text[0].isHighSurrogate() ? 2 : 1;
}

// `room` is the height that the text leaves over. When it is too small for both insets, or
// negative because the text is too tall, the text is centred, so that an overflow is shared
// between top and bottom.
double topOfText(VAlign valign, double room) {
    constexpr double inset = 0.4;
    if (valign == VAlign::Middle || room < 2 * inset)
        return room / 2;
    return valign == VAlign::Top ? inset : room - inset;
}

} // namespace

// In millimetres: 12 points give about 5.3.
double lineHeight(double fontSize) {
    return fontSize * mmPerPoint * 1.25;
}

// Boxes narrower than 10 mm give up a tenth of their width on either side instead of a full
// millimetre.
double textIndent(const QRectF& box) {
    return std::min(1.0, box.width() / 10);
}

QFont fontOf(const Format& format, const Item& item, double fontSize) {
    QFont font;
    font.setFamilies(
        {item.font.isEmpty() ? format.font : item.font, "Noto Sans CJK TC", "Microsoft JhengHei"});
    // One pixel is one painter's unit, a tenth of a point, so 12 points become 120 pixels.
    font.setPixelSize(std::max(1, qRound(fontSize * unitsPerInch / 72)));
    font.setBold(item.bold);
    font.setItalic(item.italic);
    font.setUnderline(item.underline);
    font.setKerning(false);
    font.setHintingPreference(QFont::PreferNoHinting);
    // Ligatures and regional forms have no character of their own, so a PDF could not be searched for them.
    font.setStyleStrategy(QFont::PreferNoShaping);
    return font;
}

// Size and underline are left out of the key because they do not change a width in ems. The map
// keeps its entries in place, so the reference stays good when other faces are added.
Typesetter::Face& Typesetter::faceOf(const Item& item) {
    const auto [entry, added] = faces_.try_emplace({item.font, item.bold, item.italic});
    if (added)
        entry->second.font = fontOf(format_, item, measuringSize);
    return entry->second;
}

// Adding up single characters gives the width of the whole only because fontOf() turns kerning and
// shaping off.
double Typesetter::ems(Face& face, QStringView text) {
    double width = 0;
    while (!text.isEmpty()) {
        const QStringView character = text.first(characterLength(text));
        const char32_t code = character.size() == 1 ? character[0].unicode()
                                                    : QChar::surrogateToUcs4(character[0], character[1]);
        auto advance = face.advances.find(code);
        if (advance == face.advances.end())
            advance =
                face.advances.insert(code, QFontMetricsF(face.font).horizontalAdvance(character.toString()) /
                                               face.font.pixelSize());
        width += *advance;
        text = text.sliced(character.size());
    }
    return width;
}

/// At least one character, so that wrapping always gets on.
qsizetype Typesetter::fittingLength(Face& face, QStringView text, double room) {
    qsizetype length = 0;
    while (length < text.size()) {
        const qsizetype next = characterLength(text.sliced(length));
        room -= ems(face, text.sliced(length, next));
        // The small tolerance keeps rounding errors from pushing out a character that fits
        // exactly.
        if (room < -1e-6 && length > 0)
            break;
        length += next;
    }
    return length;
}

QStringList Typesetter::wrapped(Face& face, const QStringList& paragraphs, double room) {
    QStringList lines;
    for (const QString& paragraph : paragraphs) {
        QStringView rest = paragraph;
        for (qsizetype length; (length = fittingLength(face, rest, room)) < rest.size();) {
            // The space at the break stays at the end of the finished line, even beyond the room,
            // so the next line starts with a word.
            if (rest[length] == u' ') {
                ++length;
            } else {
                // The finder gets one character more than fits, as it needs to see both sides of
                // the possible break. If it finds no earlier break than the start of the text, the
                // word is cut where the room ends.
                QTextBoundaryFinder breaks(QTextBoundaryFinder::Line, rest.first(length + 1));
                breaks.setPosition(length);
                if (!breaks.isAtBoundary() && breaks.toPreviousBoundary() > 0)
                    length = breaks.position();
            }
            lines << rest.first(length).toString();
            rest = rest.sliced(length);
        }
        // An empty paragraph still makes a line, but nothing is added when a paragraph ended with
        // the space just taken.
        if (!rest.isEmpty() || paragraph.isEmpty())
            lines << rest.toString();
    }
    return lines;
}

/// Words that are still too long end in an ellipsis. A figure never loses a digit.
void Typesetter::shrink(Face& face, Element& element, double width) {
    double widest = 0;
    for (const QString& line : element.lines)
        widest = std::max(widest, ems(face, line) * mmPerPoint);
    if (widest * element.fontSize <= width)
        return;
    // Rounded down to a tenth of a point, so that the line does fit: 30 mm for 3.7 mm per point
    // gives 8.1, not 8.108.
    const double fitting = std::max(0.1, std::floor(width / widest * 10) / 10);
    // Words stop shrinking at a share of their size: 10 points with 4.5 fitting become 6, and the
    // lines are then cut. A value goes down as far as it must.
    element.fontSize = element.value.isNull() ? std::max(fitting, element.fontSize * leastShrink) : fitting;
    if (element.fontSize == fitting)
        return;
    const double room = width / (element.fontSize * mmPerPoint);
    // One em is kept back for the ellipsis.
    for (QString& line : element.lines)
        if (ems(face, line) > room)
            line = line.first(fittingLength(face, line, room - 1)) + u'…';
}

// The element's design, rect and value must be set beforehand, as they decide size, width and
// whether to wrap. A value is not wrapped but shrunk, and trailing empty lines are dropped. Text
// without any line leaves the top as it was.
double Typesetter::setText(Element& element, const QString& text, bool mayGrow) {
    const Item& item = *element.design;
    element.fontSize = item.size > 0 ? item.size : format_.fontSize;
    element.lines = QString(text).remove(u'\r').replace(u'\t', u' ').split(u'\n');
    while (!element.lines.isEmpty() && element.lines.last().isEmpty())
        element.lines.removeLast();
    if (element.lines.isEmpty())
        return 0;

    Face& face = faceOf(item);
    const double width = element.rect.width() - 2 * textIndent(element.rect);
    const double height = element.rect.height();
    const bool wraps = item.fit != Fit::Shrink && element.value.isNull();
    if (wraps)
        element.lines = wrapped(face, element.lines, width / (element.fontSize * mmPerPoint));
    else
        shrink(face, element, width);

    const double pitch = lineHeight(element.fontSize);
    if (wraps && item.fit == Fit::Grow && mayGrow) {
        // The lines keep the margins that a single line has in a box of an ordinary row's height.
        const double margins = std::clamp(height - pitch, 0.0, 2.0);
        const double needed = double(element.lines.size()) * pitch + margins;
        if (element.lines.size() > 1 && needed > height) {
            // The caller is expected to add the returned height, so the text is placed within the
            // margins alone, not within the present box.
            element.textTop = topOfText(item.valign, margins);
            return needed - height;
        }
    } else if (const auto most = std::max<qsizetype>(1, qsizetype(height / pitch + 0.2));
               element.lines.size() > most) {
        element.lines.resize(most);
        QString& last = element.lines.last();
        // Added even when this line is short, since it stands for the lines that were dropped.
        last = last.first(fittingLength(face, last, width / (element.fontSize * mmPerPoint) - 1)) + u'…';
    }
    element.textTop = topOfText(item.valign, height - double(element.lines.size()) * pitch);
    return 0;
}

double Typesetter::setRichText(Element& element, const QString& text) {
    if (text.isEmpty())
        return 0;
    const Item& item = *element.design;
    element.rich =
        std::make_shared<RichText>(text, fontOf(format_, item, item.size > 0 ? item.size : format_.fontSize),
                                   element.rect.width() - 2 * textIndent(element.rect));
    const double height = element.rich->height();
    const double growth = item.fit == Fit::Grow ? std::max(0.0, height - element.rect.height()) : 0;
    // A box that grows shows everything; otherwise the text ends at the last break that the box
    // has room for, so that no line is cut through.
    element.richTo = growth > 0 ? height : element.rich->lastBreakWithin(element.rect.height());
    return growth;
}

} // namespace zumis::report
