// The invoice and quote transport-data dialog ("Altre informazioni"), opened by the invoice
// editor's own command and writing back into its hidden labels, which Salva then stores.
#include "EditorTestSupport.h"
#include "test_datitrasporto_tools.h"

#include "common/core/Layouts.h"
#include "common/core/RecordFile.h"
#include "documents/editor/DocumentImports.h"
#include "documents/editor/TfrmDatiVeicolo.h"
#include "documents/editor/TfrmPreventivi.h"

#include <QPushButton>

namespace {

// The names do not match what the dialog shows: txtTarga is captioned "Numero colli:" and txtMarca
// "Vettore:". Go by the captions in the first test. Index i here and in kLabels is the same datum.
const QStringList kEdits = {"txtVeicolo",          "txtMarca",         "txtColore",
                            "txtImmatricolazione", "txtAlimentazione", "txtTarga"};
const QStringList kLabels = {"memVeicolo",          "memMarca",         "memColore",
                             "memImmatricolazione", "memAlimentazione", "memTarga"};

// Drives the dialog from inside the command that opens it: the runner gets the dialog, lets the
// test act on it and hands its result back to the editor, whose labels are then checked.
class DatiVeicoloTest : public InvoiceEditorTest
{
protected:
    // Runs the editor's "Altre informazioni" with `drive` acting on the shown dialog.
    void runCommand(const std::function<void(QDialog *)> &drive)
    {
        // This replaces the runner set by the base fixture's recorder, so the dialog opened here
        // is not added to its list. Capturing by reference is sound because the runner is removed
        // before this function returns.
        DialogRunner::setRunner([&](QDialog *d) {
            EXPECT_STREQ(d->metaObject()->className(), "TfrmDatiVeicolo");
            EXPECT_TRUE(showActive(d));
            drive(d);
            d->hide();
            // The editor's command receives this result just as if the dialog had been run
            // modally.
            return d->result();
        });
        click(QStringLiteral("cmdDatiComputer"));
        DialogRunner::setRunner(nullptr);
    }
    // Takes the dialog as an argument because the fixture keeps no pointer to it; it is reached
    // only while it is being driven.
    static void press(QDialog *d, const char *button)
    {
        QTest::mouseClick(d->findChild<QPushButton *>(QString::fromLatin1(button)), Qt::LeftButton);
    }
    static void retype(QDialog *d, const QString &name, const QString &t)
    {
        auto *e = d->findChild<QLineEdit *>(name);
        // Clearing is direct, typing goes through key presses; an empty text therefore just
        // empties the edit.
        e->setFocus();
        e->clear();
        typeText(e, t);
    }
    QStringList labels() const
    {
        QStringList out;
        for (const QString &name : kLabels)
            out << text(name);
        return out;
    }
};

} // namespace

