// Customer and supplier search and pickers: the search window, and for every CallerWord the
// controls of its target window that a double-click writes, and nothing else.
#include "../common/test_list_support.h"
#include "common/FormBinder.h"
#include "common/Layouts.h"
#include "common/Text.h"
#include "contacts/TfrmClienti.h"
#include "contacts/TfrmFornitori.h"
#include "contacts/TfrmTrovaClienti.h"
#include "contacts/TfrmTrovaFornitori.h"
#include "contracts/TfrmContratto.h"
#include "documents/editor/TfrmDDT.h"
#include "documents/editor/TfrmFatture.h"
#include "documents/editor/TfrmPreventivi.h"
#include "schedule/TfrmScadenzario.h"
#include "warehouse/TfrmMagazzino.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMap>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

namespace {

using Snapshot = QMap<QString, QString>; // "window/control" -> text

// Every window that opens a picker and receives what it writes, by the caller word it opens
// the picker with, each with the controls its routes name (real windows already have them).
class Targets
{
public:
    Targets()
    {
        make<TfrmClienti>("frmClienti", "clienti");
        make<TfrmFornitori>("frmFornitori", "fornitori");
        make<TfrmContratto>("frmContratto", "contratto");
        make<TfrmScadenzario>("frmScadenzario", "scadenzario");
        make<TfrmDDT>("frmDDT", "ddt");
        make<TfrmPreventivi>("frmPreventivi", "preventivi");
        make<TfrmFatture>("frmFatture", "fatture");
        make<TfrmMagazzino>("frmMagazzino", "magazzino");
        for (const auto *routes : {&TfrmTrovaClienti::routes(), &TfrmTrovaFornitori::routes()})
            for (const CallerRoute &r : *routes)
                if (QWidget *w = window(r.word))
                    ensureControls(r, w);
    }
    ~Targets() { qDeleteAll(m_windows); }

    // The window that uses this word (compared trimmed and lower-cased), nullptr for a word
    // no window uses.
    QWidget *window(const QString &word) const
    {
        return m_byWord.value(Text::lowerAZ(Text::trim(word)));
    }

    Snapshot snapshot() const
    {
        Snapshot s;
        for (QWidget *w : m_windows) {
            for (QWidget *c : w->findChildren<QWidget *>()) {
                if (c->objectName().isEmpty())
                    continue;
                const QString key = w->objectName() + u'/' + c->objectName();
                if (auto *box = qobject_cast<QCheckBox *>(c))
                    s.insert(key, box->isChecked() ? QStringLiteral("[x]") : QStringLiteral("[ ]"));
                else
                    s.insert(key, FormBinder::controlText(c));
            }
        }
        return s;
    }

