#pragma once
// What the document editors take from the pickers: the customer from the customer picker, an
// item into one row from the item import, a quote's content from the quote import. Each picker
// hands back the record chosen; the editor copies what it needs with the tables here.
#include "common/ListTarget.h"
#include "documents/editor/DocumentVariant.h"

namespace DocumentImports {
// The seven customer controls of every editor, from a customer record.
const QVector<FieldCopy> &customerCopies();
// Row NN's code, description and net price, from an item record.
QVector<FieldCopy> itemCopies(int row);

// The customer picker; a chosen customer goes into the editor's customer controls.
DialogCommand customer();
// The quote import; a chosen quote's content (not its number, date or flag) goes into the
// invoice editor.
DialogCommand quote();
// The item import for one row with the row's quantity (trimmed; empty leaves the window's 0);
// the imported item goes into the row.
void item(QWidget *editor, int row, const QString &quantity);
} // namespace DocumentImports
