// One line of a format text, cut into words, and the options that words give to items and bands.
#pragma once

#include "platform/report/format.h"

#include <optional>

namespace zumis::report {

/// `bold`, `12.5`, `"some text"`, `size=12` or `if="AMT > 0"`.
struct Word {
    QString key; // before the "="; empty when there is none
    QString value;
    bool quoted = false;

    bool isFlag(const char* flag) const { return isBare() && value == QLatin1String(flag); }
    bool isBare() const { return key.isEmpty() && !quoted; }
    bool isText() const { return key.isEmpty() && quoted; }
    bool isNumber() const;
    double number() const;
    [[noreturn]] void reject() const;
};

class Words {
public:
    explicit Words(const QString& line);

    bool atEnd() const { return next_ == words_.size(); }
    const Word& peek() const;
    const Word& take();
    std::optional<double> takeNumber();
    std::optional<QString> takeText();
    /// Removes the option `key=value` from wherever it stands in the rest of the line.
    std::optional<Word> takeOption(const char* key);
    bool takeFlag(const char* flag);
    void expectEnd() const;

private:
    std::vector<Word> words_;
    size_t next_ = 0;
};

void applyOption(Item& item, const Word& word);
void applyOption(Band& band, const Word& word);

/// The text in quotes, as Words reads it back.
QString quotedWord(QString text);

} // namespace zumis::report
