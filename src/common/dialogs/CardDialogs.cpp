/*
 * Builds each modal dialog on the stack, runs it and lets it go when the function returns. Every
 * path goes through run(), which attaches the handed texts to the dialog before
 * DialogRunner::exec; a runner set by setRunner reads them back from there. The names in those
 * texts are plain strings, so they must be kept equal to the controls' object names by hand.
 */
#include "common/dialogs/CardDialogs.h"

#include "common/core/Text.h"
#include "common/dialogs/TfrmAllegaCartella.h"
#include "common/dialogs/TfrmCarta.h"
#include "common/dialogs/TfrmCodFisc.h"
#include "common/dialogs/TfrmGuida.h"
#include "common/dialogs/TfrmIban.h"
#include "common/dialogs/TfrmPartitaIva.h"
#include "common/seams/DialogRunner.h"

#include <QVariant>

namespace CardDialogs {

namespace {
// The texts a dialog was handed, kept on it for a test runner that reads them.
const char *const kHandedTexts = "handedTexts";
} // namespace

void setRunner(Runner r)
{
    // An empty Runner has to be passed on as nullptr: wrapped in the lambda below it would look
    // like a usable runner and throw when called.
    if (!r) {
        DialogRunner::setRunner(nullptr);
        return;
    }
    DialogRunner::setRunner([r = std::move(r)](QDialog *dialog) {
        r(*dialog, dialog->property(kHandedTexts).value<Texts>());
        return dialog->result();
    });
}

void run(QDialog &dialog, const Texts &handed)
{
    // DialogRunner's callback receives only the dialog, so the texts travel as a property, set
    // before exec.
    dialog.setProperty(kHandedTexts, QVariant::fromValue(handed));
    DialogRunner::exec(&dialog);
}

namespace {

// One identity dialog with the field's trimmed text.
template <class Dialog> void check(QWidget *owner, const char *edit, const QString &text)
{
    // The dialog and the record get the same trimmed text, so a test sees what the dialog was
    // given.
    const QString t = Text::trim(text);
    Dialog dialog(owner, t);
    run(dialog, {{QString::fromLatin1(edit), t}});
}

} // namespace

void taxCodeCheck(QWidget *owner, const QString &text)
{
    const QString t = Text::trim(text);
    // The empty test is needed because IsStrANumber is true for an empty text, which would
    // otherwise go to the VAT-number dialog.
    if (t.isEmpty() || !IsStrANumber(t))
        check<TfrmCodFisc>(owner, "txtCodFisc", t);
    else
        vatNumberCheck(owner, t);
}

void vatNumberCheck(QWidget *owner, const QString &text)
{
    check<TfrmPartitaIva>(owner, "txtPartitaIva", text);
}

void cardNumberCheck(QWidget *owner, const QString &text)
{
    check<TfrmCarta>(owner, "txtNumero", text);
}

void ibanCheck(QWidget *owner, const QString &text) { check<TfrmIban>(owner, "txtIban", text); }

std::optional<Attachments> attachments(QWidget *owner, const QString &callerWord,
                                       const Attachments &current)
{
    TfrmAllegaCartella dialog(owner, callerWord, current);
    Texts handed{{QStringLiteral("lblMemory"), callerWord}};
    for (int row = 0; row < 3; ++row) {
        // Rows count from 0 but the control names from 01: row 0 fills "txtFile01" and
        // "txtDesc01".
        const QString n = QStringLiteral("0%1").arg(row + 1);
        handed.append({QStringLiteral("txtFile") + n, Text::trim(current[row].file)});
        handed.append({QStringLiteral("txtDesc") + n, Text::trim(current[row].description)});
    }
    run(dialog, handed);
    // Read after the run and while the dialog still exists.
    return dialog.applied();
}

void help(QWidget *owner, const QString &title, const QString &text)
{
    TfrmGuida dialog(owner, title, text);
    run(dialog, {{QStringLiteral("lblTitolo"), title}, {QStringLiteral("txtGuida"), text}});
}

} // namespace CardDialogs
