// The notice board as the page that is shown after login.
#pragma once

#include <QString>

namespace zumis {

/// The notice board's row among the help texts.
inline const QString noticeBoardKey = "NOTIFY公佈欄";

/// Writes that help text as a page, framed unless it is HTML already. False, and nothing is written, when
/// it has no more than 10 characters.
bool WriteNoticePage(const QString& formName, const QString& fileName);

} // namespace zumis
