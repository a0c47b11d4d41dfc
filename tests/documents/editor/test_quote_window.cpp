// The quote editor's own face and commands: captions and command bar (the windows its
// commands open: test_editor_commands.cpp), the issuer block it shares with the invoice editor
// through the settings file, the vehicle dialog writing into this editor only, and the year
// chooser that opens "<year>.pre".
#include "test_quote_support.h"

#include "common/core/IniFile.h"
#include "documents/editor/TfrmDatiVeicolo.h"
#include "documents/editor/TfrmMenuPreventivi.h"

#include <QPushButton>

namespace {

// Compares the full caption with every label below the root, hidden ones included. A true result
// therefore proves that the label exists, not that the user can see it.
bool hasLabel(QWidget *root, const QString &caption)
{
    const auto labels = root->findChildren<QLabel *>();
    return std::any_of(labels.begin(), labels.end(),
                       [&](QLabel *l) { return l->text() == caption; });
}

using QuoteWindowTest = QuoteEditorTest;

} // namespace

TEST_F(QuoteWindowTest, TheInvoiceWindowWithTheQuotesCaptions)
{
    EXPECT_EQ(ed->objectName(), QStringLiteral("frmPreventivi"));
    EXPECT_EQ(ed->windowTitle(), QStringLiteral(" Rudadava Quorvana 3.0 - Archivio Preventivi"));
    EXPECT_TRUE(hasLabel(ed, QStringLiteral("Preventivo n.")));
    EXPECT_TRUE(hasLabel(ed, QStringLiteral("TOTALE PREVENTIVO:")));
    EXPECT_FALSE(hasLabel(ed, QStringLiteral("Fattura n.")));
    EXPECT_EQ(ed->check(QStringLiteral("chkSaldata"))->text(), QStringLiteral("In sospeso"));
    // The cast gives null for a control of another type, so the assertion has to come before the
    // caption is read.
    auto *transport = qobject_cast<QPushButton *>(ed->control(QStringLiteral("cmdDatiComputer")));
    ASSERT_NE(transport, nullptr);
    EXPECT_EQ(transport->text(), QStringLiteral("Altre informazioni"));
    // These labels carry the vehicle dialog's data for the quote, so they must exist although they
    // are not shown. isHidden looks at the label's own state, while isVisible would also be false
    // for a label on a page that is not in front.
    for (const char *name : {"memVeicolo", "memMarca", "memColore", "memImmatricolazione",
                             "memAlimentazione", "memTarga"}) {
        QLabel *l = ed->label(QString::fromLatin1(name));
        ASSERT_NE(l, nullptr) << name;
        EXPECT_TRUE(l->isHidden()) << name;
    }
    // The search covers all descendants and must find nothing: these controls are absent from the
    // quote window, not just hidden.
    for (const char *name : {"cmdImporta", "cmdRiepMensile", "cmdRiepTrimestrale", "cmdRiepAnnuale",
                             "cmdDatiTrasporto", "memVettore"})
        EXPECT_EQ(ed->findChild<QWidget *>(QString::fromLatin1(name)), nullptr) << name;
    expectQuoteAndDdtCommands(ed);
}

