// Where the tests find the checkout and leave what they make.
#pragma once

#include <QString>

namespace zumis::test {

QString sourcePath(const QString& relative);
QString buildPath(const QString& relative);

} // namespace zumis::test
