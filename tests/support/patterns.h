// Regular expressions in expectations, the same on every platform: gtest's own are POSIX ones on Linux and
// a handful of escapes on Windows. As in POSIX, "." stands for any character, a line's end too.
#pragma once

#include <QRegularExpression>
#include <QString>
#include <gmock/gmock.h>

#include <string>

namespace zumis::test {

/// The whole text matches the pattern.
MATCHER_P(MatchesPattern, pattern, "matches " + std::string(pattern)) {
    const QRegularExpression expression(QRegularExpression::anchoredPattern(QString::fromUtf8(pattern)),
                                        QRegularExpression::DotMatchesEverythingOption);
    return expression.match(QString::fromStdString(arg)).hasMatch();
}

/// Some part of the text matches the pattern.
MATCHER_P(ContainsPattern, pattern, "contains " + std::string(pattern)) {
    const QRegularExpression expression(QString::fromUtf8(pattern),
                                        QRegularExpression::DotMatchesEverythingOption);
    return expression.match(QString::fromStdString(arg)).hasMatch();
}

} // namespace zumis::test
