// A report laid out into pages: what stands where, in millimetres from the paper's top left corner.
#pragma once

#include "platform/core/value.h"
#include "platform/report/format.h"

#include <memory>

class QPainter;

namespace zumis::report {

class RichText;
struct LateText;

/// Something that can draw itself into a rectangle; empty when there is nothing to draw.
using Artwork = std::function<void(QPainter&, const QRectF&)>;

struct Element {
    const Item* design = nullptr;
    QRectF rect;

    QStringList lines;
    double textTop = 0; // from the top of the rectangle; negative where rich text continues
    double fontSize = 0;
    Value value; // the number or date behind the text, when it is nothing more

    std::shared_ptr<const RichText> rich;
    double richFrom = 0; // the part of the rich text that is on this page
    double richTo = 0;

    Artwork artwork;
    std::shared_ptr<LateText> late; // only while the pages are being laid out

    QString text() const;
};

struct Page {
    std::vector<Element> elements;

    /// Line by line from the top, the texts of a line parted by a tab.
    QString text() const;
    /// The elements that have a text, in lines from the top and each line from the left.
    std::vector<std::vector<const Element*>> textRows() const;
};

struct Document {
    std::shared_ptr<const Format> format; // the elements point into it
    std::vector<Page> pages;
    QString title;
};

} // namespace zumis::report
