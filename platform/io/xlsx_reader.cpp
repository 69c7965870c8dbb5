#include "platform/io/cell_grid.h"
#include "platform/io/workbook_readers.h"
#include "platform/io/zip.h"

#include <QDir>
#include <QHash>
#include <QRegularExpression>
#include <QXmlStreamReader>

namespace zumis {
namespace {

/// Calls `visit` on every start tag of a document.
template <class Visit>
void walk(const std::optional<QByteArray>& document, Visit visit) {
    if (!document)
        damagedWorkbook();
    QXmlStreamReader xml(*document);
    while (!xml.atEnd()) {
        // No workbook declares entities; a file that does may expand without end.
        if (xml.readNext() == QXmlStreamReader::DTD)
            damagedWorkbook();
        if (xml.isStartElement())
            visit(xml);
    }
    if (xml.hasError())
        damagedWorkbook();
}

QString attribute(const QXmlStreamReader& xml, QStringView name) {
    for (const QXmlStreamAttribute& each : xml.attributes())
        if (each.name() == name)
            return each.value().toString();
    return {};
}

/// Control characters are stored as "_x000D_".
QString unescaped(const QString& text) {
    if (!text.contains(u"_x"))
        return text;
    static const QRegularExpression escape("_x([0-9A-Fa-f]{4})_");
    QString plain;
    qsizetype done = 0;
    for (const QRegularExpressionMatch& match : escape.globalMatch(text)) {
        plain += text.mid(done, match.capturedStart() - done);
        plain += QChar(match.captured(1).toUShort(nullptr, 16));
        done = match.capturedEnd();
    }
    return plain + text.mid(done);
}

/// The value or the text runs inside the current element, without formula and phonetic guide.
QString contentOf(QXmlStreamReader& xml) {
    QString text;
    for (int depth = 1; depth > 0 && !xml.atEnd();) {
        xml.readNext();
        if (xml.isEndElement())
            --depth;
        else if (!xml.isStartElement())
            continue;
        else if (xml.name() == u"t" || xml.name() == u"v")
            text += xml.readElementText();
        else if (xml.name() == u"is" || xml.name() == u"r")
            ++depth;
        else
            xml.skipCurrentElement();
    }
    return unescaped(text);
}

/// 0 for "A7", 27 for "AB7".
int columnOf(const QString& reference) {
    int column = 0;
    for (const QChar c : reference.left(4).toUpper())
        if (c >= 'A' && c <= 'Z')
            column = column * 26 + c.unicode() - 'A' + 1;
    return column - 1;
}

class Workbook {
public:
    explicit Workbook(const QByteArray& file) : zip_(file) {}

    TextRows read(const QString& sheetName) {
        readRelations();
        const QString sheet = findSheet(sheetName);
        if (!stringsMember_.isEmpty())
            readStrings();
        if (!stylesMember_.isEmpty())
            readStyles();
        return readCells(sheet);
    }

private:
    void readRelations() {
        walk(zip_.read("xl/_rels/workbook.xml.rels"), [&](QXmlStreamReader& xml) {
            const QString type = attribute(xml, u"Type").section('/', -1);
            const QString target = attribute(xml, u"Target");
            const QString member = QDir::cleanPath(target.startsWith('/') ? target.mid(1) : "xl/" + target);
            if (type == "worksheet")
                sheetMembers_[attribute(xml, u"Id")] = member;
            else if (type == "sharedStrings")
                stringsMember_ = member;
            else if (type == "styles")
                stylesMember_ = member;
        });
    }

    QString findSheet(const QString& name) {
        QString member;
        walk(zip_.read("xl/workbook.xml"), [&](QXmlStreamReader& xml) {
            if (xml.name() == u"workbookPr")
                from1904_ = QStringList{"1", "true"}.contains(attribute(xml, u"date1904"));
            if (xml.name() == u"sheet" && member.isEmpty() &&
                (name.isEmpty() || !name.compare(attribute(xml, u"name"), Qt::CaseInsensitive)))
                member = sheetMembers_.value(attribute(xml, u"id"));
        });
        if (member.isEmpty())
            noSuchSheet(name);
        return member;
    }

    void readStrings() {
        walk(zip_.read(stringsMember_), [&](QXmlStreamReader& xml) {
            if (xml.name() == u"si")
                strings_ << contentOf(xml);
        });
    }

    void readStyles() {
        QHash<int, QString> codes;
        walk(zip_.read(stylesMember_), [&](QXmlStreamReader& xml) {
            if (xml.name() == u"numFmt")
                codes[attribute(xml, u"numFmtId").toInt()] = attribute(xml, u"formatCode");
            if (xml.name() != u"cellXfs")
                return;
            for (; xml.readNextStartElement(); xml.skipCurrentElement()) {
                const int id = attribute(xml, u"numFmtId").toInt();
                dateStyles_ << isDateFormat(id, codes.value(id));
            }
        });
    }

    TextRows readCells(const QString& member) {
        CellGrid grid;
        int row = -1;
        int column = -1;
        walk(zip_.read(member), [&](QXmlStreamReader& xml) {
            const QString place = attribute(xml, u"r"); // without it, the next one
            if (xml.name() == u"row") {
                row = place.isEmpty() ? row + 1 : std::clamp(place.toInt(), 0, 1 << 21) - 1;
                column = -1;
            } else if (xml.name() == u"c") {
                column = place.isEmpty() ? column + 1 : columnOf(place);
                grid.set(row, column, cellText(xml));
            }
        });
        return grid.takeRows();
    }

    QString cellText(QXmlStreamReader& xml) const {
        const QString type = attribute(xml, u"t");
        const bool isDate = dateStyles_.value(attribute(xml, u"s").toInt());
        const QString content = contentOf(xml);
        if (content.isEmpty() || type == "e")
            return {};
        if (type == "b")
            return content == "0" ? "FALSE" : "TRUE";
        if (type == "s") {
            if (content.toUInt() >= strings_.size())
                damagedWorkbook();
            return strings_[content.toUInt()];
        }
        bool isNumber = false;
        const double number = content.toDouble(&isNumber);
        return isNumber && (type.isEmpty() || type == "n") ? numberCellText(number, isDate, from1904_)
                                                           : content;
    }

    ZipReader zip_;
    QHash<QString, QString> sheetMembers_;
    QString stringsMember_;
    QString stylesMember_;
    QStringList strings_;
    QList<bool> dateStyles_;
    bool from1904_ = false;
};

} // namespace

TextRows readXlsx(const QByteArray& file, const QString& sheetName) {
    return Workbook(file).read(sheetName);
}

} // namespace zumis
