#include "platform/io/cell_grid.h"
#include "platform/io/files.h"
#include "platform/io/spreadsheet.h"
#include "platform/io/zip.h"

#include <QLocale>
#include <QRegularExpression>

#include <algorithm>

namespace zumis {
namespace {

constexpr auto mediaType = "application/vnd.oasis.opendocument.spreadsheet";
constexpr double pointsPerCharacter = 5.6;

constexpr auto manifest = R"(<?xml version="1.0" encoding="UTF-8"?>
<manifest:manifest xmlns:manifest="urn:oasis:names:tc:opendocument:xmlns:manifest:1.0"
 manifest:version="1.2">
<manifest:file-entry manifest:full-path="/" manifest:media-type="%1"/>
<manifest:file-entry manifest:full-path="content.xml" manifest:media-type="text/xml"/>
</manifest:manifest>)";

constexpr auto document = R"(<?xml version="1.0" encoding="UTF-8"?>
<office:document-content xmlns:office="urn:oasis:names:tc:opendocument:xmlns:office:1.0"
 xmlns:style="urn:oasis:names:tc:opendocument:xmlns:style:1.0"
 xmlns:table="urn:oasis:names:tc:opendocument:xmlns:table:1.0"
 xmlns:text="urn:oasis:names:tc:opendocument:xmlns:text:1.0"
 xmlns:number="urn:oasis:names:tc:opendocument:xmlns:datastyle:1.0"
 xmlns:fo="urn:oasis:names:tc:opendocument:xmlns:xsl-fo-compatible:1.0" office:version="1.2">
<office:automatic-styles>%1</office:automatic-styles>
<office:body><office:spreadsheet><table:table table:name="%2">%3</table:table>
</office:spreadsheet></office:body></office:document-content>)";

QString escaped(QString text) {
    static const QRegularExpression notXml(R"([\x00-\x08\x0B-\x1F\x{FFFE}\x{FFFF}])");
    return text.remove(notXml).toHtmlEscaped();
}

/// Readers fold white space, so blanks and tabs are spelled out.
QString paragraphs(const QString& text) {
    return "<text:p>" +
           escaped(text)
               .replace(' ', "<text:s/>")
               .replace('\t', "<text:tab/>")
               .replace('\n', "</text:p><text:p>") +
           "</text:p>";
}

/// A date format such as "yyyy/mm/dd hh:mm" as the parts of a data style; `hasDate` tells a date
/// from a time of day. As in the spreadsheets, "m" after an hour is the minute.
QString dateParts(const QString& format, bool& hasDate) {
    QString parts;
    QString literal;
    const auto endLiteral = [&] {
        if (!literal.isEmpty())
            parts += "<number:text>" + escaped(std::exchange(literal, {})) + "</number:text>";
    };
    bool afterHour = false;
    hasDate = false;
    for (qsizetype i = 0; i < format.size();) {
        const QChar letter = format[i].toLower();
        if (letter == u'\\') {
            literal += format.mid(i + 1, 1);
            i += 2;
            continue;
        }
        if (letter == u'"') {
            qsizetype end = format.indexOf(u'"', i + 1);
            end = end < 0 ? format.size() : end;
            literal += format.mid(i + 1, end - i - 1);
            i = end + 1;
            continue;
        }
        if (!QStringView(u"ymdhns").contains(letter)) {
            literal += format[i++];
            continue;
        }
        qsizetype count = 0;
        for (; i < format.size() && format[i].toLower() == letter; ++i)
            ++count;
        endLiteral();
        const QString length = count > (letter == u'y' ? 2 : 1) ? R"( number:style="long")" : "";
        const char16_t part = letter == u'm' && afterHour ? u'n' : letter.unicode();
        static const QHash<char16_t, QString> elements{{u'y', "year"},  {u'm', "month"},   {u'd', "day"},
                                                       {u'h', "hours"}, {u'n', "minutes"}, {u's', "seconds"}};
        parts += "<number:" + elements[part] + length + "/>";
        hasDate = hasDate || part == u'y' || part == u'm' || part == u'd';
        afterHour = part == u'h';
    }
    endLiteral();
    return parts;
}

QString numberStyleXml(const QString& format, const QString& name) {
    if (isDateFormat(0, format)) {
        bool hasDate = false;
        const QString parts = dateParts(format, hasDate);
        const QString kind = hasDate ? "date-style" : "time-style";
        return QString(R"(<number:%1 style:name="n%2">%3</number:%1>)").arg(kind, name, parts);
    }
    return QString(R"(<number:number-style style:name="n%1"><number:number )"
                   R"(number:decimal-places="%2" number:min-integer-digits="1" )"
                   R"(number:grouping="%3"/></number:number-style>)")
        .arg(name)
        .arg(format.section('.', 1).count('0'))
        .arg(format.contains(',') ? "true" : "false");
}

