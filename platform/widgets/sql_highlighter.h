// Makes a text editor an SQL editor.
#pragma once

class QPlainTextEdit;

namespace zumis {

/// A fixed-width font, and colours for key words, literals and comments.
void highlightSql(QPlainTextEdit& editor);

} // namespace zumis
