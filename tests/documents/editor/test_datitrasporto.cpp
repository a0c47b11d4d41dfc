// The transport-document's transport-data dialog: opened as the editor opens it, it edits
// copies of the editor's seven hidden transport labels and gives them back on "Applica e
// chiudi" only, for the editor to put into its labels.
#include "TestSupport.h"
#include "test_datitrasporto_tools.h"

#include "common/core/Layouts.h"
#include "common/kit/FormBinder.h"
#include "documents/editor/DocumentImports.h"
#include "documents/editor/TfrmDDT.h"
#include "documents/editor/TfrmDatiTrasporto.h"

#include <QFrame>
#include <QPushButton>
#include <QToolButton>
#include <gtest/gtest.h>
#include <memory>

namespace {

// Parallel to kLabels: index i names the same datum in both lists, so the edit and label texts are
// compared by position. The order is also the one Enter follows through the dialog, which the last
// test checks, so a new entry has to go at its place in that order.
const QStringList kEdits = {"txtVettore",     "txtDestinazione", "txtCausale", "txtAspetto",
                            "txtOraPartenza", "txtOraConsegna",  "txtPorto"};
// Same names as in kEdits, with "mem" for "txt". setLabels() and labels() take and return texts in
// this order.
const QStringList kLabels = {"memVettore",     "memDestinazione", "memCausale", "memAspetto",
                             "memOraPartenza", "memOraConsegna",  "memPorto"};

// The transport-document editor that opens the dialog, with its hidden transport labels.
class DatiTrasportoTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // The editor is built but not shown; the dialog needs it as the caller whose labels are
        // read and written.
        m_editor = std::make_unique<TfrmDDT>();
        for (const QString &name : kLabels)
            if (!m_editor->findChild<QWidget *>(name)) {
                // A label the editor lacks is added as a hidden child. The object name is what
                // findChild() goes by, and the editor, as parent, deletes the label.
                auto *l = new QLabel(m_editor.get());
                l->setObjectName(name);
                l->hide();
            }
    }
    // The dialog is deleted while its editor still exists. Were it a child of the editor, the
    // reverse order would delete it twice.
    void TearDown() override { m_dialog.reset(); }

    QString label(const QString &name) const { return FormBinder::namedText(m_editor.get(), name); }
    void setLabels(const QStringList &texts)
    {
        // value(i) gives an empty string past the end of the list, so a short list empties the
        // remaining labels and setLabels({}) empties all seven.
        for (qsizetype i = 0; i < kLabels.size(); ++i)
            FormBinder::setNamedText(m_editor.get(), kLabels.at(i), texts.value(i));
    }
    QStringList labels() const
    {
        QStringList out;
        for (const QString &name : kLabels)
            out << label(name);
        return out;
    }

    // What the editor's "Dati trasporto" does: made by the editor's command with the editor's
    // labels, then shown.
    TfrmDatiTrasporto *open()
    {
        // The command is made from the dialog type and the layout of transport documents, so the
        // test takes the path of the command instead of calling the constructor.
        const DialogCommand command =
            DocumentImports::transportData<TfrmDatiTrasporto>(Layouts::ddt());
        // The new dialog is created first, then reset() deletes the one from an earlier open(). A
        // pointer kept from that earlier call dangles from here on.
        m_dialog.reset(qobject_cast<TfrmDatiTrasporto *>(
            command.create(DialogCaller{m_editor.get(), nullptr, {}, {}})));
        // EXPECT and not ASSERT, because a fatal assertion can be used only in a function
        // returning void.
        EXPECT_TRUE(m_dialog);
        EXPECT_TRUE(showActive(m_dialog.get()));
        return m_dialog.get();
    }
    // Returns the common base type because txtPorto is a combo box, and null when the dialog has
    // no such child.
    QWidget *edit(const QString &name) const { return m_dialog->findChild<QWidget *>(name); }
    QString text(const QString &name) const { return FormBinder::controlText(edit(name)); }
    void retype(const QString &name, const QString &t)
    {
        // The old text is cleared in one step, but the new one arrives as key presses, so the
        // edit's own input limits apply as they do for a user. An empty text leaves the edit
        // cleared, since there is nothing to type.
        QWidget *e = edit(name);
        e->setFocus();
        FormBinder::setControlText(e, QString());
        typeText(e, t);
    }
    void click(const char *name)
    {
        // A failed assertion here leaves this helper only; the test that called it goes on.
        auto *b = m_dialog->findChild<QAbstractButton *>(QString::fromLatin1(name));
        ASSERT_TRUE(b) << name;
        QTest::mouseClick(b, Qt::LeftButton);
    }

    TestFolder folder;
    FakeMessages messages;
    // Declared after the folder and the messages and before the dialog: members are destroyed in
    // reverse, so the editor outlives the dialog and the folder outlives both.
    std::unique_ptr<TfrmDDT> m_editor;
    std::unique_ptr<TfrmDatiTrasporto> m_dialog;
};

} // namespace