    // Puts back the texts of a snapshot.
    void restore(const Snapshot &s) const
    {
        for (QWidget *w : m_windows)
            for (QWidget *c : w->findChildren<QWidget *>())
                if (!qobject_cast<QCheckBox *>(c) && !c->objectName().isEmpty())
                    FormBinder::setControlText(c,
                                               s.value(w->objectName() + u'/' + c->objectName()));
    }

private:
    template <typename T> void make(const char *name, const char *word)
    {
        auto *w = new T;
        w->setObjectName(QString::fromLatin1(name));
        m_windows << w;
        m_byWord.insert(QString::fromLatin1(word), w);
    }
    static void addEdit(QWidget *w, const QString &name)
    {
        if (w->findChild<QWidget *>(name))
            return;
        QWidget *c = name.startsWith(QLatin1String("chk"))
                         ? static_cast<QWidget *>(new QCheckBox(w))
                     : name.startsWith(QLatin1String("lbl")) ? static_cast<QWidget *>(new QLabel(w))
                                                             : new QLineEdit(w);
        c->setObjectName(name);
    }
    static void ensureControls(const CallerRoute &r, QWidget *w)
    {
        for (const FieldCopy &c : r.copies)
            addEdit(w, c.control);
        if (r.wholeCard) {
            const RecordLayout &layout =
                r.word == QLatin1String("clienti") ? Layouts::customer() : Layouts::supplier();
            for (int f = 0; f < layout.fieldCount(); ++f)
                addEdit(w, layout.controlName(f));
            addEdit(w, QStringLiteral("lblPosizione"));
        }
    }
    QList<QWidget *> m_windows;
    QHash<QString, QWidget *> m_byWord;
};

Snapshot changes(const Snapshot &before, const Snapshot &after)
{
    Snapshot d;
    for (auto it = after.begin(); it != after.end(); ++it)
        if (before.value(it.key()) != it.value())
            d.insert(it.key(), it.value());
    return d;
}

// A customer whose every field holds a text of its own.
Fields fullCustomer(const QString &name)
{
    Fields f;
    for (const FieldDef &d : Layouts::customer().fields())
        f.append({d.name, d.name.left(d.capacity)});
    auto put = [&f](const char *field, const QString &value) {
        for (auto &p : f)
            if (p.first == QLatin1String(field))
                p.second = value;
    };
    put("Cliente", name);
    put("ProvNasc", QStringLiteral("RM"));
    put("ProvRes", QStringLiteral("NA"));
    put("Sesso", QStringLiteral("M"));
    put("CapRes", QStringLiteral("80100"));
    put("PartitaIva", QStringLiteral("01234567890"));
    put("Preavviso", QStringLiteral("7"));
    put("DataScade", QStringLiteral("01/02/2027"));
    put("Ricontatta", QStringLiteral("Sì"));
    return f;
}

void doubleClickRow(QWidget *w, int row)
{
    auto *list = w->findChild<QListWidget *>(QStringLiteral("lstRecords"));
    list->setCurrentRow(row);
    const QPoint at = list->visualItemRect(list->item(row)).center();
    QTest::mousePress(list->viewport(), Qt::LeftButton, {}, at);
    QTest::mouseRelease(list->viewport(), Qt::LeftButton, {}, at);
    QTest::mouseDClick(list->viewport(), Qt::LeftButton, {}, at);
}

void search(QWidget *w)
{
    QTest::mouseClick(w->findChild<QPushButton *>(QStringLiteral("btnCerca")), Qt::LeftButton);
}

// Opens the picker as its caller does (with itself as owner), searches everything and
// double-clicks a row.
template <typename Picker> void pick(const QString &word, QWidget *caller, int row = 0)
{
    Picker w(caller);
    FormBinder::setNamedText(&w, QStringLiteral("lblMemory"), word);
    w.show();
    search(&w);
    doubleClickRow(&w, row);
    EXPECT_FALSE(w.isVisible()) << qPrintable(word);
}

class TrovaTest : public ::testing::Test
{
protected:
    TestFolder folder;
    FakeMessages messages;
};

QString key(const char *window, const char *control)
{
    return QString::fromLatin1(window) + u'/' + QString::fromLatin1(control);
}

} // namespace

TEST_F(TrovaTest, SearchListsMatchesSortedWithTheirCounter)
{
    writeArchive(
        folder, Layouts::customer(),
        {F({{"Cliente", QStringLiteral("rossi Anna")}, {"Marca", QStringLiteral("Ariston")}}),
         F({{"Cliente", QStringLiteral("Bianchi")}, {"Marca", QStringLiteral("Beretta")}}),
         F({{"Cliente", QStringLiteral("ROSSI Bruno")}, {"Marca", QStringLiteral("Àriston")}}),
         F({{"Cliente", QStringLiteral("Rossi Carlo")}, {"Marca", QStringLiteral("Vaillant")}})});
    TfrmTrovaClienti w;
    w.show();
    w.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&w));
    EXPECT_EQ(w.windowTitle(), QStringLiteral(" Trova Clienti in archivio"));
    auto *cliente = w.findChild<QLineEdit *>(QStringLiteral("txtCliente"));
    EXPECT_EQ(QApplication::focusWidget(), cliente);
    QTest::keyClicks(cliente, QStringLiteral("Rossi"));
    // Enter moves through the criteria in their order, from the last back to the first.
    QTest::keyClick(cliente, Qt::Key_Return);
    EXPECT_EQ(QApplication::focusWidget(),
              w.findChild<QLineEdit *>(QStringLiteral("txtComuneRes")));
    auto *note = w.findChild<QLineEdit *>(QStringLiteral("txtNote"));
    note->setFocus();
    EXPECT_TRUE(w.findChild<QWidget *>(QStringLiteral("effNote"))->isVisible());
    QTest::keyClick(note, Qt::Key_Return);
    EXPECT_EQ(QApplication::focusWidget(), cliente);
    EXPECT_FALSE(w.findChild<QWidget *>(QStringLiteral("effNote"))->isVisible());
    auto *marca = w.findChild<QLineEdit *>(QStringLiteral("txtMarca"));
    marca->setFocus();
    QTest::keyClicks(marca, QStringLiteral("ris"));
    EXPECT_TRUE(w.isVisible());
    search(&w);
    EXPECT_EQ(w.findChild<QLabel *>(QStringLiteral("lblConta"))->text(), QStringLiteral("2"));
    ASSERT_EQ(w.lines().size(), 2); // "Àriston" holds "riston" too
    EXPECT_TRUE(w.lines().at(0).startsWith(QStringLiteral("rossi Anna")));
    EXPECT_TRUE(w.lines().at(1).startsWith(QStringLiteral("ROSSI Bruno")));
    EXPECT_EQ(w.findChild<QLabel *>(QStringLiteral("lblTrovate"))->text(),
              QStringLiteral("Il presente riepilogo contiene 2 schede."));
    EXPECT_TRUE(w.findChild<QWidget *>(QStringLiteral("panContainer"))->isVisible());
    EXPECT_FALSE(w.findChild<QWidget *>(QStringLiteral("panAvvio"))->isVisible());
}

