/*
 * Cuts a line of a format text into words and turns words into properties of items and bands.
 * Words reads the whole line at once; callers then take words in order from the front, or pull
 * options and flags out of the rest wherever they stand. A word that nothing accepts ends in
 * reject(), which throws an error quoting it. The keyword tables supply the members that the words
 * set.
 */
#include "platform/report/words.h"

#include "platform/report/keywords.h"

#include <algorithm>
#include <cmath>

namespace zumis::report {

namespace {

bool isBlank(QChar c) {
    return c == u' ' || c == u'\t' || c == u'\r';
}

/// Reads from the opening quote at `at` to just past the closing one.
QString readQuoted(const QString& line, qsizetype& at) {
    // `at` moves along with the reading, so the caller goes on behind the quote: "a\"b" gives a"b,
    // and \n gives a line break. A line that ends first is an error.
    QString text;
    for (++at; at < line.size(); ++at) {
        if (line[at] == u'"') {
            ++at;
            return text;
        }
        // Any other backslash stands for itself, so that a Windows path needs no doubling.
        const bool escape =
            line[at] == u'\\' && at + 1 < line.size() && QStringView(u"\\\"n").contains(line[at + 1]);
        if (escape)
            text += line[++at] == u'n' ? QChar(u'\n') : line[at];
        else
            text += line[at];
    }
    throw Error("缺少結尾的引號");
}

Word readWord(const QString& line, qsizetype& at) {
    Word word;
    qsizetype end = at;
    while (end < line.size() && (line[end].isLetterOrNumber() || line[end] == u'_'))
        ++end;
    // A key needs at least one letter, digit or underscore directly before the "=". Otherwise `at`
    // has not moved, and the same characters are read again as the value: `size=12` has the key
    // size, while `=12` is all value.
    if (end > at && end < line.size() && line[end] == u'=') {
        word.key = line.mid(at, end - at);
        at = end + 1;
    }
    word.quoted = at < line.size() && line[at] == u'"';
    if (word.quoted)
        word.value = readQuoted(line, at);
    else
        while (at < line.size() && !isBlank(line[at]))
            word.value += line[at++];
    return word;
}

QColor colorOf(const Word& word) {
    // An invalid QColor stands for no colour, which is why other values have to be checked for
    // validity below.
    if (word.value == "none")
        return {};
    const QColor color(word.value);
    if (!color.isValid())
        word.reject();
    return color;
}

int sidesOf(const Word& word) {
    if (word.value == "none")
        return NoSide;
    int sides = NoSide;
    // The letters add up, in any order, and a repeated one changes nothing.
    for (const QChar letter : word.value) {
        const auto side = keywords::find(keywords::sides, letter);
        if (!side)
            word.reject();
        sides |= *side;
    }
    return sides;
}

void applyFlag(Item& item, const Word& word) {
    using namespace keywords;
    // The tables give pointers to members, so one line serves all the flags they list.
    if (const auto flag = find(itemFlags, word.value))
        item.** flag = true;
    else if (const auto align = find(aligns, word.value))
        item.align = *align;
    else if (const auto valign = find(valigns, word.value))
        item.valign = *valign;
    else if (const auto fit = find(fits, word.value))
        item.fit = *fit;
    else if (word.value == "border")
        item.border = AllSides;
    else if (word.value == "plain")
        item.bold = item.italic = item.underline = false;
    else
        word.reject();
}

} // namespace

// QString also converts "inf" and "nan", hence the test for finite values. A word with a key is no
// number here, although number() reads its value.
bool Word::isNumber() const {
    bool ok = false;
    return isBare() && std::isfinite(value.toDouble(&ok)) && ok;
}

// Also serves options such as `size=12`. The limit is checked only here, so a bare 2000000 passes
// isNumber() and is then rejected.
double Word::number() const {
    bool ok = false;
    const double result = value.toDouble(&ok);
    if (!ok || !std::isfinite(result) || std::abs(result) > 1e6)
        reject();
    return result;
}

// At most 40 characters are quoted, to keep the message short.
void Word::reject() const {
    throw Error(QString("無法辨識「%1」").arg((key.isEmpty() ? value : key + '=' + value).left(40)));
}

Words::Words(const QString& line) {
    for (qsizetype at = 0; at < line.size();) {
        if (isBlank(line[at]))
            ++at;
        else
            words_.push_back(readWord(line, at));
    }
}

const Word& Words::peek() const {
    if (atEnd())
        throw Error("內容不完整");
    return words_[next_];
}

const Word& Words::take() {
    const Word& word = peek();
    ++next_;
    return word;
}

// Takes nothing when the next word is of another kind, so a caller can go on to try something
// else.
std::optional<double> Words::takeNumber() {
    if (atEnd() || !peek().isNumber())
        return std::nullopt;
    return take().number();
}

std::optional<QString> Words::takeText() {
    if (atEnd() || !peek().isText())
        return std::nullopt;
    return take().value;
}

// Words already taken are not searched. Removing one from the rest leaves `next_` right, as it
// points no further than the word removed. The copy has to be made first, because erasing
// invalidates the iterator.
std::optional<Word> Words::takeOption(const char* key) {
    const auto found =
        std::find_if(words_.begin() + next_, words_.end(), [&](const Word& word) { return word.key == key; });
    if (found == words_.end())
        return std::nullopt;
    const Word word = *found;
    words_.erase(found);
    return word;
}

bool Words::takeFlag(const char* flag) {
    const auto found = std::find_if(words_.begin() + next_, words_.end(),
                                    [&](const Word& word) { return word.isFlag(flag); });
    if (found == words_.end())
        return false;
    words_.erase(found);
    return true;
}

// To be called when all known words have been taken: it rejects the first one left, so that a
// misspelt option is reported instead of being ignored.
void Words::expectEnd() const {
    if (!atEnd())
        peek().reject();
}

// The key decides which member is set. A word without key or quotes is left to applyFlag(), so
// `border` alone draws all sides while `border=` names them.
void applyOption(Item& item, const Word& word) {
    using namespace keywords;
    if (word.isBare())
        applyFlag(item, word);
    else if (const auto text = find(itemTexts, word.key))
        item.** text = word.value;
    else if (const auto number = find(itemNumbers, word.key))
        item.** number = word.number();
    else if (const auto color = find(itemColors, word.key))
        item.** color = colorOf(word);
    else if (word.key == "border")
        item.border = sidesOf(word);
    else if (word.key == "type" && symbologyNames().contains(word.value))
        item.symbology = int(symbologyNames().indexOf(word.value));
    else if (word.key == "data")
        item.picture = QByteArray::fromBase64(word.value.toLatin1());
    else
        word.reject();
}

void applyOption(Band& band, const Word& word) {
    using namespace keywords;
    // The order matters: a bare word is tried as a flag, then as the height, and only then as the
    // name of the set. As the name is accepted just once, a second unknown word is rejected.
    const auto flag = word.isBare() ? find(bandFlags, word.value) : std::nullopt;
    if (flag)
        band.** flag = true;
    else if (word.isNumber())
        band.height = word.number();
    else if (const auto text = find(bandTexts, word.key))
        band.** text = word.value;
    else if (word.isBare() && band.set.isEmpty())
        band.set = word.value;
    else
        word.reject();
}

// Backslashes are doubled first; done later, that would also double the ones put before quotes and
// line breaks.
QString quotedWord(QString text) {
    return '"' + text.replace('\\', "\\\\").replace('"', "\\\"").replace('\n', "\\n") + '"';
}

} // namespace zumis::report
