// The invoice editor's window: issuer settings on show and close, the six row pages, limits
// (the windows its commands open: test_editor_commands.cpp).
#include "EditorTestSupport.h"

#include "common/core/IniFile.h"
#include "common/kit/SettingsBlock.h"

#include <QComboBox>
#include <QDir>

#include <sys/stat.h>

namespace {

// Drives the editor through the fixture's `ed`, `folder` and `msgs`, and checks what reaches the
// fields, the settings file and the message list. Settings are read on show and written on close,
// so a test that needs its own file puts it in place while the editor is hidden. Messages pile up
// in `msgs`, so a test with several steps clears it before each step whose messages it checks. The
// text below has a section on either side of the issuer's, which shows whether a rewrite touches
// its neighbours.
const QByteArray kSettings =
    "[Numerazione Fatture]\r\nInizio=5\r\n"
    "[Ditta Emittente]\r\nNome=Rossi Srl\r\nIndirizzo=Via Roma 1\r\nCAP=00100\r\n"
    "Comune=Roma\r\nProvincia=RM\r\nPartita IVA=01234567890\r\nCodice Fiscale=RSSMRA\r\n"
    "Campo Libero 1=Tel. 06\r\nCampo Libero 2=Fax 06\r\nPagamento=Bonifico\r\n"
    "Banca Appoggio=Banca\r\nIban=IT60X\r\nAliquota Iva=22\r\n"
    "[Ditta Manutentrice]\r\nNome=Altro\r\n";

} // namespace

using InvoiceWindowTest = InvoiceEditorTest;

TEST_F(InvoiceWindowTest, IssuerBlockIsReadOnShowAndWrittenBackOnClose)
{
    // Showing a widget that is already visible does nothing, so without this the file written next
    // would not be read.
    ed->hide();
    folder.write(QStringLiteral("Quorvana.ini"), kSettings);
    set(QStringLiteral("txtCliente"), QStringLiteral("vecchio"));
    ed->show();
    EXPECT_EQ(text(QStringLiteral("txtDitta")), QStringLiteral("Rossi Srl"));
    EXPECT_EQ(text(QStringLiteral("txtProvDitta")), QStringLiteral("RM"));
    EXPECT_EQ(text(QStringLiteral("txtPercIva")), QStringLiteral("22"));
    EXPECT_EQ(text(QStringLiteral("txtIban")), QStringLiteral("IT60X"));
    EXPECT_EQ(text(QStringLiteral("txtCliente")), QString()); // a shown editor starts empty
    EXPECT_EQ(ed->visiblePage(), 1);

    set(QStringLiteral("txtBanca"), QStringLiteral("  Banca Nuova "));
    set(QStringLiteral("txtPercIva"), QStringLiteral("10"));
    ed->close();
    EXPECT_FALSE(ed->isVisible());
    // Changing only issuer fields closes the window with no message.
    EXPECT_EQ(msgs.count(), 0);
    IniFile ini(folder.file(QStringLiteral("Quorvana.ini")));
    ASSERT_TRUE(ini.load());
    EXPECT_EQ(ini.value("Ditta Emittente", "Nome"), QStringLiteral("Rossi Srl"));
    // The blanks typed around the name do not come back from the file.
    EXPECT_EQ(ini.value("Ditta Emittente", "Banca Appoggio"), QStringLiteral("Banca Nuova"));
    EXPECT_EQ(ini.value("Ditta Emittente", "Aliquota Iva"), QStringLiteral("10"));
    EXPECT_EQ(ini.value("Numerazione Fatture", "Inizio"), QStringLiteral("5"));
    // "Nome" is a key of two sections: a write that matched the key alone would put "Rossi Srl"
    // here too.
    EXPECT_EQ(ini.value("Ditta Manutentrice", "Nome"), QStringLiteral("Altro"));
}

// An absent settings file counts as empty settings: unlike one that exists but cannot be read, it
// gives no message.
TEST_F(InvoiceWindowTest, MissingSettingsGiveAnEmptyIssuer)
{
    for (const char *name :
         {"txtDitta", "txtViaDitta", "txtPagamento", "txtBanca", "txtIban", "txtPercIva"})
        EXPECT_EQ(text(QString::fromLatin1(name)), QString()) << name;
    EXPECT_EQ(msgs.count(), 0);
}

TEST_F(InvoiceWindowTest, SettingsThatCannotBeWrittenAreReportedAndTheWindowCloses)
{
    // A folder where the settings file should be: it can be neither read nor replaced.
    QDir(folder.path()).mkdir(QStringLiteral("Quorvana.ini"));
    set(QStringLiteral("txtDitta"), QStringLiteral("Rossi"));
    // The folder took the file's name after the editor was shown, so only the write on close meets
    // it, hence a single message. The changed txtDitta is what makes the close write at all.
    ed->close();
    EXPECT_FALSE(ed->isVisible());
    ASSERT_EQ(msgs.count(), 1);
    EXPECT_EQ(msgs.lastKind(), MsgKind::Warning);
    EXPECT_EQ(msgs.lastText(),
              QStringLiteral("Attenzione: il sistema non permette di salvare le impostazioni."
                             "\n\r\n\rAccertarsi di possedere i privilegi di scrittura nella "
                             "cartella di installazione del programma."));
}