// Both sections hold the same key with different values, so a mix-up shows either as a wrong start
// in the dialog or as a changed invoice value in the file.
TEST_F(QuoteWindowTest, NumberingDialogChangesOnlyTheQuotesSection)
{
    folder.write(QStringLiteral("Quorvana.ini"), cp("[Numerazione Fatture]\r\nInizio=9\r\n"
                                                    "[Numerazione Preventivi]\r\nInizio=3\r\n"));
    // The runner must return the dialog's result, and a fatal assertion cannot be used in a
    // function that returns a value. Hence the non-fatal checks with their own null tests.
    DialogRunner::setRunner([](QDialog *d) {
        d->show();
        auto *start = d->findChild<QLineEdit *>(QStringLiteral("txtInizio"));
        EXPECT_NE(start, nullptr);
        if (start) {
            EXPECT_EQ(start->text(), QStringLiteral("3"));
            start->setText(QStringLiteral("120"));
        }
        if (auto *ok = d->findChild<QAbstractButton *>(QStringLiteral("btnApplica")))
            ok->click();
        else
            ADD_FAILURE() << "no btnApplica";
        return d->result();
    });
    click(QStringLiteral("cmdNumerazione"));
    IniFile ini(folder.file(QStringLiteral("Quorvana.ini")));
    ASSERT_TRUE(ini.load());
    EXPECT_EQ(ini.value("Numerazione Preventivi", "Inizio"), QStringLiteral("120"));
    EXPECT_EQ(ini.value("Numerazione Fatture", "Inizio"), QStringLiteral("9"));
    // The archive holds no quotes yet, so the first number is the start itself, 120.
    click(QStringLiteral("cmdNuovo"));
    EXPECT_EQ(text(QStringLiteral("txtNumFatt")), QStringLiteral("120"));
}

// A second editor, of the invoice kind, is alive while the dialog runs. Its empty field proves
// that Apply writes to the editor that opened the dialog and not to every editor.
TEST_F(QuoteWindowTest, VehicleDataComeBackIntoThisEditorAndAreSavedWithTheQuote)
{
    TfrmFatture invoices;
    DialogRunner::setRunner([](QDialog *d) {
        EXPECT_TRUE(qobject_cast<TfrmDatiVeicolo *>(d)) << d->metaObject()->className();
        d->show();
        FormBinder::setNamedText(d, QStringLiteral("txtVeicolo"), QStringLiteral(" Magazzino B "));
        FormBinder::setNamedText(d, QStringLiteral("txtTarga"), QStringLiteral("12"));
        d->findChild<QPushButton *>(QStringLiteral("btnApplica"))->click();
        return d->result();
    });
    click(QStringLiteral("cmdDatiComputer"));
    EXPECT_EQ(text(QStringLiteral("memVeicolo")), QStringLiteral("Magazzino B"));
    EXPECT_EQ(text(QStringLiteral("memTarga")), QStringLiteral("12"));
    EXPECT_EQ(invoices.text(QStringLiteral("memVeicolo")), QString());

    // Filling the quote leaves the vehicle fields alone, so the record must contain what the
    // dialog put there, already trimmed: "Magazzino B" is 11 characters, hence the length byte
    // 0x0b.
    fillValidQuote();
    click(QStringLiteral("cmdSalva"));
    ASSERT_EQ(records(), 1);
    const QByteArray rec = storedQuote(1);
    EXPECT_EQ(rec.mid(820, 12), QByteArray("\x0b") + "Magazzino B");
    EXPECT_EQ(rec.mid(1055, 3), QByteArray("\x02") + "12");
}