QString cellStyleXml(const SheetStyle& style, size_t index) {
    const QString name = QString("ce%1").arg(index);
    QString numberStyle;
    if (!style.numberFormat.isEmpty())
        numberStyle = numberStyleXml(style.numberFormat, name);
    const auto when = [](bool on, const QString& attribute) { return on ? attribute : QString(); };
    return numberStyle + R"(<style:style style:family="table-cell" style:name=")" + name + '"' +
           when(!numberStyle.isEmpty(), R"( style:data-style-name="n)" + name + '"') +
           "><style:table-cell-properties" + when(style.wrap, R"( fo:wrap-option="wrap")") +
           when(style.topLine, R"( fo:border-top="0.75pt solid #000000")") +
           when(style.bottomLine, R"( fo:border-bottom="0.75pt solid #000000")") +
           "/><style:text-properties" +
           when(style.bold, R"( fo:font-weight="bold" style:font-weight-asian="bold")") +
           QString(R"( fo:color="#%1"/></style:style>)").arg(style.color & RGB_MASK, 6, 16, QChar('0'));
}

class Content {
public:
    explicit Content(const Sheet& sheet) : sheet_(sheet) {}

    QString xml() {
        addColumns();
        for (size_t row = 0; row < sheet_.rows.size(); ++row)
            addRow(row);
        return QString(document).arg(styles_, escaped(sheet_.name), table_);
    }

private:
    void addColumns() {
        size_t columns = 1;
        for (const auto& row : sheet_.rows)
            columns = std::max(columns, row.size());
        for (int column = 0; column < int(columns); ++column) {
            table_ += "<table:table-column";
            if (sheet_.columnWidths.contains(column))
                addSize("column", "width", column, sheet_.columnWidths.at(column) * pointsPerCharacter);
            table_ += "/>";
        }
    }

    void addRow(size_t row) {
        table_ += "<table:table-row";
        if (sheet_.rowHeights.contains(int(row)))
            addSize("row", "height", int(row), sheet_.rowHeights.at(int(row)));
        table_ += '>';
        for (const SheetCell& cell : sheet_.rows[row])
            addCell(cell);
        if (sheet_.rows[row].empty())
            addCell({});
        table_ += "</table:table-row>\n";
    }

    void addSize(const QString& kind, const QString& measure, int index, double points) {
        const QString name = kind + QString::number(index);
        styles_ += QString(R"(<style:style style:name="%1" style:family="table-%2">)"
                           R"(<style:table-%2-properties style:%2-%3="%4pt"/></style:style>)")
                       .arg(name, kind, measure, QString::number(points));
        table_ += QString(R"( table:style-name="%1")").arg(name);
    }

    void addCell(const SheetCell& cell) {
        table_ += QString(R"(<table:table-cell table:style-name="ce%1")").arg(indexOf(cell.style));
        if (const auto* number = std::get_if<double>(&cell.value))
            table_ += QString(R"( office:value-type="float" office:value="%1"/>)")
                          .arg(QString::number(*number, 'g', QLocale::FloatingPointShortest));
        else if (const auto* moment = std::get_if<SheetDate>(&cell.value))
            table_ += moment->date.isValid()
                          ? QString(R"( office:value-type="date" office:date-value="%1T%2"/>)")
                                .arg(moment->date.toString(Qt::ISODate), moment->time.toString("HH:mm:ss"))
                          : QString(R"( office:value-type="time" office:time-value="%1"/>)")
                                .arg(moment->time.toString("'PT'HH'H'mm'M'ss'S'"));
        else if (const auto* text = std::get_if<QString>(&cell.value))
            table_ += R"( office:value-type="string">)" + paragraphs(*text) + "</table:table-cell>";
        else
            table_ += "/>";
    }

    size_t indexOf(const SheetStyle& style) {
        const auto index = size_t(std::ranges::find(cellStyles_, style) - cellStyles_.begin());
        if (index == cellStyles_.size()) {
            cellStyles_.push_back(style);
            styles_ += cellStyleXml(style, index);
        }
        return index;
    }

    const Sheet& sheet_;
    std::vector<SheetStyle> cellStyles_;
    QString styles_;
    QString table_;
};

} // namespace

void writeOds(const Sheet& sheet, const QString& path) {
    // The media type comes first and unpacked: that is how the format is recognised.
    writeWholeFile(path, zipped({{"mimetype", mediaType, false},
                                 {"content.xml", Content(sheet).xml().toUtf8()},
                                 {"META-INF/manifest.xml", QString(manifest).arg(mediaType).toUtf8()}}));
}

} // namespace zumis