TEST_F(InvoiceWindowTest, ThirtyRowsOnSixPagesWithTheirLimits)
{
    for (int r = 1; r <= 30; ++r) {
        // Five rows to a page, by integer division: row 5 gives 9/5 = 1, row 6 gives 10/5 = 2, row
        // 30 gives 34/5 = 6.
        const int page = (r + 4) / 5;
        const struct {
            const char *field;
            int max;
        } limits[] = {{"txtQuant", 6},
                      {"txtCodice", 20},
                      {"txtDesc", 55},
                      {"txtPrezzo", 10},
                      {"txtPercSconto", 6}};
        for (const auto &l : limits) {
            QLineEdit *e = edit(QString::fromLatin1(l.field) + nn(r));
            ASSERT_NE(e, nullptr) << l.field << r;
            EXPECT_EQ(e->maxLength(), l.max) << l.field << r;
            // The parent widget tells which page holds the row, so this needs no page turning.
            EXPECT_EQ(e->parentWidget()->objectName(), QStringLiteral("grpPage") + nn(page));
        }
        EXPECT_NE(ed->label(QStringLiteral("txtImporto") + nn(r)), nullptr);
        EXPECT_NE(ed->check(QStringLiteral("chkEs") + nn(r)), nullptr);
        EXPECT_NE(ed->control(QStringLiteral("impMag") + nn(r)), nullptr);
        EXPECT_EQ(text(QStringLiteral("lblNum") + nn(r)), QString::number(r) + u'.');
    }
    EXPECT_EQ(edit(QStringLiteral("txtNote"))->maxLength(), 250);
    EXPECT_EQ(edit(QStringLiteral("txtPercIva"))->maxLength(), 10);
    EXPECT_EQ(edit(QStringLiteral("txtNumFatt"))->maxLength(), 30);
    EXPECT_EQ(edit(QStringLiteral("txtCapCliente"))->maxLength(), 12);
    // Every handled edit has its focus frame, shown only around the edit with the focus.
    for (const QString &name : DocumentEditor::inputFieldNames()) {
        // The frame's name is the edit's with its three-letter prefix replaced: "txtCliente" gives
        // "effCliente".
        auto *frame = ed->findChild<QWidget *>(QStringLiteral("eff") + name.mid(3));
        ASSERT_NE(frame, nullptr) << name.toStdString();
        // isHidden() asks about the frame's own state; isVisible() would also be false for a frame
        // whose page is not showing. The customer's edit has the focus in a freshly shown editor.
        EXPECT_EQ(frame->isHidden(), name != QStringLiteral("txtCliente")) << name.toStdString();
    }
    // Guards the loop above, which would pass without checking anything on an empty list.
    EXPECT_EQ(DocumentEditor::inputFieldNames().size(), 174);
    auto *prov = qobject_cast<QComboBox *>(ed->control(QStringLiteral("txtProvCliente")));
    EXPECT_EQ(prov->count(), 112);
    EXPECT_EQ(prov->itemText(0), QStringLiteral("AG"));
    // Index 111 is the last of the 112 entries; with the first one it pins both ends of the list.
    EXPECT_EQ(prov->itemText(111), QStringLiteral("VV"));
}

TEST_F(InvoiceWindowTest, PageButtonsMoveOnePageAndFocusItsFirstQuantity)
{
    // Going back from page 1 stays there.
    click(QStringLiteral("imgIndietro_A"));
    EXPECT_EQ(ed->visiblePage(), 1);
    click(QStringLiteral("imgAvanti_A"));
    EXPECT_EQ(ed->visiblePage(), 2);
    EXPECT_EQ(QApplication::focusWidget(), edit(QStringLiteral("txtQuant06")));
    // The letter goes with the page the button is on: from page 2, B to E lead through 3, 4 and 5
    // to 6.
    for (const char *b : {"imgAvanti_B", "imgAvanti_C", "imgAvanti_D", "imgAvanti_E"})
        click(QString::fromLatin1(b));
    EXPECT_EQ(ed->visiblePage(), 6);
    // The first row of page p is 5 * (p - 1) + 1: 26 on page 6, 21 on page 5.
    EXPECT_EQ(QApplication::focusWidget(), edit(QStringLiteral("txtQuant26")));
    click(QStringLiteral("imgAvanti_F"));
    EXPECT_EQ(ed->visiblePage(), 6);
    click(QStringLiteral("imgIndietro_F"));
    EXPECT_EQ(ed->visiblePage(), 5);
    EXPECT_EQ(QApplication::focusWidget(), edit(QStringLiteral("txtQuant21")));
}

