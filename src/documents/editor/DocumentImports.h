#pragma once
// What the document editors take from the windows they open: the customer from the customer
// picker, an item into one row from the item import, a quote's content from the quote import,
// the transport texts from the transport-data dialogs. Each window hands back what was chosen
// or applied; the editor copies what it needs into its own controls with the tables here.
#include "common/windows/ListTarget.h"
#include "documents/editor/DocumentVariant.h"
#include "documents/editor/TfrmDatiTrasporto.h"

#include <QObject>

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

// The texts of the editor's transport labels (the layout's "mem" controls) by field, trimmed.
TransportTexts transportTexts(QWidget *editor, const RecordLayout &layout);
// Applied transport texts into the editor's transport labels.
void takeTransport(QWidget *editor, const RecordLayout &layout, const TransportTexts &texts);

// A transport-data dialog opened with the editor's transport texts; what it applies goes into
// the labels of the editor that opened it.
template <class Dialog> DialogCommand transportData(const RecordLayout &layout)
{
    DialogCommand command;
    command.create = [layout = &layout](const DialogCaller &caller) {
        QWidget *owner = caller.owner;
        auto *dialog = new Dialog(transportTexts(owner, *layout), owner);
        QObject::connect(dialog, &QDialog::accepted, owner, [dialog, owner, layout] {
            if (const auto &texts = dialog->applied())
                takeTransport(owner, *layout, *texts);
        });
        return static_cast<QDialog *>(dialog);
    };
    return command;
}
} // namespace DocumentImports
