#pragma once
// Moves a document between its record and an editor window: the Store and Load mappings of
// the editor's own controls, which it uses for browsing, saving and a document taken from a list
// or an import.
#include "common/core/Record.h"

#include <QString>

class QWidget;

namespace DocumentMapping {
// Every text field trimmed into its control; "Sì"/"No" set the check boxes, any other flag
// leaves its box as it was. The position label is not touched.
void load(const Record &rec, QWidget *editor);
// The document's content without its identity: every field as load() does but the number,
// the date and the state flag, which keep what the editor shows.
void loadContent(const Record &rec, QWidget *editor);
// Every control trimmed and cut to its field; check boxes as "Sì"/"No".
Record store(QWidget *editor, const RecordLayout &layout);
} // namespace DocumentMapping