TEST_F(TrovaTest, AccentedCapitalsMatchOnlyAsStored)
{
    writeArchive(
        folder, Layouts::supplier(),
        {F({{"Ditta", QStringLiteral("ÈLITE Srl")}}), F({{"Ditta", QStringLiteral("èlite spa")}})});
    TfrmTrovaFornitori w;
    w.show();
    auto *ditta = w.findChild<QLineEdit *>(QStringLiteral("txtDitta"));
    ditta->setFocus();
    QTest::sendKeyEvent(QTest::Click, ditta, Qt::Key_unknown, QStringLiteral("È"), Qt::NoModifier);
    QTest::keyClicks(ditta, QStringLiteral("lite"));
    search(&w);
    ASSERT_EQ(w.lines().size(), 1);
    EXPECT_TRUE(w.lines().first().startsWith(QStringLiteral("ÈLITE Srl")));
}

TEST_F(TrovaTest, EmptyCriteriaListEverythingAndAMissingArchiveIsCreated)
{
    TfrmTrovaFornitori none;
    none.show();
    search(&none);
    EXPECT_TRUE(QFile::exists(folder.file(QStringLiteral("Fornitori.pro"))));
    EXPECT_EQ(none.findChild<QLabel *>(QStringLiteral("lblTrovate"))->text(),
              QStringLiteral("Il presente riepilogo contiene 0 schede."));

    writeArchive(folder, Layouts::supplier(),
                 {F({{"Ditta", QStringLiteral("B")}}), F({{"Ditta", QStringLiteral("A")}})});
    TfrmTrovaFornitori all;
    all.show();
    all.findChild<QLineEdit *>(QStringLiteral("txtNote"))->setText(QStringLiteral("   "));
    search(&all);
    EXPECT_EQ(all.lines().size(), 2);
    EXPECT_EQ(all.findChild<QLabel *>(QStringLiteral("lblConta"))->text(), QStringLiteral("0"));
    EXPECT_EQ(messages.count(), 0);
}

TEST_F(TrovaTest, AnArchiveThatCannotBeOpenedKeepsTheCriteriaPanel)
{
    QDir(folder.path()).mkdir(QStringLiteral("Clienti.pro"));
    TfrmTrovaClienti w;
    w.show();
    search(&w);
    EXPECT_EQ(messages.lastText(), kArchiveMessage);
    EXPECT_EQ(messages.lastKind(), MsgKind::Plain);
    EXPECT_TRUE(w.findChild<QWidget *>(QStringLiteral("panAvvio"))->isVisible());
    EXPECT_FALSE(w.findChild<QWidget *>(QStringLiteral("panContainer"))->isVisible());
}