TEST_F(InvoiceWindowTest, HeaderButtonsClearTheIssuerAndSetToday)
{
    for (const char *name : {"txtDitta", "txtViaDitta", "txtIvaDitta", "txtLibero02",
                             "txtPagamento", "txtBanca", "txtIban", "txtPercIva"})
        set(QString::fromLatin1(name), QStringLiteral("x"));
    set(QStringLiteral("txtProvDitta"), QStringLiteral("RM"));
    click(QStringLiteral("btnCancDitta"));
    for (const char *name :
         {"txtDitta", "txtViaDitta", "txtIvaDitta", "txtLibero02", "txtProvDitta"})
        EXPECT_EQ(text(QString::fromLatin1(name)), QString()) << name;
    // Payment, bank, IBAN and VAT rate are stored in the same settings section, but this button
    // leaves them alone.
    for (const char *name : {"txtPagamento", "txtBanca", "txtIban", "txtPercIva"})
        EXPECT_EQ(text(QString::fromLatin1(name)), QStringLiteral("x")) << name;
    EXPECT_EQ(QApplication::focusWidget(), edit(QStringLiteral("txtDitta")));
    set(QStringLiteral("txtData"), QStringLiteral("01/01/2020"));
    click(QStringLiteral("impOggi"));
    // A literal date holds only while the editor's today is pinned to it; the older date set
    // before shows that the button replaces the text.
    EXPECT_EQ(text(QStringLiteral("txtData")), QStringLiteral("12/12/2026"));
}

// A settings file that exists but cannot be read is told when the editor first needs it (on
// show) and New numbers nothing from a guess; a FIFO is such a file and blocks nothing.
TEST_F(InvoiceWindowTest, UnreadableSettingsAreToldOnShowAndNewNumbersNothing)
{
    // First a folder under the file's name, then a FIFO.
    for (const bool fifo : {false, true}) {
        ed->hide();
        msgs.clear();
        const QString path = folder.file(QStringLiteral("Quorvana.ini"));
        // Only one of the two removals can apply, to a file or FIFO here and to a folder below;
        // the other fails harmlessly, so neither result is checked.
        QFile::remove(path);
        QDir(folder.path()).rmdir(QStringLiteral("Quorvana.ini"));
        if (fifo)
            ASSERT_EQ(mkfifo(QFile::encodeName(path).constData(), 0600), 0);
        else
            ASSERT_TRUE(QDir(folder.path()).mkdir(QStringLiteral("Quorvana.ini")));
        ed->show();
        EXPECT_EQ(msgs.texts(), QStringList{SettingsBlock::kReadFailure}) << fifo;
        EXPECT_EQ(msgs.lastKind(), MsgKind::Warning);
        msgs.clear();
        click(QStringLiteral("cmdNuovo"));
        // New needs the starting number from the settings, so it tries the file again and tells
        // the failure a second time, leaving the number empty.
        EXPECT_EQ(msgs.texts(), QStringList{SettingsBlock::kReadFailure});
        EXPECT_EQ(text(QStringLiteral("txtNumFatt")), QString());
        // An issuer block the user changed is written back on close: that write fails.
        set(QStringLiteral("txtDitta"), QStringLiteral("Rossi Srl"));
        msgs.clear();
        ed->close();
        EXPECT_EQ(msgs.texts(), QStringList{SettingsBlock::kWriteFailure});
    }
}

// Closing the editor when the settings rewrite crosses a size limit: the settings warning,
// the file byte for byte as it was, the window closed.
TEST_F(InvoiceWindowTest, SettingsRewriteCutShortWarnsAndKeepsTheFile)
{
    ed->hide();
    folder.write(QStringLiteral("Quorvana.ini"), kSettings);
    ed->show();
    set(QStringLiteral("txtBanca"), QString(200, u'b'));
    set(QStringLiteral("txtIban"), QString(200, u'i'));
    {
        // The limit is just above the old size, so the original text would fit and only the longer
        // one is cut short. The inner block ends it before the checks.
        FileSizeLimit limit(kSettings.size() + 10); // the longer texts take it beyond
        ed->close();
    }
    EXPECT_FALSE(ed->isVisible());
    EXPECT_EQ(msgs.texts(), QStringList{SettingsBlock::kWriteFailure});
    EXPECT_EQ(folder.read(QStringLiteral("Quorvana.ini")), kSettings);
    // Hidden files are listed and any name containing ".ini" matches, so a partial copy left
    // beside the file under such a name would show up.
    EXPECT_EQ(QDir(folder.path()).entryList(QDir::Files | QDir::Hidden).filter(u".ini"),
              QStringList{QStringLiteral("Quorvana.ini")});
}

TEST_F(InvoiceWindowTest, TheFocusFrameFollowsItsEditWhenTheWindowGrows)
{
    ed->resize(1016, 713);
    // Lets the pending resize and layout events run; the width read below would otherwise be
    // stale.
    QApplication::processEvents();
    QLineEdit *desc = edit(QStringLiteral("txtDesc01"));
    desc->setFocus();
    QWidget *frame = ed->findChild<QWidget *>(QStringLiteral("effDesc01"));
    ASSERT_TRUE(frame->isVisible());
    const int narrow = desc->width();
    ed->resize(1912, 1025);
    QApplication::processEvents();
    EXPECT_GT(desc->width(), narrow);
    // The frame stands 3 pixels out on each side: an edit at x 10, 100 wide, has its frame at x 7,
    // 106 wide.
    EXPECT_EQ(frame->geometry(), desc->geometry().adjusted(-3, -3, 3, 3));
}