TEST_F(DatiTrasportoTest, OpensOnTheHandedTextsWithCaptionsAndTheCarrierFocused)
{
    // The first and last texts carry blanks around them and the sixth is empty, to tell trimming
    // and emptiness apart from plain copying.
    setLabels({"  Rossi Trasporti ", "Magazzino Nord", "Conto visione", "Cartoni",
               "Ore 08:00 del 01/12/2026", "", " Franco "});
    TfrmDatiTrasporto *d = open();
    EXPECT_EQ(d->windowTitle(), " Dati trasporto");
    const QStringList captions = {"Vettore:",
                                  "Destinazione merce:",
                                  "Causale del trasporto:",
                                  "Aspetto esteriore dei beni:",
                                  "Ora e data inizio trasporto:",
                                  "Ora e data consegna:",
                                  "Porto:"};
    const QStringList shown = {"Rossi Trasporti", "Magazzino Nord",           "Conto visione",
                               "Cartoni",         "Ore 08:00 del 01/12/2026", "",
                               "Franco"};
    for (qsizetype i = 0; i < kEdits.size(); ++i) {
        ASSERT_TRUE(edit(kEdits.at(i))) << kEdits.at(i).toStdString();
        EXPECT_EQ(captionOf(d, edit(kEdits.at(i))), captions.at(i));
        EXPECT_EQ(text(kEdits.at(i)), shown.at(i)) << kEdits.at(i).toStdString();
    }
    auto *porto = qobject_cast<QComboBox *>(edit("txtPorto"));
    ASSERT_TRUE(porto);
    EXPECT_TRUE(porto->isEditable());
    ASSERT_EQ(porto->count(), 2);
    EXPECT_EQ(porto->itemText(0), "Franco");
    EXPECT_EQ(porto->itemText(1), "Assegnato");
    // The text is "Franco", equal to entry 0, yet it stands in the editable line alone and the
    // list has no current entry.
    EXPECT_EQ(porto->currentIndex(), -1) << "no entry of the list shows as chosen";
    EXPECT_EQ(editOf(QApplication::focusWidget()), edit("txtVettore"));
    EXPECT_TRUE(d->findChild<QFrame *>("effVettore")->isVisible());
    EXPECT_EQ(d->findChild<QLabel *>("lblIstruzioni")->text(),
              "Inserire i dati, fare clic su Applica e chiudi e poi sul pulsante Salva per "
              "salvare le modifiche.");
    EXPECT_EQ(d->findChild<QPushButton *>("btnApplica")->text(), "Applica e chiudi");
    EXPECT_EQ(d->findChild<QPushButton *>("btnAnnulla")->text(), "Annulla");
    // The blanks trimmed for display are still in the label, since nothing has been applied.
    EXPECT_EQ(labels()[0], "  Rossi Trasporti ") << "opening writes nothing";

    setLabels({});
    open();
    for (const QString &name : kEdits)
        EXPECT_EQ(text(name), QString()) << name.toStdString();
}

TEST_F(DatiTrasportoTest, ApplyWritesTheTrimmedTextsIntoTheEditorLabelsAndCloses)
{
    setLabels({"Vecchio", "Vecchia", "", "", "", "", "Franco"});
    TfrmDatiTrasporto *d = open();
    // Six texts for the first six edits; Porto is chosen with the arrow keys below. The accented
    // letters take the separate branch of typeText().
    const QStringList typed = {
        "  Corriere Bianchi ", "Cantiere Città Alta",       " Reso ",
        "Sfuso già pesato",    "Ore 07:30 del 12/12/2026 ", " consegna al mattino"};
    for (qsizetype i = 0; i < typed.size(); ++i)
        retype(kEdits.at(i), typed.at(i));
    auto *porto = qobject_cast<QComboBox *>(edit("txtPorto"));
    porto->setFocus();
    // The list opens with no current entry, index -1, so the first Down reaches "Franco" at 0 and
    // the second "Assegnato" at 1.
    QTest::keyClick(porto, Qt::Key_Down);
    QTest::keyClick(porto, Qt::Key_Down);
    EXPECT_EQ(porto->currentText(), "Assegnato");
    click("btnApplica");
    EXPECT_FALSE(d->isVisible());
    EXPECT_EQ(d->result(), QDialog::Accepted);
    EXPECT_EQ(labels(),
              QStringList({"Corriere Bianchi", "Cantiere Città Alta", "Reso", "Sfuso già pesato",
                           "Ore 07:30 del 12/12/2026", "consegna al mattino", "Assegnato"}));
    EXPECT_EQ(messages.count(), 0);

    // A carriage term of its own is accepted as typed; emptied edits empty the labels.
    open();
    // This dialog opened on the texts just applied, so emptying the edits is a real change that
    // has to reach the labels.
    for (const QString &name : kEdits)
        retype(name, QString());
    retype("txtPorto", " Franco destino ");
    click("btnApplica");
    EXPECT_EQ(labels(), QStringList({"", "", "", "", "", "", "Franco destino"}));
}

