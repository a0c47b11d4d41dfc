#pragma once
// Every one-line edit of the program (a line edit, the edit of an editable combo box) holds
// one line: a line break pasted or dropped into it becomes a blank, as does any other
// control character, so no edit can hand a settings file or a list line a second line.
class QLineEdit;
class QString;

namespace OneLineEdits {
// Keeps every line edit of the process, made before or after the call, to one line. Once is
// enough; later calls do nothing.
void install();
// Keeps this edit to one line.
void keep(QLineEdit *edit);
// The text with each line break (CR LF as one) and control character turned into a blank.
QString oneLine(const QString &text);
} // namespace OneLineEdits
