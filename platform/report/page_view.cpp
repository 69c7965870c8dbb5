/*
 * Shows the pages in one column and works out all positions from the zoom, the paper and the size
 * of the viewport. scale() gives sheet(), and that gives pitch(), the distance from one page's top
 * to the next; arrange(), scrolling and painting all build on these. The flag `positioning_` tells
 * scrolling by the program from scrolling by the user, and just the latter changes `page_` and
 * calls onPageShown.
 */
#include "platform/report/page_view.h"

#include "platform/report/painting.h"

#include <QScrollBar>

namespace zumis::report {
namespace {

constexpr int gap = 16;

} // namespace

PageView::PageView(const Document& document) : document_(document) {
    setFrameShape(NoFrame);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn); // or fitting the width could switch it on and off
    verticalScrollBar()->setSingleStep(40);
    horizontalScrollBar()->setSingleStep(40);
}

/// Pixels to the millimetre.
double PageView::scale() const {
    // At zoom 1 a millimetre is 96 / 25.4 = 3.78 pixels, so paper 210 mm wide takes 794. The lower
    // limit keeps the scale positive when the viewport is narrower than its two gaps.
    const QSizeF paper = document_.format->page.size();
    const double across = (viewport()->width() - 2 * gap) / paper.width();
    const double down = (viewport()->height() - 2 * gap) / paper.height();
    return std::max(0.1, zoom_ == fitWidth  ? across
                         : zoom_ == fitPage ? std::min(across, down)
                                            : zoom_ * 96 / 25.4);
}

QSize PageView::sheet() const {
    return (document_.format->page.size() * scale()).toSize();
}

int PageView::pitch() const {
    return sheet().height() + gap;
}

void PageView::setZoom(double zoom) {
    zoom_ = zoom;
    arrange();
}

void PageView::arrange() {
    // Changing a range can move the bar's value, which ends in scrollContentsBy. Without the flag
    // that would overwrite `page_` before showPage can return to it.
    const QScopedValueRollback positioning(positioning_, true);
    horizontalScrollBar()->setRange(0, sheet().width() + 2 * gap - viewport()->width());
    horizontalScrollBar()->setPageStep(viewport()->width());
    verticalScrollBar()->setRange(0, pitch() * int(document_.pages.size()) + gap - viewport()->height());
    verticalScrollBar()->setPageStep(std::min(pitch(), viewport()->height()));
    showPage(page_);
    viewport()->update();
}

void PageView::showPage(int page) {
    const QScopedValueRollback positioning(positioning_, true);
    page_ = page;
    // The bar limits the value to its range, so the last page may not reach the top; `page_` keeps
    // the page asked for all the same.
    verticalScrollBar()->setValue(page * pitch());
}

void PageView::resizeEvent(QResizeEvent*) {
    arrange();
}

void PageView::scrollContentsBy(int, int) {
    viewport()->update();
    if (positioning_)
        return;
    const QScrollBar& bar = *verticalScrollBar();
    const int last = int(document_.pages.size()) - 1;
    // At the very end the last page counts, even if its top cannot reach the view's. Elsewhere a
    // page takes over when two thirds of the one before are gone: with a pitch of 900, at 600. If
    // everything fits, the value stays 0 and the first page counts.
    page_ = bar.value() > 0 && bar.value() == bar.maximum()
                ? last
                : std::min(last, (bar.value() + pitch() / 3) / pitch());
    if (onPageShown)
        guarded([&] { onPageShown(page_); });
}

void PageView::paintEvent(QPaintEvent*) {
    guarded([&] {
        QPainter painter(viewport());
        painter.fillRect(viewport()->rect(), QColor(0x8d, 0x96, 0xa1));
        const int left =
            std::max(gap, (viewport()->width() - sheet().width()) / 2) - horizontalScrollBar()->value();
        const int scrolled = verticalScrollBar()->value();
        // One past the last page in sight: with a pitch of 1000, scrolled by 1500 in a view 700
        // high, pages 1 and 2 are painted.
        const int end =
            std::min(int(document_.pages.size()), (scrolled + viewport()->height()) / pitch() + 1);
        for (int page = scrolled / pitch(); page < end; ++page) {
            const QRect paper(QPoint(left, gap + page * pitch() - scrolled), sheet());
            painter.fillRect(paper.translated(2, 2), QColor(0, 0, 0, 60));
            painter.fillRect(paper, Qt::white);
            painter.save();
            painter.setClipRect(paper);
            painter.translate(paper.topLeft());
            // paintPage draws in millimetres from the paper's corner.
            painter.scale(scale(), scale());
            paintPage(painter, document_, page);
            painter.restore();
        }
    });
}

} // namespace zumis::report
