// What the administration forms share.
#pragma once

#include <QString>

#include <chrono>

namespace zumis {

class Memo;

/// Refuses while any form has an edit that a disconnection, or the end of the program, would lose.
void requireNoFormEditing();

/// Paints what is due, now and then, during long work. The user's input waits.
void keepPainted();
void pause(std::chrono::milliseconds time);
/// Adds a line of progress, and shows it at once.
void addLine(Memo& memo, const QString& line);

/// The file that a typed path names. One that is not absolute lies in the program folder.
QString pathFromTyping(const QString& text);

/// What to tell the user of a protected setting that this workstation's key does not open.
QString sealedElsewhere(const QString& key);

} // namespace zumis