TEST_F(TrovaTest, EachCustomerCallerWordWritesExactlyItsTargetsControls)
{
    writeArchive(folder, Layouts::customer(), {fullCustomer(QStringLiteral("Rossi Mario"))});
    Targets targets;
    const QStringList documentControls{
        QStringLiteral("txtCliente"),       QStringLiteral("txtViaCliente"),
        QStringLiteral("txtCapCliente"),    QStringLiteral("txtCittaCliente"),
        QStringLiteral("txtProvCliente"),   QStringLiteral("txtIvaCliente"),
        QStringLiteral("txtCodFiscCliente")};
    const QStringList documentValues{QStringLiteral("Rossi Mario"), QStringLiteral("IndirizzoRes"),
                                     QStringLiteral("80100"),       QStringLiteral("ComuneRes"),
                                     QStringLiteral("NA"),          QStringLiteral("01234567890"),
                                     QStringLiteral("CodFisc")};
    auto expectDocument = [&](const char *window) {
        Snapshot s;
        for (int i = 0; i < documentControls.size(); ++i)
            s.insert(QString::fromLatin1(window) + u'/' + documentControls.at(i),
                     documentValues.at(i));
        return s;
    };
    const QList<std::pair<QString, Snapshot>> cases{
        {QStringLiteral("fatture"), expectDocument("frmFatture")},
        {QStringLiteral("preventivi"), expectDocument("frmPreventivi")},
        {QStringLiteral("ddt"), expectDocument("frmDDT")},
        {QStringLiteral("scadenzario"),
         {{key("frmScadenzario", "txtPagatore"), QStringLiteral("Rossi Mario")},
          {key("frmScadenzario", "txtCodFisc"), QStringLiteral("CodFisc")},
          {key("frmScadenzario", "txtRecapito"), QStringLiteral("Recapito")}}},
        {QStringLiteral("contratto"),
         {{key("frmContratto", "txtCliente"), QStringLiteral("Rossi Mario")},
          {key("frmContratto", "txtComuneCli"), QStringLiteral("ComuneRes")},
          {key("frmContratto", "txtProvCli"), QStringLiteral("NA")},
          {key("frmContratto", "txtCapCli"), QStringLiteral("80100")},
          {key("frmContratto", "txtPartitaIvaCli"), QStringLiteral("01234567890")},
          {key("frmContratto", "txtCodFiscCli"), QStringLiteral("CodFisc")},
          {key("frmContratto", "txtViaCli"), QStringLiteral("IndirizzoRes")},
          {key("frmContratto", "txtTelCli"), QStringLiteral("Recapito")},
          {key("frmContratto", "txtPagamento"), QStringLiteral("Estremi")},
          {key("frmContratto", "txtTipoImpianto"), QStringLiteral("TipoImpianto")},
          {key("frmContratto", "txtMarca"), QStringLiteral("Marca")},
          {key("frmContratto", "txtAnnoCostruz"), QStringLiteral("AnnoCostruz")},
          {key("frmContratto", "txtMatricola"), QStringLiteral("Matricola")},
          {key("frmContratto", "txtAlimentazione"), QStringLiteral("Alimentazione")},
          {key("frmContratto", "txtUbicazione"), QStringLiteral("Ubicazione")},
          {key("frmContratto", "txtCaratteristiche"), QStringLiteral("Caratteristiche")}}},
        // Words whose window the program does not have yet, and words it does not know (opened
        // by the window whose word differs only in case, or by a window of another picker).
        {QStringLiteral("lavoro"), {}},
        {QStringLiteral("riepilogo"), {}},
        {QStringLiteral("Fatture"), {}},
        {QStringLiteral("magazzino"), {}},
        {QString(), {}},
    };
    for (const auto &[word, expected] : cases) {
        const Snapshot before = targets.snapshot();
        pick<TfrmTrovaClienti>(word, targets.window(word));
        EXPECT_EQ(changes(before, targets.snapshot()), expected) << qPrintable(word);
        targets.restore(before);
    }
    EXPECT_EQ(messages.count(), 0);
}

TEST_F(TrovaTest, WorkSheetAddressJoinsStreetAndTownWithOneBlank)
{
    const CallerRoute *lavoro =
        ListTarget::find(TfrmTrovaClienti::routes(), QStringLiteral("lavoro"));
    ASSERT_NE(lavoro, nullptr);
    QWidget sheet;
    auto *indirizzo = new QLineEdit(&sheet);
    indirizzo->setObjectName(QStringLiteral("txtIndirizzoCli"));
    Record rec = makeRecord(Layouts::customer(), F({{"IndirizzoRes", QStringLiteral("Via Roma 1")},
                                                    {"ComuneRes", QStringLiteral("Napoli")}}));
    ListTarget::copy(rec, &sheet, lavoro->copies);
    EXPECT_EQ(indirizzo->text(), QStringLiteral("Via Roma 1 Napoli"));
    rec.setText(QStringLiteral("ComuneRes"), QString());
    ListTarget::copy(rec, &sheet, lavoro->copies);
    EXPECT_EQ(indirizzo->text(), QStringLiteral("Via Roma 1 "));
    EXPECT_EQ(lavoro->copies.size(), 12);
}

