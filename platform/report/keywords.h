// The words of the format text, shared by its reader and its writer.
#pragma once

#include "platform/report/format.h"

#include <optional>
#include <utility>

namespace zumis::report::keywords {

// A text must begin with this and a space, or readFormat() refuses it.
inline constexpr auto signature = "ZuMisReport";
// The reader takes exactly this number, so raising it shuts out the texts saved before unless the
// check in readSignature() changes too.
inline constexpr int version = 1;

// The second part is a value of an enum or a pointer to a member. The latter is applied as
// owner.*member, so one table can serve any Band or Item.
template <class T>
using Entry = std::pair<const char*, T>;

// These words stand in saved formats, so renaming one makes such texts unreadable. A new kind
// needs an entry here, or nameOf() finds no word for it.
inline constexpr Entry<BandKind> bandKinds[] = {{"pageheader", BandKind::PageHeader},
                                                {"title", BandKind::Title},
                                                {"columnheader", BandKind::ColumnHeader},
                                                {"groupheader", BandKind::GroupHeader},
                                                {"detail", BandKind::Detail},
                                                {"subdetail", BandKind::SubDetail},
                                                {"groupfooter", BandKind::GroupFooter},
                                                {"summary", BandKind::Summary},
                                                {"pagefooter", BandKind::PageFooter}};
// The set and the height are missing because bandLine() writes them as bare words before these
// options.
inline constexpr Entry<QString Band::*> bandTexts[] = {{"of", &Band::master},    {"by", &Band::groupBy},
                                                       {"if", &Band::condition}, {"where", &Band::where},
                                                       {"blank", &Band::blank},  {"pad", &Band::pad}};
// A flag is true when its word is present; there is no word for false.
inline constexpr Entry<bool Band::*> bandFlags[] = {{"newpage", &Band::newPage},
                                                    {"resetpage", &Band::resetPage},
                                                    {"repeat", &Band::repeat},
                                                    {"bottom", &Band::atBottom}};

inline constexpr Entry<ItemKind> itemKinds[] = {
    {"text", ItemKind::Text},    {"rich", ItemKind::Rich},       {"line", ItemKind::Line},
    {"box", ItemKind::Box},      {"picture", ItemKind::Picture}, {"barcode", ItemKind::Barcode},
    {"qrcode", ItemKind::QrCode}};
inline constexpr Entry<QString Item::*> itemTexts[] = {{"mask", &Item::mask},
                                                       {"if", &Item::condition},
                                                       {"name", &Item::name},
                                                       {"hook", &Item::hook},
                                                       {"font", &Item::font}};
// Written to hundredths, which is just enough for the default pen of 0.15.
inline constexpr Entry<double Item::*> itemNumbers[] = {{"size", &Item::size}, {"pen", &Item::pen}};
inline constexpr Entry<QColor Item::*> itemColors[] = {{"color", &Item::color}, {"fill", &Item::fill}};
inline constexpr Entry<bool Item::*> itemFlags[] = {{"bold", &Item::bold},
                                                    {"italic", &Item::italic},
                                                    {"underline", &Item::underline},
                                                    {"dashed", &Item::dashed},
                                                    {"caption", &Item::caption}};
// These words stand bare on an item's line, like those of valigns, fits and itemFlags, so no word
// may appear in two of these tables.
inline constexpr Entry<Align> aligns[] = {
    {"left", Align::Left}, {"center", Align::Center}, {"right", Align::Right}};
inline constexpr Entry<VAlign> valigns[] = {
    {"middle", VAlign::Middle}, {"top", VAlign::Top}, {"bottom", VAlign::Bottom}};
inline constexpr Entry<Fit> fits[] = {{"shrink", Fit::Shrink}, {"wrap", Fit::Wrap}, {"grow", Fit::Grow}};
// The order here is the order of the letters in "border=ltr". All four sides together are written
// as plain "border".
inline constexpr Entry<Side> sides[] = {{"l", LeftSide}, {"t", TopSide}, {"r", RightSide}, {"b", BottomSide}};

// Case counts: "Detail" is not found. The empty result lets readLine() go on to the next table.
template <class T, size_t N>
std::optional<T> find(const Entry<T> (&table)[N], const QString& word) {
    for (const auto& [name, value] : table)
        if (word == QLatin1String(name))
            return value;
    return std::nullopt;
}

// The reverse of find(). A value without an entry, such as Align::Auto, gives an empty string, so
// callers must keep such values away.
template <class T, size_t N>
QString nameOf(const Entry<T> (&table)[N], T wanted) {
    for (const auto& [name, value] : table)
        if (value == wanted)
            return name;
    return {};
}

} // namespace zumis::report::keywords
