/*
 * Lays out HTML or plain text in a QTextDocument whose unit is the report's own, and notes the
 * bottom edge and the words of each line in millimetres. A text too tall for its place is then
 * printed in parts: lastBreakWithin() finds where a part may end, and paint() and plainText()
 * deliver what lies between two such places.
 */
#include "platform/report/rich_text.h"

#include "platform/report/typesetter.h"

#include <QAbstractTextDocumentLayout>
#include <QPainter>
#include <QTextBlock>
#include <QTextDocument>

namespace zumis::report {
namespace {

// Millimetres of rounding error forgiven when positions are compared.
constexpr double tolerance = 0.01;

QPaintDevice* measuringDevice() {
    static QImage device = [] {
        QImage image(1, 1, QImage::Format_RGB32);
        image.setDotsPerMeterX(qRound(unitsPerMm * 1000));
        image.setDotsPerMeterY(qRound(unitsPerMm * 1000));
        return image;
    }();
    return &device;
}

/// Stored texts show the pictures that they contain, never files that they name.
class SelfContainedDocument : public QTextDocument {
    QVariant loadResource(int type, const QUrl& name) override {
        if (name.scheme() == "data")
            return QTextDocument::loadResource(type, name);
        // A valid picture of one clear pixel gives the layout something to measure and draw.
        QImage nothing(1, 1, QImage::Format_ARGB32);
        nothing.fill(Qt::transparent);
        return nothing;
    }
};

} // namespace

RichText::RichText(const QString& text, const QFont& font, double width)
    : document_(std::make_unique<SelfContainedDocument>()) {
    QFont inPoints = font;
    // The font must carry a pixel size. Measured on the device below, a size of unitsPerInch
    // pixels becomes 72 points, one inch again.
    inPoints.setPointSizeF(font.pixelSize() * 72.0 / unitsPerInch);
    document_->documentLayout()->setPaintDevice(measuringDevice());
    document_->setDefaultFont(inPoints);
    document_->setDocumentMargin(0);
    if (Qt::mightBeRichText(text))
        document_->setHtml(text);
    else
        document_->setPlainText(text);
    // QTextDocument takes a width of -1 as "do not wrap", so the width is kept at 1 mm or more.
    document_->setTextWidth(std::max(width, 1.0) * unitsPerMm);

    for (QTextBlock block = document_->begin(); block.isValid(); block = block.next()) {
        const double top = document_->documentLayout()->blockBoundingRect(block).top();
        const QString words = block.text();
        for (int i = 0; i < block.layout()->lineCount(); ++i) {
            const QTextLine line = block.layout()->lineAt(i);
            lines_.push_back({(top + line.y() + line.height()) / unitsPerMm,
                              words.mid(line.textStart(), line.textLength())});
        }
    }
}

RichText::~RichText() = default;

double RichText::height() const {
    return document_->size().height() / unitsPerMm;
}

double RichText::lastBreakWithin(double limit) const {
    if (height() <= limit + tolerance)
        return height();
    // Stays 0 when not even the first line fits. With bottoms at 4, 8 and 12, a limit of 9 gives
    // 8.
    double last = 0;
    for (const Line& line : lines_)
        if (line.bottom <= limit + tolerance)
            last = std::max(last, line.bottom);
    return last;
}

QString RichText::plainText(double from, double to) const {
    QStringList lines;
    for (const Line& line : lines_)
        if (line.bottom > from + tolerance && line.bottom <= to + tolerance)
            lines << line.text;
    return lines.join('\n');
}

void RichText::paint(QPainter& painter, double from, double to) const {
    QAbstractTextDocumentLayout::PaintContext context;
    // One unit is trimmed at the top and the bottom, to keep the edges of neighbouring lines out
    // of this part.
    context.clip = QRectF(0, from * unitsPerMm + 1, document_->textWidth(), (to - from) * unitsPerMm - 2);
    context.palette.setColor(QPalette::Text, painter.pen().color());
    painter.setClipRect(context.clip, Qt::IntersectClip);
    document_->documentLayout()->draw(&painter, context);
}

} // namespace zumis::report
