// A report format as plain data: the page, its bands and their items. Lengths are millimetres,
// font sizes points. docs/reports.md describes the text that stands for it.
#pragma once

#include "platform/core/errors.h"

#include <QByteArray>
#include <QColor>
#include <QMarginsF>
#include <QRectF>
#include <QString>
#include <QStringList>

#include <vector>

namespace zumis::report {

enum class ItemKind { Text, Rich, Line, Box, Picture, Barcode, QrCode };
enum class Align { Auto, Left, Center, Right }; // Auto: numbers right, all else left
enum class VAlign { Middle, Top, Bottom };
enum class Fit { Shrink, Wrap, Grow }; // what a text does when it is too long for its box
enum Side { NoSide = 0, LeftSide = 1, TopSide = 2, RightSide = 4, BottomSide = 8, AllSides = 15 };

struct Item {
    ItemKind kind = ItemKind::Text;
    QRectF rect;       // within the band
    QString text;      // with {expressions}; for a picture, a picture field or a file name
    QString mask;      // for the expressions that bring no mask of their own
    QString condition; // printed only when this holds
    QString name;      // pictures: the name under which the program fills it
    QString hook;      // texts: the form's routine that may rewrite it
    QString font;      // empty: the format's
    double size = 0;   // 0: the format's
    bool bold = false;
    bool italic = false;
    bool underline = false;
    QColor color = Qt::black;
    QColor fill; // invalid: none
    Align align = Align::Auto;
    VAlign valign = VAlign::Middle;
    Fit fit = Fit::Shrink;
    int border = NoSide;
    double pen = 0.15;
    bool dashed = false;
    QByteArray picture; // designed into the format
    int symbology = 0;  // index into symbologyNames()
    bool caption = false;

    bool operator==(const Item&) const = default;
};

enum class BandKind {
    PageHeader,
    Title,
    ColumnHeader,
    GroupHeader,
    Detail,
    SubDetail,
    GroupFooter,
    Summary,
    PageFooter,
};

struct Band {
    BandKind kind = BandKind::Detail;
    double height = 0;
    QString set;       // the data set that the band walks or belongs to
    QString master;    // sub-detail: the set for each of whose rows it is walked
    QString groupBy;   // group bands; empty: all the rows of the walk
    QString condition; // printed only when this holds
    QString where;     // detail bands: rows for which this fails are skipped altogether
    QString blank;     // detail bands: rows for which this holds print only their frames
    QString pad;       // detail bands: how many blank rows follow the last one
    bool newPage = false;
    bool resetPage = false; // starts a new page and a new count of pages
    bool repeat = false;    // printed again on each page while its rows go on
    bool atBottom = false;
    std::vector<Item> items;

    bool walksRows() const { return kind == BandKind::Detail || kind == BandKind::SubDetail; }
    bool isGroupBand() const { return kind == BandKind::GroupHeader || kind == BandKind::GroupFooter; }
    bool operator==(const Band&) const = default;
};

struct PageSetup {
    QSizeF paper{210, 297};
    bool landscape = false;
    QMarginsF margins{12, 12, 12, 12};
    int columns = 1; // labels
    double gap = 0;
    bool down = false; // fill a column before the next, instead of row by row

    QSizeF size() const { return landscape ? paper.transposed() : paper; }
    QRectF body() const { return QRectF({}, size()).marginsRemoved(margins); }
    double columnWidth() const { return (body().width() - gap * (columns - 1)) / columns; }
    bool operator==(const PageSetup&) const = default;
};

/// A query that the report opens itself, with an expression for each parameter.
struct Opening {
    QString set;
    std::vector<std::pair<QString, QString>> parameters;

    bool operator==(const Opening&) const = default;
};

struct Format {
    PageSetup page;
    QString font = "Noto Sans CJK TC";
    double fontSize = 9;
    QStringList uses; // sets in which a field name without a set is looked for
    std::vector<Opening> openings;
    std::vector<Band> bands;

    /// The width that a band's items have: one label column, or the page within its margins.
    double widthOf(const Band& band) const;
    bool operator==(const Format&) const = default;
};

struct Paper {
    const char* name;
    QSizeF size;
};
const std::vector<Paper>& standardPapers();
const QStringList& symbologyNames();

/// Reads a format, with its shorthands expanded into bands and items. Throws Error.
Format readFormat(const QByteArray& text);
QByteArray writeFormat(const Format& format);

/// Throws Error unless the sizes are sane, the expressions parse and the bands fit together.
void checkFormat(const Format& format);

} // namespace zumis::report
