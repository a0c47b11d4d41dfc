// The transport-document editor's own face and commands: its captions, the windows
// its commands open, the transport data that come back through the dialog and are saved with
// the document, the customer picker and the year chooser that opens "<year>.ddt".
#include "common/kit/ListLineView.h"
#include "test_datitrasporto_tools.h"
#include "test_ddt_support.h"

#include "common/core/RecordFile.h"
#include "contacts/TfrmTrovaClienti.h"
#include "documents/editor/TfrmDatiTrasporto.h"
#include "documents/editor/TfrmMenuDDT.h"

#include <QGridLayout>
#include <QPushButton>

namespace {

// These names, the edit names below, the typed values and the record offsets are all matched by
// index; a new transport field has to take the same position in each list.
const QStringList kLabels = {"memVettore",     "memDestinazione", "memCausale", "memAspetto",
                             "memOraPartenza", "memOraConsegna",  "memPorto"};
const QStringList kEdits = {"txtVettore",     "txtDestinazione", "txtCausale", "txtAspetto",
                            "txtOraPartenza", "txtOraConsegna",  "txtPorto"};

// The caption label of a control (its buddy).
QString captionOf(QWidget *control)
{
    // Searches the whole window, since a caption need not share its control's parent. Without a
    // buddy label it returns a marker, so the comparison fails with a readable text instead of a
    // null pointer.
    for (QLabel *l : control->window()->findChildren<QLabel *>())
        if (l->buddy() == control)
            return l->text();
    return QStringLiteral("<none>");
}

using DdtWindowTest = DdtEditorTest;

} // namespace

TEST_F(DdtWindowTest, TheInvoiceWindowWithItsTransportDifferences)
{
    EXPECT_EQ(ed->objectName(), QStringLiteral("frmDDT"));
    EXPECT_EQ(ed->windowTitle(),
              QStringLiteral(" Rudadava Quorvana 3.0 - Archivio Documenti di Trasporto"));
    EXPECT_EQ(captionOf(ed->control(QStringLiteral("txtNumFatt"))), QStringLiteral("DDT n."));
    const auto labels = ed->findChildren<QLabel *>();
    EXPECT_TRUE(std::any_of(labels.begin(), labels.end(),
                            [](QLabel *l) { return l->text() == QStringLiteral("TOTALE DDT:"); }));
    // The control keeps the name chkSaldata in this window and differs from it in its caption.
    EXPECT_EQ(ed->check(QStringLiteral("chkSaldata"))->text(), QStringLiteral("Consegnato"));
    auto *transport = qobject_cast<QPushButton *>(ed->control(QStringLiteral("cmdDatiTrasporto")));
    ASSERT_NE(transport, nullptr);
    EXPECT_EQ(transport->text(), QStringLiteral("Dati trasporto"));
    EXPECT_EQ(transport->parentWidget()->objectName(), QStringLiteral("panCliente"));
    // The labels must exist although they are not shown: they carry the transport data between the
    // dialog and the record. isHidden asks for the label's own state, so a hidden parent would not
    // satisfy it.
    for (const QString &name : kLabels) {
        QLabel *l = ed->label(name);
        ASSERT_NE(l, nullptr) << name.toStdString();
        EXPECT_TRUE(l->isHidden()) << name.toStdString();
    }
    // The invoice's own commands and transport labels are not part of this window.
    for (const char *name : {"cmdImporta", "cmdRiepMensile", "cmdRiepTrimestrale", "cmdRiepAnnuale",
                             "cmdDatiComputer", "memVeicolo", "memTarga"})
        EXPECT_EQ(ed->findChild<QWidget *>(QString::fromLatin1(name)), nullptr) << name;
    expectQuoteAndDdtCommands(ed);
}

