#include "platform/io/csv.h"

#include "platform/core/errors.h"
#include "platform/io/cell_grid.h"
#include "platform/io/files.h"

#include <QRegularExpression>
#include <QStringEncoder>

namespace zumis {
namespace {

[[noreturn]] void notCsv() {
    throw Error("檔案不是正確的 CSV 格式");
}

bool endsValue(QChar c) {
    return c == ',' || c == '\r' || c == '\n';
}

/// Reads the value at `at` and stops on its separator. A quote counts only at a value's start,
/// for sizes such as 1/2" are common in files that nobody quoted.
QString takeValue(const QString& text, qsizetype& at) {
    QString value;
    while (at < text.size() && text[at] == '"') {
        const qsizetype close = text.indexOf('"', at + 1);
        if (close < 0)
            notCsv();
        value += QStringView(text).mid(at + 1, close - at - 1);
        at = close + 1;
        if (at < text.size() && text[at] == '"')
            value += '"';
    }
    while (at < text.size() && !endsValue(text[at]))
        value += text[at++];
    return value;
}

QString quotedIfNeeded(QString value) {
    static const QRegularExpression special("[,\"\r\n]");
    return value.contains(special) ? '"' + value.replace('"', "\"\"") + '"' : value;
}

QByteArray encoded(const QString& text) {
    const QByteArray big5 = QStringEncoder("windows-950")(text);
    // Reading back also catches look-alike substitutes, and Big5 that would pass for UTF-8.
    return decodeText(big5) == text ? big5 : "\xEF\xBB\xBF" + text.toUtf8();
}

} // namespace

TextRows readCsv(const QString& path) {
    const QString text = decodeText(readWholeFile(path));
    if (text.contains(QChar(0)))
        notCsv();
    CellGrid grid;
    int row = 0;
    int column = 0;
    for (qsizetype at = 0; at < text.size(); ++at) {
        if (column == 0 && (text[at] == '\r' || text[at] == '\n'))
            continue;
        grid.widen(column + 1);
        grid.set(row, column++, takeValue(text, at));
        if (at < text.size() && text[at] != ',') {
            ++row;
            column = 0;
        } else if (at == text.size() - 1) {
            grid.widen(column + 1);
        }
    }
    return grid.takeRows();
}

void writeCsv(const TextRows& rows, const QString& path) {
    QString text;
    for (QStringList row : rows) {
        for (QString& value : row)
            value = quotedIfNeeded(value);
        text += row.join(',') + "\r\n";
    }
    writeWholeFile(path, encoded(text));
}

} // namespace zumis
