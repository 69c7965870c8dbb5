/*
 * Puts the placed elements of a page into reading order, grouping them into lines and joining
 * these as plain text.
 */
#include "platform/report/document.h"

#include "platform/report/rich_text.h"

namespace zumis::report {

QString Element::text() const {
    return rich ? rich->plainText(richFrom, richTo) : lines.join('\n');
}

std::vector<std::vector<const Element*>> Page::textRows() const {
    std::vector<const Element*> texts;
    for (const Element& element : elements)
        if (!element.text().isEmpty())
            texts.push_back(&element);
    std::ranges::stable_sort(texts, {}, [](const Element* element) { return element->rect.top(); });

    // Measured from the first element of a row, so small steps cannot chain: tops of 10 and 11.4
    // share a row, 12 starts another.
    constexpr double sameLine = 1.5;
    std::vector<std::vector<const Element*>> rows;
    for (const Element* element : texts) {
        if (rows.empty() || element->rect.top() > rows.back().front()->rect.top() + sameLine)
            rows.emplace_back();
        rows.back().push_back(element);
    }
    for (auto& row : rows)
        std::ranges::stable_sort(row, {}, [](const Element* element) { return element->rect.left(); });
    return rows;
}

QString Page::text() const {
    QString text;
    // Line breaks inside an element are removed, so each row gives exactly one line of text.
    for (const auto& row : textRows())
        for (const Element* element : row)
            text += element->text().remove(u'\n') + (element == row.back() ? '\n' : '\t');
    return text;
}

} // namespace zumis::report