TEST_F(DdtWindowTest, TransportDataComeBackIntoTheLabelsAndAreSavedWithTheDocument)
{
    const QStringList typed = {
        "Corriere Espresso",        "Magazzino di Verona",      "Reso",     "Scatole",
        "Ore 08:00 del 12/12/2026", "Ore 15:30 del 12/12/2026", "Assegnato"};
    // The runner captures both variables by reference, so the test can switch from cancelling to
    // applying, and read what the dialog was given, without installing another runner.
    bool apply = false;
    QStringList handed;
    DialogRunner::setRunner([&](QDialog *d) {
        EXPECT_TRUE(qobject_cast<TfrmDatiTrasporto *>(d)) << d->metaObject()->className();
        EXPECT_TRUE(showActive(d));
        handed.clear();
        for (qsizetype i = 0; i < kEdits.size(); ++i) {
            // The field is read before it is overwritten, which records what the editor passed in.
            // The blanks put around the new text must be gone when it reaches the labels.
            QWidget *e = d->findChild<QWidget *>(kEdits.at(i));
            handed << FormBinder::controlText(e);
            FormBinder::setControlText(e, QStringLiteral(" ") + typed.at(i) + u' ');
        }
        d->findChild<QPushButton *>(apply ? QStringLiteral("btnApplica")
                                          : QStringLiteral("btnAnnulla"))
            ->click();
        return d->result();
    });
    set(QStringLiteral("memCausale"), QStringLiteral("Vendita"));
    click(QStringLiteral("cmdDatiTrasporto")); // cancelled: nothing changes
    // Index 2 is Causale in the lists above. The label's text reached the dialog, and cancelling
    // must leave it there even though the runner had typed over every field.
    EXPECT_EQ(handed.at(2), QStringLiteral("Vendita"));
    EXPECT_EQ(text(QStringLiteral("memCausale")), QStringLiteral("Vendita"));
    EXPECT_EQ(text(QStringLiteral("memVettore")), QString());

    apply = true;
    click(QStringLiteral("cmdDatiTrasporto"));
    for (qsizetype i = 0; i < kLabels.size(); ++i)
        EXPECT_EQ(text(kLabels.at(i)), typed.at(i)) << kLabels.at(i).toStdString();

    // New must drop the previous document's transport data. The dialog is then run again, still
    // applying, to give the new document its own.
    click(QStringLiteral("cmdNuovo"));
    for (const QString &name : kLabels)
        EXPECT_EQ(text(name), QString()) << name.toStdString();
    click(QStringLiteral("cmdDatiTrasporto"));
    set(QStringLiteral("txtCliente"), QStringLiteral("Verdi"));
    click(QStringLiteral("cmdSalva"));
    ASSERT_EQ(records(), 1);
    const QByteArray rec = folder.read(QStringLiteral("2026.ddt"));
    // Positions of the length bytes, in the order of the labels. "Corriere Espresso" has 17
    // characters, so byte 820 holds 17 and the text fills 821 to 837.
    const int offsets[] = {820, 871, 922, 973, 1024, 1075, 1126};
    for (int i = 0; i < 7; ++i)
        EXPECT_EQ(rec.mid(offsets[i], 1 + int(typed.at(i).size())),
                  char(typed.at(i).size()) + cp(typed.at(i)))
            << offsets[i];
    // The delivered box was not ticked after New, and an unticked box is stored as the word "No"
    // rather than left blank.
    EXPECT_EQ(rec.mid(4954, 3), QByteArray("\x02No"));
}

TEST_F(DdtWindowTest, DeliveredFlagIsStoredAndAnUnknownFlagLeavesTheBox)
{
    click(QStringLiteral("cmdNuovo"));
    set(QStringLiteral("txtCliente"), QStringLiteral("Verdi"));
    ed->check(QStringLiteral("chkSaldata"))->setChecked(true);
    click(QStringLiteral("cmdSalva"));
    QByteArray bytes = folder.read(QStringLiteral("2026.ddt"));
    ASSERT_EQ(bytes.size(), 4957);
    // In the archive's single-byte encoding "Sì" takes two bytes, with 0xEC for the accented
    // letter, so the length byte is 2.
    EXPECT_EQ(bytes.mid(4954, 3), QByteArray("\x02S\xEC"));
    // A stored flag that is neither "Sì" nor "No" leaves the box as it is.
    bytes[4954] = 0;
    // The length byte is now 0, so the flag reads as empty. The file is changed behind the open
    // editor, and the Last command below has to fetch the record from it.
    folder.write(QStringLiteral("2026.ddt"), bytes);
    // Both starting states are needed: with one alone, a load that forced the box to that state
    // would pass unnoticed.
    for (bool before : {true, false}) {
        ed->check(QStringLiteral("chkSaldata"))->setChecked(before);
        click(QStringLiteral("cmdUltimo"));
        EXPECT_EQ(checked(QStringLiteral("chkSaldata")), before);
        EXPECT_EQ(text(QStringLiteral("txtCliente")), QStringLiteral("Verdi"));
    }
}

