#include "platform/io/dxf_entity.h"

#include <QFontMetricsF>
#include <QRegularExpression>
#include <QtMath>

namespace zumis::dxf {
namespace {

constexpr int longestText = 2000;
constexpr double linePitch = 5.0 / 3; // in text heights

/// Replaces the codes for symbols and for characters outside the file's code page.
QString withSymbols(QString text) {
    static const QRegularExpression unicode(R"(\\U\+([0-9A-Fa-f]{4}))");
    for (auto match = unicode.match(text); match.hasMatch(); match = unicode.match(text))
        text.replace(match.captured(), QChar(match.captured(1).toUShort(nullptr, 16)));
    static const std::pair<QString, QString> symbols[] = {{"%%c", "Ø"}, {"%%d", "°"}, {"%%p", "±"},
                                                          {"%%u", ""},  {"%%o", ""},  {"%%%", "%"}};
    for (const auto& [code, symbol] : symbols)
        text.replace(code, symbol, Qt::CaseInsensitive);
    return text;
}

/// Drops a paragraph's fonts, colours and sizes; a stacked tolerance or fraction goes on one line.
QString withoutFormatting(QString text) {
    static const QRegularExpression stacked(R"(\\S([^;^#/]*)[\^#/]([^;]*);)");
    static const QRegularExpression formatting(R"(\\[ACcFfHpQTW][^;]*;|\\[LlOoKk]|(?<!\\)[{}])");
    static const QRegularExpression escaped(R"(\\([\\{}]))");
    text.replace(stacked, " \\1/\\2").remove(formatting);
    return text.replace("\\P", "\n").replace("\\~", " ").replace(escaped, "\\1");
}

/// Letters one unit high. Of the lines' width, `across` lies left of the origin; of their height,
/// `down` lies above it.
QPainterPath setLines(const QStringList& lines, double across, double down) {
    QFont font("Noto Sans CJK TC");
    font.setPixelSize(100);
    // Measured, because where that face is missing another one stands in, with capitals of its own height.
    static const double capHeight = [&] {
        QPainterPath capital;
        capital.addText(0, 0, font, "H");
        return capital.isEmpty() ? 73 : -capital.boundingRect().top();
    }();
    const QFontMetricsF metrics(font);
    double baseline = 1 - down * (1 + linePitch * double(lines.size() - 1));
    QPainterPath letters;
    letters.setFillRule(Qt::WindingFill);
    for (const QString& line : lines) {
        letters.addText(-across * metrics.horizontalAdvance(line), baseline * capHeight, font, line);
        baseline += linePitch;
    }
    return QTransform::fromScale(1 / capHeight, -1 / capHeight).map(letters);
}

QPainterPath placed(const QPainterPath& letters, QPointF at, double degrees, double width, double height) {
    return QTransform().translate(at.x(), at.y()).rotate(degrees).scale(width, height).map(letters);
}

QPainterPath paragraph(const Entity& entity) {
    QString text;
    for (const auto& [code, value] : entity.groups)
        if (code == 3)
            text += value;
    text = withoutFormatting(withSymbols((text + entity.text(1)).left(longestText)));
    const int anchor = std::clamp(entity.whole(71, 1), 1, 9) - 1; // top left to bottom right
    const double degrees = entity.has(11)
                               ? qRadiansToDegrees(std::atan2(entity.number(21), entity.number(11)))
                               : entity.number(50);
    const double height = entity.number(40, 1);
    const int column = anchor % 3, row = anchor / 3;
    return placed(setLines(text.split('\n'), column / 2.0, row / 2.0), entity.point(10), degrees, height,
                  height);
}

QPainterPath singleLine(const Entity& entity) {
    enum Across { Left, Centre, Right, Aligned, Middle, Fitted };
    enum Up { Baseline, Bottom, Half, Top };
    const int across = entity.whole(72);
    const int up = across == Middle ? Half : entity.whole(entity.type == "ATTRIB" ? 74 : 73);
    const bool atSecondPoint = (across || up) && across != Aligned && across != Fitted && entity.has(11);
    const QStringList line{withSymbols(entity.text(1).left(longestText))};
    const double left = across == Right ? 1 : across == Centre || across == Middle ? 0.5 : 0;
    const double above = up == Top ? 0 : up == Half ? 0.5 : 1;
    const double height = entity.number(40, 1);
    return placed(atSecondPoint ? setLines(line, left, above) : setLines(line, 0, 1),
                  entity.point(atSecondPoint ? 11 : 10), entity.number(50), height * entity.number(41, 1),
                  height);
}

} // namespace

QPainterPath lettersOf(const Entity& entity) {
    return entity.type == "MTEXT" ? paragraph(entity) : singleLine(entity);
}

} // namespace zumis::dxf
