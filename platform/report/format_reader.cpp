/*
 * Reads the text of a format line by line into a Format. readFormat() checks size, encoding and
 * signature, lets a Reader do the lines, and passes the result to checkFormat() before returning
 * it. The Reader offers each command first to the Shorthands, which work on the same Format, then
 * to the keyword tables and the remaining commands. After the last line an open table is finished
 * and all lengths are rounded.
 */
#include "platform/report/format.h"
#include "platform/report/keywords.h"
#include "platform/report/shorthands.h"

#include <QStringDecoder>

#include <cmath>

namespace zumis::report {

namespace {

constexpr qsizetype largestFile = 32 << 20; // room for a few designed-in pictures

QList<double> numbersOf(const Word& word, QChar separator) {
    QList<double> numbers;
    for (const QString& part : word.value.split(separator))
        numbers << Word{word.key, part}.number();
    return numbers;
}

// A standard name must match exactly; anything else is read as width x height, such as "100x50".
// The indexing relies on reject() not returning.
QSizeF paperOf(const Word& word) {
    for (const Paper& paper : standardPapers())
        if (word.value == paper.name)
            return paper.size;
    const auto size = numbersOf(word, 'x');
    if (size.size() != 2)
        word.reject();
    return {size[0], size[1]};
}

QMarginsF marginsOf(const Word& word) {
    const auto m = numbersOf(word, ',');
    // One or two numbers give the sides first, then top and bottom: "12" is 12 all round, "10,5"
    // is 10 left and right, 5 above and below. Four go left, top, right, bottom, as the writer
    // puts them.
    if (m.size() == 1 || m.size() == 2)
        return {m.first(), m.last(), m.first(), m.last()};
    if (m.size() != 4)
        word.reject();
    return {m[0], m[1], m[2], m[3]};
}

/// Shared-out widths are rounded so that a format reads back exactly as it was written.
double toHundredths(double length) {
    return std::round(length * 100) / 100;
}

class Reader {
public:
    Format read(const QStringList& lines) {
        int number = 0;
        try {
            for (const QString& line : lines) {
                // Counted before blank lines and comments are skipped, so that an error names the
                // line as an editor shows it.
                ++number;
                if (!line.trimmed().isEmpty() && !line.trimmed().startsWith('#'))
                    readLine(Words(line));
            }
            shorthands_.finishTable();
        } catch (const Error& error) {
            // Until the signature has been accepted the error concerns the whole text, so it goes
            // on without a line number.
            if (!signatureSeen_)
                throw;
            throw Error(QString("報表格式第 %1 行：%2").arg(number).arg(error.message()));
        }
        tidy();
        return format_;
    }

private:
    void readLine(Words words) {
        const Word command = words.take();
        // The first word is not compared here, as readFormat() has already found the signature at
        // the start of the text.
        if (!signatureSeen_)
            readSignature(words);
        else if (shorthands_.expand(command.value, words))
            return;
        else if (const auto band = keywords::find(keywords::bandKinds, command.value))
            readBand(*band, words);
        else if (const auto item = keywords::find(keywords::itemKinds, command.value))
            readItem(*item, words);
        else if (command.isFlag("page") && format_.bands.empty())
            readPage(words);
        else if (command.isFlag("font") && format_.bands.empty())
            readFont(words);
        else if (command.isFlag("open"))
            readOpening(words);
        else if (command.isFlag("use"))
            while (!words.atEnd())
                format_.uses << words.take().value;
        else
            command.reject();
    }

    void readSignature(Words& words) {
        // A missing number is an empty optional, which differs from the version too and is refused
        // alike.
        if (words.takeNumber() != keywords::version)
            throw Error("這個報表格式的版本無法讀取");
        signatureSeen_ = true;
    }

    void readPage(Words& words) {
        PageSetup& page = format_.page;
        // Flags and named options are taken out first, so that what is left can only be the paper.
        // Without one the paper stays as it was, and a second leftover word is an error.
        page.landscape = words.takeFlag("landscape");
        page.down = words.takeFlag("down");
        if (const auto margins = words.takeOption("margins"))
            page.margins = marginsOf(*margins);
        // Fractions are cut off and anything below 1 becomes 1: "columns=0" gives one column.
        if (const auto columns = words.takeOption("columns"))
            page.columns = std::max(1, int(columns->number()));
        if (const auto gap = words.takeOption("gap"))
            page.gap = gap->number();
        if (!words.atEnd())
            page.paper = paperOf(words.take());
        words.expectEnd();
    }

    void readFont(Words& words) {
        // Either part may be missing and then keeps its present value, but the name must come
        // before the size.
        format_.font = words.takeText().value_or(format_.font);
        format_.fontSize = words.takeNumber().value_or(format_.fontSize);
        words.expectEnd();
    }

    void readOpening(Words& words) {
        Opening& opening = format_.openings.emplace_back(Opening{words.take().value});
        while (!words.atEnd()) {
            const Word& word = words.take();
            // Each parameter needs its name; a bare word has no key to bind the expression to.
            if (word.key.isEmpty())
                word.reject();
            opening.parameters.emplace_back(word.key, word.value);
        }
    }

    void readBand(BandKind kind, Words& words) {
        Band& band = shorthands_.startBand(kind);
        // The set and the height are bare words, so they too go through applyOption() with the
        // options.
        while (!words.atEnd())
            applyOption(band, words.take());
    }

    void readItem(ItemKind kind, Words& words) {
        Item item{.kind = kind};
        // Separate initializers fix the order in which the words are taken; as arguments of a
        // function call they could be taken in any order.
        const double x = words.take().number(), y = words.take().number();
        const double width = words.take().number(), height = words.take().number();
        item.rect = {x, y, width, height};
        item.text = words.takeText().value_or("");
        while (!words.atEnd())
            applyOption(item, words.take());
        shorthands_.add(item);
    }

    void tidy() {
        for (Band& band : format_.bands) {
            band.height = toHundredths(band.height);
            for (Item& item : band.items) {
                // The size is measured from the rounded corner to the unrounded far edge, so that
                // neighbours still meet. Thirds of 100 get corners 0, 33.33 and 66.67 and widths
                // 33.33, 33.34 and 33.33; rounding each width alone would leave a gap of 0.01
                // before the third.
                const QPointF corner(toHundredths(item.rect.x()), toHundredths(item.rect.y()));
                item.rect = {corner, QSizeF(toHundredths(item.rect.right() - corner.x()),
                                            toHundredths(item.rect.bottom() - corner.y()))};
            }
        }
    }

    // Must be declared before shorthands_, which is built on it.
    Format format_;
    Shorthands shorthands_{format_};
    bool signatureSeen_ = false;
};

} // namespace

Format readFormat(const QByteArray& text) {
    QStringDecoder decoder(QStringDecoder::Utf8);
    // A text that is too large is not decoded but left empty, and so fails the signature test
    // below. hasError() tells something only after this conversion.
    const QString decoded = text.size() <= largestFile ? QString(decoder(text)) : QString();
    if (decoder.hasError() || !decoded.startsWith(QString(keywords::signature) + ' '))
        throw Error("這不是 ZuMis 的報表格式");
    const Format format = Reader().read(decoded.split('\n'));
    checkFormat(format);
    return format;
}

} // namespace zumis::report
