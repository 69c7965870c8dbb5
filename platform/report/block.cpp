/*
 * Makes room in a printed band for texts that grew, and cuts a band in two where a page runs out.
 * grow() works on designed positions, so it belongs before any cut. takeTop() first asks
 * startOfRest() of each element for the highest place where leftover content begins, then lets
 * splitOff() divide the elements that straddle the room, and moves the remainder up by that
 * distance.
 */
#include "platform/report/block.h"

#include "platform/report/rich_text.h"
#include "platform/report/typesetter.h"

#include <map>

namespace zumis::report {
namespace {

constexpr double tolerance = 0.05;

// Counts whole lines above the room's end. With room 50, top 40, textTop 1 and line height 4, 9 /
// 4 gives 2 lines. The small addition keeps a rounded 2.9999999 from losing a line, and the clamp
// covers text that starts below the room.
qsizetype linesWithin(const Element& element, double room) {
    const double lines = (room - element.rect.top() - element.textTop) / lineHeight(element.fontSize);
    return std::clamp<qsizetype>(qsizetype(lines + 1e-6), 0, element.lines.size());
}

/// Where the part of an element's content begins that does not fit into the room.
double startOfRest(const Element& element, double room) {
    const double top = element.rect.top();
    if (element.rect.bottom() <= room + tolerance || top >= room)
        return room;
    if (element.artwork)
        return top;
    if (element.rich) {
        // Rich text is cut by offset, measured from the start of the whole text, so an earlier cut
        // remains in richFrom.
        const double cut = element.rich->lastBreakWithin(room - top - element.textTop);
        return cut >= element.richTo ? room : top + element.textTop + std::max(cut, element.richFrom);
    }
    if (element.lines.isEmpty() || linesWithin(element, room) == element.lines.size())
        return room;
    return top + element.textTop + double(linesWithin(element, room)) * lineHeight(element.fontSize);
}

/// Leaves in `rest` what does not fit and returns what does. The rest is about to move up by `shift`.
Element splitOff(Element& rest, double room, double shift) {
    Element first = rest;
    first.rect.setBottom(room);
    const double top = rest.rect.top(), newTop = std::max(top, shift);
    if (rest.rich) {
        const double cut = rest.rich->lastBreakWithin(room - top - rest.textTop);
        // The rich text itself stays whole in both parts, which only show different ranges of it.
        // textTop may therefore become negative in the rest.
        first.richTo = rest.richFrom = std::clamp(cut, rest.richFrom, rest.richTo);
    } else if (!rest.lines.isEmpty()) {
        const qsizetype count = linesWithin(rest, room);
        first.lines.resize(count);
        rest.lines.remove(0, count);
        rest.textTop += double(count) * lineHeight(rest.fontSize);
    }
    // Artwork is drawn once: in the first part if the element starts above the cut, otherwise in
    // the rest.
    if (top < shift)
        rest.artwork = nullptr;
    else
        first.artwork = nullptr;
    // A postponed text is filled into the first part only, or it would print twice.
    rest.late = nullptr;
    // Keeps the text in place while the frame's top moves. Top 10 with two lines of 4 taken and
    // shift 18 gives textTop 8 - 8 = 0.
    rest.textTop -= newTop - top;
    rest.rect.setTop(newTop);
    return first;
}

} // namespace

void Block::grow(const std::vector<double>& growths) {
    std::map<double, double> growthAt; // by the designed bottom of the texts
    for (size_t i = 0; i < elements.size(); ++i) {
        if (growths[i] <= 0)
            continue;
        // Texts ending at the same height form one row, which grows by its largest need: growths
        // of 4 and 6 add 6, not 10.
        double& most = growthAt[std::round(elements[i].rect.bottom() * 10) / 10];
        most = std::max(most, growths[i]);
    }
    if (growthAt.empty())
        return;
    const auto moved = [&](double y) {
        double shift = 0;
        for (const auto& [bottom, growth] : growthAt)
            shift += y >= bottom - 2 * tolerance ? growth : 0;
        return y + shift;
    };
    for (Element& element : elements) {
        // Taken before moveTop(), which shifts the bottom as well.
        const double bottom = moved(element.rect.bottom());
        element.rect.moveTop(moved(element.rect.top()));
        // Borderless artwork keeps its size; everything else stretches to its moved bottom.
        if (!element.artwork || element.design->border)
            element.rect.setBottom(bottom);
    }
    height = moved(height);
}

Block Block::takeTop(double room) {
    double shift = room;
    for (const Element& element : elements)
        shift = std::min(shift, startOfRest(element, room));
    // Something taller than the room and without a place to cut is cut anyway.
    if (shift < room / 2)
        shift = room;

    Block top{room};
    std::vector<Element> rest;
    for (Element& element : elements) {
        if (element.rect.bottom() <= room + tolerance) {
            top.elements.push_back(std::move(element));
            continue;
        }
        if (element.rect.top() < room)
            top.elements.push_back(splitOff(element, room, shift));
        element.rect.translate(0, -shift);
        rest.push_back(std::move(element));
    }
    elements = std::move(rest);
    height -= shift;
    return top;
}

} // namespace zumis::report
