// One printing of a band: its elements, measured from the band's top left corner.
#pragma once

#include "platform/report/document.h"

namespace zumis::report {

struct Block {
    double height = 0;
    std::vector<Element> elements;

    /// What stands below a text that grew moves down, and frames that reach past its end get longer.
    /// `growths` has, for each element, how much more room its text needs.
    void grow(const std::vector<double>& growths);
    /// Takes off as much as fits into the room, cutting between lines of text, and keeps the rest.
    Block takeTop(double room);
};

} // namespace zumis::report