TEST_F(DatiVeicoloTest, OpensOnTheEditorLabelsAndAppliesIntoThemForSave)
{
    // The first and last texts have blanks around them, which the dialog must not show: " 3 "
    // appears as "3".
    const QStringList stored = {" Sede ", "Mittente", "Scatole", "Franco", "Vendita", " 3 "};
    for (qsizetype i = 0; i < kLabels.size(); ++i)
        set(kLabels.at(i), stored.at(i));
    const QStringList captions = {
        "Destinazione merce:",    "Vettore:",     "Aspetto esteriore dei beni:", "Porto:",
        "Causale del trasporto:", "Numero colli:"};
    // In the order of kEdits: the edits captioned "Porto:" and "Numero colli:" hold 30 characters,
    // the others 50.
    const QList<int> capacity = {50, 50, 50, 30, 50, 30};
    runCommand([&](QDialog *d) {
        EXPECT_EQ(d->windowTitle(), " Altre informazioni");
        for (qsizetype i = 0; i < kEdits.size(); ++i) {
            auto *e = d->findChild<QLineEdit *>(kEdits.at(i));
            // A failure here leaves the lambda only, and runCommand() still hides the dialog and
            // returns its result.
            ASSERT_TRUE(e) << kEdits.at(i).toStdString();
            EXPECT_EQ(e->text(), stored.at(i).trimmed());
            EXPECT_EQ(e->maxLength(), capacity.at(i));
            EXPECT_EQ(captionOf(d, e), captions.at(i));
        }
        EXPECT_EQ(QApplication::focusWidget(), d->findChild<QLineEdit *>("txtVeicolo"));
        // Enter from the last edit goes back to the first.
        d->findChild<QLineEdit *>("txtTarga")->setFocus();
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        EXPECT_EQ(QApplication::focusWidget(), d->findChild<QLineEdit *>("txtVeicolo"));
        // Three of the six edits change, one with blanks to be trimmed and one to nothing; the
        // other three must come back with the texts they opened on.
        retype(d, "txtVeicolo", " Magazzino di Brescia ");
        retype(d, "txtTarga", "12");
        retype(d, "txtColore", "");
        press(d, "btnApplica");
        EXPECT_EQ(d->result(), QDialog::Accepted);
    });
    // Read after the command has ended, as the labels take the texts when the dialog's result is
    // accepted.
    EXPECT_EQ(labels(),
              QStringList({"Magazzino di Brescia", "Mittente", "", "Franco", "Vendita", "12"}));
    EXPECT_EQ(msgs.count(), 0);

    // The texts reach the archive with the next Salva.
    set(QStringLiteral("txtCliente"), QStringLiteral("Verdi"));
    set(QStringLiteral("txtNumFatt"), QStringLiteral("1"));
    set(QStringLiteral("txtData"), QStringLiteral("12/12/2026"));
    click(QStringLiteral("cmdSalva"));
    EXPECT_EQ(msgs.texts(), QStringList{"La scheda corrente è stata inserita in archivio."});
    // The archive is opened again from disk, so the check sees what was stored and not what the
    // editor holds.
    RecordFile file(folder.file(QStringLiteral("2026.fat")), Layouts::document());
    ASSERT_TRUE(file.open());
    Record rec(Layouts::document());
    // Records count from 1, and the new folder's archive holds just the one saved above. Its
    // fields are named like the labels without "mem".
    ASSERT_TRUE(file.read(1, rec));
    EXPECT_EQ(rec.text(QStringLiteral("Veicolo")), "Magazzino di Brescia");
    EXPECT_EQ(rec.text(QStringLiteral("Colore")), "");
    EXPECT_EQ(rec.text(QStringLiteral("Targa")), "12");
}

TEST_F(DatiVeicoloTest, AnnullaLeavesTheEditorLabels)
{
    set(QStringLiteral("memMarca"), QStringLiteral("Corriere"));
    // The edit is really changed before Annulla, so an unchanged label shows that the typed text
    // was dropped.
    runCommand([&](QDialog *d) {
        retype(d, "txtMarca", "Altro");
        press(d, "btnAnnulla");
        EXPECT_EQ(d->result(), QDialog::Rejected);
    });
    EXPECT_EQ(text(QStringLiteral("memMarca")), "Corriere");
}

TEST_F(DatiVeicoloTest, AppliesIntoTheEditorThatOpenedItOnly)
{
    // A quote editor with its hidden labels, beside the invoice editor.
    TfrmPreventivi quotes;
    for (const QString &name : kLabels)
        if (!quotes.findChild<QWidget *>(name)) {
            // Owned by the quote editor and deleted with it. The label is not hidden one by one
            // because that editor is never shown.
            auto *l = new QLabel(&quotes);
            l->setObjectName(name);
        }
    // As an editor's "Altre informazioni" makes it: with the caller's labels.
    auto applyWith = [&](const QString &destination, QWidget *caller) {
        // Both editors get the same command and differ only in the caller handed to create(),
        // which decides whose labels are written.
        const DialogCommand command =
            DocumentImports::transportData<TfrmDatiVeicolo>(Layouts::document());
        // Each dialog is deleted at the end of its call, before the quote editor on the stack
        // goes.
        std::unique_ptr<QDialog> d(command.create(DialogCaller{caller, nullptr, {}, {}}));
        // Set directly instead of typed, as the destination of the text matters here and not its
        // input.
        FormBinder::setNamedText(d.get(), QStringLiteral("txtVeicolo"), destination);
        EXPECT_TRUE(showActive(d.get()));
        press(d.get(), "btnApplica");
        EXPECT_FALSE(d->isVisible());
    };
    // The quote goes first, while the invoice label is still empty; then the invoice gets its own
    // text and the quote must keep "Per il preventivo". A write to the wrong editor would show in
    // either step.
    applyWith(QStringLiteral("Per il preventivo"), &quotes);
    EXPECT_EQ(FormBinder::namedText(&quotes, "memVeicolo"), "Per il preventivo");
    EXPECT_EQ(text(QStringLiteral("memVeicolo")), "");
    applyWith(QStringLiteral("Per la fattura"), ed);
    EXPECT_EQ(text(QStringLiteral("memVeicolo")), "Per la fattura");
    EXPECT_EQ(FormBinder::namedText(&quotes, "memVeicolo"), "Per il preventivo");
    EXPECT_EQ(msgs.count(), 0);
}
