/*
 * Moves data between a document editor and the windows it opens, matching control names with
 * record field names. The customer and quote pickers are DialogCommands that the editor runs later
 * and that copy on the accepted signal, while item() opens its window at once and copies from the
 * returned choice. On both routes the editor's controls change only when something was chosen.
 */
#include "documents/editor/DocumentImports.h"

#include "common/core/Text.h"
#include "common/kit/DocumentMapping.h"
#include "common/kit/FormBinder.h"
#include "contacts/TfrmTrovaClienti.h"
#include "documents/editor/TfrmImportaPreventivi.h"
#include "warehouse/TfrmImportaMagazzino.h"

#include <QLineEdit>

namespace {

// Opens a Picker owned by the editor; when the user chooses, `take` copies the chosen record
// into the editor, once the picker has closed.
template <class Picker> DialogCommand pickInto(void (*take)(const Record &, QWidget *editor))
{
    DialogCommand command;
    command.create = [take](const DialogCaller &caller) -> QDialog * {
        QWidget *owner = caller.owner;
        auto *picker = new Picker(owner);
        // The owner is the context object, so the connection ends with the editor and `take`
        // cannot run on a destroyed one. The choice is read inside the picker's own signal, while
        // the picker still exists.
        QObject::connect(picker, &QDialog::accepted, owner, [picker, owner, take] {
            if (const auto &chosen = picker->chosen())
                take(chosen->record, owner);
        });
        return picker;
    };
    return command;
}

} // namespace

namespace DocumentImports {

const QVector<FieldCopy> &customerCopies()
{
    static const QVector<FieldCopy> copies{FieldCopy::of("txtCliente", "Cliente"),
                                           FieldCopy::of("txtViaCliente", "IndirizzoRes"),
                                           FieldCopy::of("txtCapCliente", "CapRes"),
                                           FieldCopy::of("txtCittaCliente", "ComuneRes"),
                                           FieldCopy::of("txtProvCliente", "ProvRes"),
                                           FieldCopy::of("txtIvaCliente", "PartitaIva"),
                                           FieldCopy::of("txtCodFiscCliente", "CodFisc")};
    return copies;
}

QVector<FieldCopy> itemCopies(int row)
{
    // Row numbers are padded to two digits to match the control names: row 3 gives txtPrezzo03,
    // row 12 gives txtPrezzo12.
    const QString nn = QString::asprintf("%02d", row);
    return {{QStringLiteral("txtCodice") + nn, {QStringLiteral("Codice")}},
            {QStringLiteral("txtDesc") + nn, {QStringLiteral("Descrizione")}},
            {QStringLiteral("txtPrezzo") + nn, {QStringLiteral("Prezzo")}}};
}

DialogCommand customer()
{
    return pickInto<TfrmTrovaClienti>([](const Record &rec, QWidget *editor) {
        ListTarget::copy(rec, editor, customerCopies());
    });
}

DialogCommand quote() { return pickInto<TfrmImportaPreventivi>(&DocumentMapping::loadContent); }

void item(QWidget *editor, int row, const QString &quantity)
{
    // The row's price takes the item's price whole or the item is not imported.
    const QVector<FieldCopy> copies = itemCopies(row);
    // The price control is found by its field, not by its place in the list, and its maxLength
    // goes to the picker. The value stays 0 when the editor has no such line edit.
    int priceRoom = 0;
    for (const FieldCopy &c : copies)
        if (c.fields == QStringList{QStringLiteral("Prezzo")})
            if (const auto *price = editor->findChild<QLineEdit *>(c.control))
                priceRoom = price->maxLength();
    if (const auto chosen =
            PickerWindow::pick<TfrmImportaMagazzino>(editor, Text::trim(quantity), priceRoom))
        ListTarget::copy(chosen->record, editor, copies);
}

TransportTexts transportTexts(QWidget *editor, const RecordLayout &layout)
{
    TransportTexts texts;
    for (const FieldDef &f : layout.fields())
        if (f.control.startsWith(QStringLiteral("mem")))
            texts.insert(f.name, Text::trim(FormBinder::namedText(editor, f.control)));
    return texts;
}

void takeTransport(QWidget *editor, const RecordLayout &layout, const TransportTexts &texts)
{
    // Labels whose field is not in texts keep their value, while an emptied edit is passed on as
    // an empty text, not skipped. Each key must be a field of this layout.
    for (auto it = texts.begin(); it != texts.end(); ++it)
        FormBinder::setNamedText(editor, layout.controlName(layout.fieldIndex(it.key())),
                                 it.value());
}

} // namespace DocumentImports