TEST_F(DatiTrasportoTest, AnnullaLeavesTheEditorAsItWas)
{
    // Seven different letters, so a label overwritten or swapped with another would show in the
    // comparison.
    const QStringList before = {"A", "B", "C", "D", "E", "F", "G"};
    setLabels(before);
    TfrmDatiTrasporto *d = open();
    retype("txtVettore", "Cambiato");
    click("btnAnnulla");
    EXPECT_FALSE(d->isVisible());
    EXPECT_EQ(d->result(), QDialog::Rejected);
    EXPECT_EQ(labels(), before);

    // After Annulla there is no applied result. It is read before the next open(), which deletes
    // the dialog d points to.
    EXPECT_FALSE(d->applied());
    open();
    retype("txtCausale", "Cambiata");
    click("btnApplica");
    EXPECT_EQ(label("memCausale"), "Cambiata");
    // The known texts are put back so that the last check can tell that the editor's label stayed
    // "A".
    setLabels(before);

    // Opened by no window the texts are given back to no one and nothing fails.
    m_dialog = std::make_unique<TfrmDatiTrasporto>(TransportTexts{{"Vettore", " Verdi "}});
    ASSERT_TRUE(showActive(m_dialog.get()));
    click("btnApplica");
    EXPECT_FALSE(m_dialog->isVisible());
    // Fatal on failure, because the next lines dereference the result.
    ASSERT_TRUE(m_dialog->applied());
    EXPECT_EQ(m_dialog->applied()->value("Vettore"), "Verdi");
    // Porto was not among the texts handed in, and it reads as empty.
    EXPECT_EQ(m_dialog->applied()->value("Porto"), "");
    EXPECT_EQ(label("memVettore"), "A");
}

TEST_F(DatiTrasportoTest, TimeButtonsStampTheirOwnEditWithTheClock)
{
    setLabels({"", "", "", "", "testo scritto a mano", "", ""});
    open();
    // No time is set before this first press, so the expected stamp relies on the test clock
    // already standing at 10:30 on 12/12/2026. The press replaces the handwritten text.
    click("impOraPartenza");
    EXPECT_EQ(text("txtOraPartenza"), "Ore 10:30 del 12/12/2026");
    // 59 seconds past 10:31 still stamps 10:31: seconds are dropped, not rounded.
    Clock::setFixed(QDateTime(QDate(2026, 12, 12), QTime(10, 31, 59)));
    click("impOraPartenza");
    EXPECT_EQ(text("txtOraPartenza"), "Ore 10:31 del 12/12/2026");
    Clock::setFixed(QDateTime(QDate(2026, 12, 10), QTime(9, 5, 0)));
    click("impOraConsegna");
    EXPECT_EQ(text("txtOraConsegna"), "Ore 09:05 del 10/12/2026");
    EXPECT_EQ(text("txtOraPartenza"), "Ore 10:31 del 12/12/2026");
    // Midnight on 2 January shows the zero padding of each part and that the day comes before the
    // month.
    Clock::setFixed(QDateTime(QDate(2026, 1, 2), QTime(0, 0, 0)));
    EXPECT_EQ(TfrmDatiTrasporto::timeStamp(), "Ore 00:00 del 02/01/2026");
    // Stamps are not kept until applied.
    EXPECT_EQ(label("memOraPartenza"), "testo scritto a mano");
    click("btnApplica");
    EXPECT_EQ(label("memOraPartenza"), "Ore 10:31 del 12/12/2026");
    EXPECT_EQ(label("memOraConsegna"), "Ore 09:05 del 10/12/2026");
}

TEST_F(DatiTrasportoTest, EditsHoldTheirFieldCapacityAndEnterCyclesThroughThem)
{
    open();
    // Paired with kEdits by index: Porto holds 30 characters, the others 50.
    const QList<int> capacity = {50, 50, 50, 50, 50, 50, 30};
    for (qsizetype i = 0; i < kEdits.size(); ++i) {
        // One character more than fits is typed, for example 51 into txtVettore, and the last one
        // must be refused.
        retype(kEdits.at(i), QString(capacity.at(i) + 1, u'x'));
        EXPECT_EQ(text(kEdits.at(i)).size(), capacity.at(i)) << kEdits.at(i).toStdString();
    }
    edit("txtVettore")->setFocus();
    // Starting from txtVettore, press i lands on entry i modulo 7: the first on txtDestinazione,
    // the seventh on entry 0, txtVettore again.
    for (qsizetype i = 1; i <= kEdits.size(); ++i) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        const QString expected = kEdits.at(i % kEdits.size());
        EXPECT_EQ(editOf(QApplication::focusWidget()), edit(expected)) << expected.toStdString();
        // mid(3) drops "txt", so "txtCausale" gives the frame "effCausale", which must be visible
        // while its edit has the focus.
        const QString frame = QStringLiteral("eff") + expected.mid(3);
        EXPECT_TRUE(m_dialog->findChild<QFrame *>(frame)->isVisible()) << frame.toStdString();
    }
    // The focus has moved from Porto back to the first edit, so Porto's frame must have gone out
    // again.
    EXPECT_FALSE(m_dialog->findChild<QFrame *>("effPorto")->isVisible());
    EXPECT_TRUE(m_dialog->isVisible()) << "Enter does not apply the dialog";
}
