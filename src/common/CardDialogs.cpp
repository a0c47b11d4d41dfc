/*
 * Opens the modal dialogs of a card by handing each a list of control names and texts. The
 * functions at the end build that list and call open(), which creates the dialog, lets
 * fillAndRun() write the texts and frees it once run() is back. DialogRunner passes on only the
 * dialog pointer, so run() also stores the list as a property on the dialog, where the function
 * installed by setRunner() finds it again.
 */
#include "common/CardDialogs.h"

#include "common/DialogRunner.h"
#include "common/FormBinder.h"
#include "common/Text.h"
#include "common/TfrmAllegaCartella.h"
#include "common/TfrmCarta.h"
#include "common/TfrmCodFisc.h"
#include "common/TfrmGuida.h"
#include "common/TfrmIban.h"
#include "common/TfrmPartitaIva.h"

#include <QVariant>

namespace CardDialogs {

namespace {
// The texts a dialog was handed, kept on it for a test runner that reads them.
const char *const kHandedTexts = "handedTexts";
} // namespace

void setRunner(Runner r)
{
    // An empty function must not be wrapped: the lambda below would count as a runner, and calling
    // r inside it would throw.
    if (!r) {
        DialogRunner::setRunner(nullptr);
        return;
    }
    // A Runner returns nothing, so the result is read from the dialog, which stays at 0 (Rejected)
    // unless the runner finished it.
    DialogRunner::setRunner([r = std::move(r)](QDialog *dialog) {
        r(*dialog, dialog->property(kHandedTexts).value<Texts>());
        return dialog->result();
    });
}

void run(QDialog &dialog, const Texts &texts)
{
    dialog.setProperty(kHandedTexts, QVariant::fromValue(texts));
    DialogRunner::exec(&dialog);
}

void fillAndRun(QDialog &dialog, const Texts &texts)
{
    for (const auto &[name, text] : texts)
        FormBinder::setNamedText(&dialog, name, text);
    run(dialog, texts);
}

void taxCodeCheck(QWidget *owner, const QString &text)
{
    const QString t = Text::trim(text);
    // "0123" goes on to the VAT-number dialog, "12A" stays here.
    if (t.isEmpty() || !IsStrANumber(t))
        open<TfrmCodFisc>(owner, {{QStringLiteral("txtCodFisc"), t}});
    else
        vatNumberCheck(owner, t);
}

void vatNumberCheck(QWidget *owner, const QString &text)
{
    open<TfrmPartitaIva>(owner, {{QStringLiteral("txtPartitaIva"), Text::trim(text)}});
}

void cardNumberCheck(QWidget *owner, const QString &text)
{
    open<TfrmCarta>(owner, {{QStringLiteral("txtNumero"), Text::trim(text)}});
}

void ibanCheck(QWidget *owner, const QString &text)
{
    open<TfrmIban>(owner, {{QStringLiteral("txtIban"), Text::trim(text)}});
}

void attachments(QWidget *owner, const QString &callerWord, const Texts &current)
{
    Texts texts{{QStringLiteral("lblMemory"), callerWord}};
    texts += current;
    open<TfrmAllegaCartella>(owner, texts);
}

void help(QWidget *owner, const QString &title, const QString &text)
{
    open<TfrmGuida>(owner,
                    {{QStringLiteral("lblTitolo"), title}, {QStringLiteral("txtGuida"), text}});
}

} // namespace CardDialogs
