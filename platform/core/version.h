// The version that this program was built as.
#pragma once

#include <QString>

namespace zumis {

QString programVersion();

} // namespace zumis
