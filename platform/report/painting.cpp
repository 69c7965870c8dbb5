/*
 * Draws the elements of laid-out pages in millimetres, on whatever painter it is given. paintPage
 * is the common path: pageImage and printDocument scale their painter to millimetres and call it
 * for the pages wanted. An element is drawn in three layers, its fill, its content and its frame.
 * Content is drawn in finer units, unitsPerMm to the millimetre, which paintContent sets up and
 * takes back.
 */
#include "platform/report/painting.h"

#include "platform/report/rich_text.h"
#include "platform/report/typesetter.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QPrinter>

namespace zumis::report {
namespace {

/// Where the baseline lies below the middle of a line, in ems: it centres the Chinese characters.
constexpr double baselineDrop = 0.37;

QPen penOf(const Item& item) {
    // For lines and boxes the item's colour is that of the stroke. For other items it colours the
    // content, and their frame stays black.
    const bool isFigure = item.kind == ItemKind::Line || item.kind == ItemKind::Box;
    return {isFigure ? item.color : QColor(Qt::black), item.pen, item.dashed ? Qt::DashLine : Qt::SolidLine,
            Qt::SquareCap, Qt::MiterJoin};
}

void paintFrame(QPainter& painter, const Item& item, const QRectF& rect) {
    // A box that names no sides gets all four; other items without sides get no frame.
    const int sides = item.kind == ItemKind::Box && item.border == NoSide ? AllSides : item.border;
    // A pen of width 0 must be caught here, because Qt would draw it as a hairline one pixel wide.
    if (item.pen == 0 || (sides == NoSide && item.kind != ItemKind::Line))
        return;
    painter.setPen(penOf(item));
    if (item.kind == ItemKind::Line) {
        // Runs from corner to corner: level if the item has no height, upright if it has no width,
        // otherwise slanting.
        painter.drawLine(rect.topLeft(), rect.bottomRight());
        return;
    }
    const std::pair<Side, QLineF> edges[] = {{LeftSide, {rect.topLeft(), rect.bottomLeft()}},
                                             {TopSide, {rect.topLeft(), rect.topRight()}},
                                             {RightSide, {rect.topRight(), rect.bottomRight()}},
                                             {BottomSide, {rect.bottomLeft(), rect.bottomRight()}}};
    if (sides == AllSides)
        painter.drawRect(rect);
    else
        for (const auto& [side, edge] : edges)
            if (sides & side)
                painter.drawLine(edge);
}

/// The share of the spare width that lies to the left of the text.
double leftShare(const Element& element) {
    const Align align = element.design->align;
    if (align == Align::Right || (align == Align::Auto && element.value.isNumeric()))
        return 1;
    return align == Align::Center ? 0.5 : 0;
}

void paintLines(QPainter& painter, const Format& format, const Element& element) {
    const QFont font = fontOf(format, *element.design, element.fontSize);
    painter.setFont(font);
    const double width = (element.rect.width() - 2 * textIndent(element.rect)) * unitsPerMm;
    const double pitch = lineHeight(element.fontSize) * unitsPerMm;
    const double share = leftShare(element);
    // With a pitch of 120 and a pixel size of 100, the first baseline lies at 60 + 37 = 97 and the
    // second at 217.
    double baseline = pitch / 2 + baselineDrop * font.pixelSize();
    for (const QString& line : element.lines) {
        // Text that starts at the left needs no measuring. With 40 units to spare, centred text
        // starts at 20 and right-aligned text at 40; a line that is too wide gives a negative
        // value and sticks out to the left.
        const double spare = share > 0 ? width - QFontMetricsF(font).horizontalAdvance(line) : 0;
        painter.drawText(QPointF(spare * share, baseline), line);
        baseline += pitch;
    }
}

void paintFill(QPainter& painter, const Element& element) {
    if (element.design->fill.isValid())
        painter.fillRect(element.rect, element.design->fill);
}

void paintContent(QPainter& painter, const Format& format, const Element& element) {
    if (!element.artwork && !element.rich && element.lines.isEmpty())
        return;
    painter.save();
    // Artwork is a callable and may throw; the guard still gives the painter back its state, so
    // the elements after it are not shifted or scaled.
    const auto restore = qScopeGuard([&] { painter.restore(); });
    // Keeps artwork off the frame by a tenth of the height, at most 1 mm: 0.6 mm in an item 6 mm
    // high, 1 mm in one of 20. Text has its own indent.
    const double inset = element.design->border ? std::min(1.0, element.rect.height() / 10) : 0;
    const QRectF box = element.rect.adjusted(inset, inset, -inset, -inset);
    // The shift is in millimetres and so must come before the change of scale.
    painter.translate(element.artwork
                          ? box.topLeft()
                          : element.rect.topLeft() + QPointF(textIndent(element.rect), element.textTop));
    painter.scale(1 / unitsPerMm, 1 / unitsPerMm);
    painter.setPen(element.design->color);
    if (element.artwork)
        element.artwork(painter, {{}, box.size() * unitsPerMm});
    else if (element.rich)
        element.rich->paint(painter, element.richFrom, element.richTo);
    else
        paintLines(painter, format, element);
}

} // namespace

void paintElement(QPainter& painter, const Format& format, const Element& element) {
    paintFill(painter, element);
    paintContent(painter, format, element);
    paintFrame(painter, *element.design, element.rect);
}

void paintPage(QPainter& painter, const Document& document, int page) {
    painter.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing |
                           QPainter::SmoothPixmapTransform);
    // at() throws for a page number outside the document.
    const std::vector<Element>& elements = document.pages.at(size_t(page)).elements;
    for (const Element& element : elements) {
        paintFill(painter, element);
        paintContent(painter, *document.format, element);
    }
    // Rules come last, or a shaded cell would cover half of its neighbour's.
    painter.setBrush(Qt::NoBrush);
    // A second pass over all elements, so that the frames lie above the fills and contents of the
    // whole page.
    for (const Element& element : elements)
        paintFrame(painter, *element.design, element.rect);
}