TEST_F(DdtWindowTest, CustomerPickerWritesTheCustomerAndKeepsTheReferences)
{
    {
        // The customer archive is filled in a scope of its own, so the file object is gone before
        // the picker reads the same file.
        RecordFile file(folder.file(QStringLiteral("Clienti.pro")), Layouts::customer());
        ASSERT_TRUE(file.open());
        Record r(Layouts::customer());
        for (const auto &[field, value] :
             QList<QPair<QString, QString>>{{"Cliente", "Neri Anna"},
                                            {"IndirizzoRes", "Via Po 3"},
                                            {"CapRes", "10100"},
                                            {"ComuneRes", "Torino"},
                                            {"ProvRes", "TO"},
                                            {"PartitaIva", "01234567890"},
                                            {"CodFisc", "NRANNA80A41L219X"}})
            r.setText(field, value);
        ASSERT_GT(file.append(r), 0);
    }
    DialogRunner::setRunner([](QDialog *d) {
        EXPECT_TRUE(showActive(d));
        // The search criteria are left as the picker shows them, and the one stored customer must
        // be listed.
        QTest::mouseClick(d->findChild<QPushButton *>(QStringLiteral("btnCerca")), Qt::LeftButton);
        auto *list = d->findChild<ListLineView *>(QStringLiteral("lstRecords"));
        EXPECT_EQ(list->count(), 1);
        list->setCurrentRow(0);
        // rowRect is used in the coordinates of the viewport, which is also the widget that
        // receives the mouse events.
        const QPoint at = list->rowRect(0).center();
        // A real double click starts with a press and a release, so the list gets these first. The
        // double click itself picks the customer; no button is pressed afterwards.
        QTest::mousePress(list->viewport(), Qt::LeftButton, {}, at);
        QTest::mouseRelease(list->viewport(), Qt::LeftButton, {}, at);
        QTest::mouseDClick(list->viewport(), Qt::LeftButton, {}, at);
        return d->result();
    });
    set(QStringLiteral("txtRiferimenti"), QStringLiteral("Ordine 5"));
    click(QStringLiteral("impCliente"));
    const QList<QPair<const char *, const char *>> expected{
        {"txtCliente", "Neri Anna"},
        {"txtViaCliente", "Via Po 3"},
        {"txtCapCliente", "10100"},
        {"txtCittaCliente", "Torino"},
        {"txtProvCliente", "TO"},
        {"txtIvaCliente", "01234567890"},
        {"txtCodFiscCliente", "NRANNA80A41L219X"},
        {"txtRiferimenti", "Ordine 5"}};
    // The customer's seven fields are copied under the editor's own control names, and the
    // references typed beforehand must survive.
    for (const auto &[name, value] : expected)
        EXPECT_EQ(text(QString::fromLatin1(name)), QString::fromLatin1(value)) << name;
    // Picking a customer fills in the document without saving it, so it still has no position in
    // the archive.
    EXPECT_EQ(text(QStringLiteral("lblPosizione")), QString());
}

TEST_F(DdtWindowTest, YearChooserOpensTheYearsArchiveAndSaveWritesIt)
{
    // The fixture has already shown the editor for 2026. Hiding it gives the visibility check
    // below a meaning: the chooser must be what shows it again.
    ed->hide();
    folder.write(QStringLiteral("Quorvana.ini"),
                 cp("[Ditta Emittente]\r\nNome=Rossi Srl\r\nAliquota Iva=22\r\n"
                    "[Numerazione Documenti di Trasporto]\r\nInizio=40\r\n"));
    // This widget lives on the stack, so the pointer registered on the next line has to be
    // withdrawn before the test ends.
    QWidget start;
    AreaWindow::setStartScreen(&start);
    auto *frmMenuDDT = new TfrmMenuDDT;
    // The chooser works on the fixture's editor instead of one of its own, so the helpers used
    // below, which go through ed, see the year it opens.
    frmMenuDDT->setWindow(0, ed);
    frmMenuDDT->setWindowState(Qt::WindowNoState);
    frmMenuDDT->show();
    auto *year = frmMenuDDT->findChild<QLineEdit *>(QStringLiteral("txtAnnoNDC"));
    year->setText(QStringLiteral("2025"));
    frmMenuDDT->findChild<QAbstractButton *>(QStringLiteral("btnApriNDC"))->click();
    EXPECT_TRUE(ed->isVisible());
    // The year 2025 differs from the fixture's 2026, so neither path nor year can be left over
    // from the first opening.
    EXPECT_EQ(ed->openArchive().path, folder.file(QStringLiteral("2025.ddt")));
    EXPECT_EQ(ed->openArchive().year, QStringLiteral("2025"));
    EXPECT_EQ(text(QStringLiteral("txtDitta")), QStringLiteral("Rossi Srl"));

    click(QStringLiteral("cmdNuovo"));
    // The archive for 2025 has no records yet, so the number is the configured start itself: 40 +
    // 0.
    EXPECT_EQ(text(QStringLiteral("txtNumFatt")), QStringLiteral("40"));
    set(QStringLiteral("txtCliente"), QStringLiteral("Verdi"));
    click(QStringLiteral("cmdSalva"));
    EXPECT_EQ(QFileInfo(folder.file(QStringLiteral("2025.ddt"))).size(), 4957);
    // archive() still names the fixture's 2026 file, which must not have been written in place of
    // the chosen year's.
    EXPECT_FALSE(QFile::exists(archive()));
    // The chooser goes first and the start screen is withdrawn next, while the widget still
    // exists. The editor is left for TearDown to delete.
    delete frmMenuDDT;
    AreaWindow::setStartScreen(nullptr);
}