// The settings file is the only link between the two editors: this one writes the issuer when it
// closes, and the other reads it when shown.
TEST_F(QuoteWindowTest, IssuerChangedInTheQuoteEditorReachesTheInvoiceEditor)
{
    folder.write(QStringLiteral("Quorvana.ini"),
                 cp("[Ditta Emittente]\r\nNome=Rossi Srl\r\nAliquota Iva=22\r\n"
                    "[Numerazione Preventivi]\r\nInizio=4\r\n"));
    QWidget start;
    AreaWindow::setStartScreen(&start);
    // The editor was opened before the file was written. Hiding and showing it makes it read the
    // issuer again and start from a blank quote, which is why the old customer disappears.
    ed->hide();
    set(QStringLiteral("txtCliente"), QStringLiteral("vecchio"));
    ed->show();
    EXPECT_EQ(text(QStringLiteral("txtDitta")), QStringLiteral("Rossi Srl"));
    EXPECT_EQ(text(QStringLiteral("txtPercIva")), QStringLiteral("22"));
    EXPECT_EQ(text(QStringLiteral("txtCliente")), QString());

    set(QStringLiteral("txtDitta"), QStringLiteral(" Rossi & Figli Srl "));
    ed->close();
    EXPECT_FALSE(ed->isVisible());
    EXPECT_TRUE(start.isVisible());
    IniFile ini(folder.file(QStringLiteral("Quorvana.ini")));
    ASSERT_TRUE(ini.load());
    EXPECT_EQ(ini.value("Ditta Emittente", "Nome"), QStringLiteral("Rossi & Figli Srl"));
    // Closing rewrites the issuer but must keep the other sections, or numbering would start over.
    EXPECT_EQ(ini.value("Numerazione Preventivi", "Inizio"), QStringLiteral("4"));

    TfrmFatture invoices;
    invoices.setWindowState(Qt::WindowNoState);
    invoices.show();
    EXPECT_EQ(invoices.text(QStringLiteral("txtDitta")), QStringLiteral("Rossi & Figli Srl"));
    invoices.hide();
    AreaWindow::setStartScreen(nullptr);
    EXPECT_EQ(msgs.count(), 0);
}

// The fixture's editor is moved from 2026 to 2025 by way of the chooser. A year of two digits is
// tried first and must leave the editor closed.
TEST_F(QuoteWindowTest, YearChooserOpensTheYearsQuoteArchive)
{
    ed->hide();
    folder.write(QStringLiteral("Quorvana.ini"), cp("[Numerazione Preventivi]\r\nInizio=30\r\n"));
    QWidget start;
    AreaWindow::setStartScreen(&start);
    auto *frmMenuPreventivi = new TfrmMenuPreventivi;
    frmMenuPreventivi->setWindow(0, ed);
    frmMenuPreventivi->setWindowState(Qt::WindowNoState);
    frmMenuPreventivi->show();
    auto *year = frmMenuPreventivi->findChild<QLineEdit *>(QStringLiteral("txtAnnoPreventivi"));
    auto *open =
        frmMenuPreventivi->findChild<QAbstractButton *>(QStringLiteral("btnApriPreventivi"));
    year->setText(QStringLiteral("25"));
    open->click();
    EXPECT_EQ(msgs.texts(), QStringList{QStringLiteral(
                                "Attenzione: indicare l'anno solare utilizzando quattro cifre.")});
    EXPECT_FALSE(ed->isVisible());

    year->setText(QStringLiteral("2025"));
    open->click();
    EXPECT_TRUE(ed->isVisible());
    EXPECT_EQ(ed->windowTitle(),
              QStringLiteral(" Rudadava Quorvana 3.0 - Archivio preventivi anno 2025"));
    EXPECT_EQ(ed->openArchive().path, folder.file(QStringLiteral("2025.pre")));
    EXPECT_EQ(ed->openArchive().year, QStringLiteral("2025"));
    // Opening a year creates no file; the first Save does. Until then the archive counts as empty,
    // so New gives the start from the settings, 30.
    EXPECT_FALSE(QFile::exists(folder.file(QStringLiteral("2025.pre"))));

    click(QStringLiteral("cmdNuovo"));
    EXPECT_EQ(text(QStringLiteral("txtNumFatt")), QStringLiteral("30"));
    set(QStringLiteral("txtCliente"), QStringLiteral("Verdi"));
    click(QStringLiteral("cmdSalva"));
    EXPECT_EQ(QFileInfo(folder.file(QStringLiteral("2025.pre"))).size(), 4886);
    // The 2026 archive must not appear, which shows that Save follows the year chosen and not the
    // one the fixture opened.
    EXPECT_FALSE(QFile::exists(archive()));
    delete frmMenuPreventivi;
    // The start screen is a local widget here, so the shared pointer to it is cleared before it is
    // destroyed.
    AreaWindow::setStartScreen(nullptr);
}