QImage pageImage(const Document& document, int page, int dotsPerInch) {
    const double scale = dotsPerInch / 25.4;
    QImage image((document.format->page.size() * scale).toSize(), QImage::Format_RGB32);
    // A new QImage holds undefined pixels, and paintPage does not paint the paper.
    image.fill(Qt::white);
    QPainter painter(&image);
    painter.scale(scale, scale);
    paintPage(painter, document, page);
    return image;
}

QPageLayout pageLayoutOf(const PageSetup& setup) {
    // A continuous form is wider than it is long, and must not be mistaken for a turned sheet.
    const QPageSize paper(setup.paper, QPageSize::Millimeter, {}, QPageSize::FuzzyMatch);
    QPageLayout layout(paper, setup.landscape ? QPageLayout::Landscape : QPageLayout::Portrait, {},
                       QPageLayout::Millimeter);
    // In this mode the origin is the paper's corner, as paintPage expects, and not that of a
    // printable area.
    layout.setMode(QPageLayout::FullPageMode);
    return layout;
}

void printDocument(const Document& document, QPrinter& printer) {
    const QPageLayout layout = pageLayoutOf(document.format->page);
    // Page size, orientation and name are set before the painter begins, since begin() opens the
    // first page with them.
    printer.setFullPage(true);
    printer.setPageSize(layout.pageSize());
    printer.setPageOrientation(layout.orientation());
    printer.setDocName(document.title);

    const int count = int(document.pages.size());
    const bool ranged = printer.printRange() == QPrinter::PageRange && !printer.pageRanges().isEmpty();
    QPainter painter;
    if (!painter.begin(&printer))
        throw Error("印表機 " + printer.printerName() + " 無法列印");
    painter.scale(printer.logicalDpiX() / 25.4, printer.logicalDpiY() / 25.4);
    bool first = true;
    // The program repeats the pages itself only if the printer cannot make copies. They come out
    // in sets: pages 2 to 3 in two copies give 2, 3, 2, 3.
    for (int copy = printer.supportsMultipleCopies() ? 1 : printer.copyCount(); copy > 0; --copy) {
        for (int page = 0; page < count; ++page) {
            // Printer ranges count from 1. Skipped pages are left out before newPage(), so they
            // leave no blank sheets.
            if (ranged && !printer.pageRanges().contains(page + 1))
                continue;
            // begin() has already opened the first sheet, so the first page printed asks for no
            // new one.
            if (!std::exchange(first, false))
                printer.newPage();
            paintPage(painter, document, page);
        }
    }
    // Some failures show only when the job is closed, so this raises as well.
    if (!painter.end() || printer.printerState() == QPrinter::Error)
        throw Error("印表機 " + printer.printerName() + " 無法列印");
}

} // namespace zumis::report