TEST_F(TrovaTest, CustomerCardLoadsTheChosenOfTwoEqualLines)
{
    Fields first = fullCustomer(QStringLiteral("Gialli"));
    Fields second = first;
    for (auto &p : second)
        if (p.first == QLatin1String("Estremi"))
            p.second = QStringLiteral("bonifico"); // not in the line: the two lines are equal
    writeArchive(folder, Layouts::customer(),
                 {first, F({{"Cliente", QStringLiteral("Alfa")}}), second});
    Targets targets;
    QWidget *frmClienti = targets.window(QStringLiteral("clienti"));
    for (int row : {1, 2}) {
        TfrmTrovaClienti w(frmClienti);
        FormBinder::setNamedText(&w, QStringLiteral("lblMemory"), QStringLiteral(" clienti "));
        w.show();
        search(&w);
        ASSERT_EQ(w.lines().at(1), w.lines().at(2));
        const int number = w.recordNumberAt(row);
        doubleClickRow(&w, row);
        EXPECT_EQ(FormBinder::namedText(frmClienti, QStringLiteral("lblPosizione")),
                  QString::number(number));
        EXPECT_EQ(FormBinder::namedText(frmClienti, QStringLiteral("txtEstremi")),
                  number == 1 ? QStringLiteral("Estremi") : QStringLiteral("bonifico"));
        EXPECT_EQ(Text::trim(FormBinder::namedText(frmClienti, QStringLiteral("txtCliente"))),
                  QStringLiteral("Gialli"));
        EXPECT_EQ(FormBinder::namedText(frmClienti, QStringLiteral("lblFile01")),
                  QStringLiteral("File01"));
        EXPECT_TRUE(
            frmClienti->findChild<QCheckBox *>(QStringLiteral("chkRicontatta"))->isChecked());
    }
    // The card's Save then overwrites the record it was given.
    auto *salva = frmClienti->findChild<QAbstractButton *>(QStringLiteral("cmdSalva"));
    ASSERT_NE(salva, nullptr);
    FormBinder::setNamedText(frmClienti, QStringLiteral("txtNote"), QStringLiteral("rivista"));
    QTest::mouseClick(salva, Qt::LeftButton);
    RecordFile file(folder.file(QStringLiteral("Clienti.pro")), Layouts::customer());
    Record rec(Layouts::customer());
    ASSERT_TRUE(file.open());
    EXPECT_EQ(file.count(), 3);
    ASSERT_TRUE(file.read(3, rec));
    EXPECT_EQ(rec.text(QStringLiteral("Note")), QStringLiteral("rivista"));
}

TEST_F(TrovaTest, SupplierWordsWriteTheSupplierCardOrTheItemCardOnly)
{
    writeArchive(folder, Layouts::supplier(),
                 {F({{"Ditta", QStringLiteral("Termo Srl")},
                     {"Titolare", QStringLiteral("Neri")},
                     {"Recapito", QStringLiteral("081 1")},
                     {"Ordine", QStringLiteral("via fax")},
                     {"Note", QStringLiteral("n")}})});
    Targets targets;
    Snapshot before = targets.snapshot();
    pick<TfrmTrovaFornitori>(QStringLiteral("magazzino"), targets.window("magazzino"));
    EXPECT_EQ(changes(before, targets.snapshot()),
              (Snapshot{{key("frmMagazzino", "txtFornitore"), QStringLiteral("Termo Srl")},
                        {key("frmMagazzino", "txtRecapiti"), QStringLiteral("081 1")},
                        {key("frmMagazzino", "txtOrdine"), QStringLiteral("via fax")}}));

    before = targets.snapshot();
    pick<TfrmTrovaFornitori>(QStringLiteral("clienti"), targets.window("clienti")); // nothing
    EXPECT_TRUE(changes(before, targets.snapshot()).isEmpty());

    QWidget *frmFornitori = targets.window(QStringLiteral("fornitori"));
    pick<TfrmTrovaFornitori>(QStringLiteral("fornitori"), frmFornitori);
    EXPECT_EQ(FormBinder::namedText(frmFornitori, QStringLiteral("txtDitta")),
              QStringLiteral("Termo Srl"));
    EXPECT_EQ(FormBinder::namedText(frmFornitori, QStringLiteral("txtOrdine")),
              QStringLiteral("via fax"));
    EXPECT_EQ(FormBinder::namedText(frmFornitori, QStringLiteral("lblPosizione")),
              QStringLiteral("1"));
}
