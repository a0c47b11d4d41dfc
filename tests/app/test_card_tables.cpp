// Every card's table at work, and the document editors' header table: the required fields Save
// asks for, in the order the user has always seen their warnings, and the Enter ring the table
// describes.
#include "../contacts/test_cards_support.h"

#include "common/kit/CardInput.h"
#include "contacts/TfrmClienti.h"
#include "contacts/TfrmFornitori.h"
#include "contracts/TfrmContratto.h"
#include "documents/editor/TfrmDDT.h"
#include "documents/editor/TfrmFatture.h"
#include "documents/editor/TfrmPreventivi.h"
#include "schedule/TfrmScadenzario.h"
#include "warehouse/TfrmMagazzino.h"
#include "worksheets/TfrmLavoro.h"

#include <QComboBox>
#include <QFile>
#include <functional>
#include <gtest/gtest.h>

using namespace cards;

namespace {

struct Required {
    const char *control;
    QString value; // a value that lets Save go on
    QString warning;
};

struct CardCase {
    const char *label;
    std::function<std::unique_ptr<CardWindow>(const TestFolder &)> open;
    QList<Required> required; // in the order Save asks for them
};

const QString kNeed = QStringLiteral("Attenzione: per salvare la scheda è necessario indicare ");

std::unique_ptr<CardWindow> shown(CardWindow *card)
{
    std::unique_ptr<CardWindow> w(card);
    showActive(w.get());
    return w;
}

const CardCase kCustomer{
    "Clienti",
    [](const TestFolder &) { return shown(new TfrmClienti); },
    {{"txtCliente", "Rossi Mario", kNeed + "il nome del Cliente."},
     {"txtDataScade", "15/03/2027", kNeed + "la data di scadenza della manutenzione."},
     {"txtPreavviso", "30", kNeed + "i giorni di preavviso."}},
};

const CardCase kSupplier{
    "Fornitori",
    [](const TestFolder &) { return shown(new TfrmFornitori); },
    {{"txtDitta", "Ricambi Srl", kNeed + "la denominazione della Ditta fornitrice."}},
};

const CardCase kItem{
    "Magazzino",
    [](const TestFolder &) { return shown(new TfrmMagazzino); },
    {{"txtCodice", "A-100", kNeed + "il codice articolo."}},
};

const CardCase kWorkSheet{
    "Lavoro",
    [](const TestFolder &folder) {
        auto *sheet = new TfrmLavoro;
        sheet->openYear({folder.file(QStringLiteral("2026.lav")), QStringLiteral("2026")});
        return shown(sheet);
    },
    {{"txtMarca", "Ariston Genus", kNeed + "la marca e il modello di impianto."},
     {"txtCliente", "Rossi Mario", kNeed + "il nome o la ragione sociale del Cliente."},
     {"txtNumScheda", "7", kNeed + "il numero della Scheda di Lavoro."},
     {"txtData", "15/03/2026", kNeed + "la data della Scheda di Lavoro."}},
};

const CardCase kSchedule{
    "Scadenzario",
    [](const TestFolder &) {
        auto w = shown(new TfrmScadenzario);
        clearAndType(w.get(), QStringLiteral("txtAnno"), QStringLiteral("2026"));
        click(w.get(), QStringLiteral("btnApri"));
        return w;
    },
    {{"txtGiorno", "05", kNeed + "il giorno della scadenza."},
     {"txtMese", "Marzo", kNeed + "il mese della scadenza."},
     {"txtOreApp", "09", kNeed + "l'ora dell'appuntamento."},
     {"txtMinutiApp", "30", kNeed + "i minuti dell'ora dell'appuntamento."},
     {"txtAvviso", "3", kNeed + "i giorni di preavviso."},
     {"txtPagatore", "Rossi Mario", kNeed + "il nome del Pagatore."},
     {"txtBeneficiario", "Enel Energia", kNeed + "il nome del Beneficiario."},
     {"txtDettagli", "Bolletta", kNeed + "la causale della scadenza."}},
};

const CardCase kContract{
    "Contratto",
    [](const TestFolder &) { return shown(new TfrmContratto); },
    {{"txtDitta", "Caldaie Srl", kNeed + "la denominazione della Ditta manutentrice."},
     {"txtCliente", "Rossi Mario", kNeed + "il nome o la ragione sociale dell'Utente."},
     {"txtNumContratto", "12", kNeed + "il numero progressivo del contratto."},
     {"txtData", "15/03/2026", kNeed + "la data di stipula del contratto."}},
};

// A list-only combo box picks the item; anything else is typed into.
void put(QWidget *card, const QString &name, const QString &value)
{
    auto *combo = card->findChild<QComboBox *>(name);
    if (combo && !combo->isEditable()) {
        combo->setCurrentIndex(combo->findText(value));
        ASSERT_EQ(combo->currentText(), value) << qPrintable(name);
        return;
    }
    clearAndType(card, name, value);
}

QByteArray fileBytes(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

void fillAll(QWidget *window, const QList<Required> &fields)
{
    for (const Required &r : fields)
        put(window, r.control, r.value);
}

// What the card and editor fixtures share: a window with required fields over an archive.
template <typename Case> class RequiredFields : public ::testing::TestWithParam<const Case *>
{
protected:
    virtual QWidget *window() const = 0;
    virtual QString archivePath() const = 0;

    const QList<Required> &required() const { return this->GetParam()->required; }
    QByteArray archive() const { return fileBytes(archivePath()); }
    void fillRequired() { fillAll(window(), required()); }
    // Save stops on the field's warning, with the focus on it, and the archive is as it was.
    void expectStopsAt(const Required &r, const QByteArray &before)
    {
        messages.clear();
        click(window(), QStringLiteral("cmdSalva"));
        EXPECT_EQ(messages.texts(), QStringList{r.warning}) << r.control;
        EXPECT_EQ(messages.lastKind(), MsgKind::Warning) << r.control;
        EXPECT_EQ(focusName(), r.control);
        EXPECT_EQ(archive(), before) << r.control;
    }
    // Save writes one record more than `before` holds.
    void expectSaveWrites(const QByteArray &before, int recordSize)
    {
        messages.clear();
        click(window(), QStringLiteral("cmdSalva"));
        ASSERT_EQ(messages.count(), 1);
        EXPECT_EQ(messages.lastKind(), MsgKind::Information) << qPrintable(messages.lastText());
        EXPECT_EQ(archive().size(), before.size() + recordSize);
    }
    // Enter in `from` moves the focus to `to`.
    void expectEnterGoes(const QString &from, const QString &to)
    {
        find(window(), from)->setFocus();
        ASSERT_EQ(focusName(), from);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        EXPECT_EQ(focusName(), to) << "Enter from " << qPrintable(from);
    }

    TestFolder folder;
    FakeMessages messages;
};

class CardTables : public RequiredFields<CardCase>
{
protected:
    void SetUp() override { card = GetParam()->open(folder); }
    QWidget *window() const override { return card.get(); }
    QString archivePath() const override { return card->archivePath(); }

    std::unique_ptr<CardWindow> card;
};

// Each required field emptied on its own stops Save on its warning; with all of them filled the
// record is written.
TEST_P(CardTables, EachRequiredFieldEmptiedStopsSaveOnIt)
{
    const QByteArray before = archive();
    for (const Required &r : required()) {
        fillRequired();
        put(card.get(), r.control, QString());
        expectStopsAt(r, before);
    }
    fillRequired();
    expectSaveWrites(before, card->layout().size());
}

// With every required field empty, Save asks for them one after the other in the card's order.
TEST_P(CardTables, SaveAsksForTheRequiredFieldsInTheCardsOrder)
{
    const QByteArray before = archive();
    for (const Required &r : required())
        put(card.get(), r.control, QString());
    for (const Required &r : required()) {
        expectStopsAt(r, before);
        put(card.get(), r.control, r.value);
    }
}

// Enter in every edit of the table goes where the table says (the field's jump, or the next
// edit of the table, the last going round).
TEST_P(CardTables, EnterFromEachEditLandsWhereTheTableSays)
{
    QStringList edits;
    QHash<QString, QString> jumps;
    for (const CardField &f : card->cardTable().fields) {
        auto *w = card->findChild<QWidget *>(QString::fromUtf8(f.control));
        ASSERT_NE(w, nullptr) << f.control;
        if (!qobject_cast<QLineEdit *>(w) && !qobject_cast<QComboBox *>(w))
            continue;
        edits << QString::fromUtf8(f.control);
        if (f.enterTo)
            jumps.insert(edits.last(), QString::fromUtf8(f.enterTo));
    }
    ASSERT_FALSE(edits.isEmpty());
    auto next = [&](qsizetype i) {
        return jumps.value(edits.at(i), edits.at((i + 1) % edits.size()));
    };
    for (qsizetype i = 0; i < edits.size(); ++i) {
        EXPECT_TRUE(edits.contains(next(i)))
            << "Enter leaves the edits from " << qPrintable(edits.at(i));
        expectEnterGoes(edits.at(i), next(i));
    }
}

INSTANTIATE_TEST_SUITE_P(EveryCard, CardTables,
                         ::testing::Values(&kCustomer, &kSupplier, &kItem, &kWorkSheet, &kSchedule,
                                           &kContract),
                         [](const auto &info) { return std::string(info.param->label); });

// The document editors build their header from a table of the same rows: customer, number and
// date are asked for in that order, and Enter goes round the header as the table says.
struct EditorCase {
    const char *label;
    std::function<DocumentEditor *()> make;
    QList<Required> required;
};

const EditorCase kInvoice{
    "Fatture",
    [] { return new TfrmFatture; },
    {{"txtCliente", "Rossi Mario", kNeed + "il nome o la ragione sociale del cliente."},
     {"txtNumFatt", "7", kNeed + "il numero della fattura."},
     {"txtData", "15/03/2026", kNeed + "la data della fattura."}},
};

const EditorCase kQuote{
    "Preventivi",
    [] { return new TfrmPreventivi; },
    {{"txtCliente", "Rossi Mario", kNeed + "il nome o la ragione sociale del cliente."},
     {"txtNumFatt", "7", kNeed + "il numero del preventivo."},
     {"txtData", "15/03/2026", kNeed + "la data del preventivo."}},
};

const EditorCase kTransport{
    "DDT",
    [] { return new TfrmDDT; },
    {{"txtCliente", "Rossi Mario", kNeed + "il nome o la ragione sociale del cliente."},
     {"txtNumFatt", "7", kNeed + "il numero del Documento di Trasporto."},
     {"txtData", "15/03/2026", kNeed + "la data del Documento di Trasporto."}},
};

class EditorHeaderTables : public RequiredFields<EditorCase>
{
protected:
    void SetUp() override
    {
        editor.reset(GetParam()->make());
        editor->openYear({folder.file(QStringLiteral("2026.doc")), QStringLiteral("2026")});
        showActive(editor.get());
    }
    QWidget *window() const override { return editor.get(); }
    QString archivePath() const override { return editor->archivePath(); }

    std::unique_ptr<DocumentEditor> editor;
};

// Each required field emptied on its own stops Save on its warning, and with every one empty
// they are asked for one after the other; with all filled the document is written.
TEST_P(EditorHeaderTables, SaveAsksForEachRequiredFieldThenWrites)
{
    const QByteArray before = archive();
    for (const Required &r : required()) {
        fillRequired();
        put(editor.get(), r.control, QString());
        expectStopsAt(r, before);
    }
    for (const Required &r : required())
        put(editor.get(), r.control, QString());
    for (const Required &r : required()) {
        expectStopsAt(r, before);
        put(editor.get(), r.control, r.value);
    }
    expectSaveWrites(before, editor->variant().layout->size());
}

// Enter in every header field goes to the next field of the table, the note going round to the
// issuer's name.
TEST_P(EditorHeaderTables, EnterFromEachHeaderFieldLandsWhereTheTableSays)
{
    QStringList edits;
    for (const CardField &f : editor->headerTable())
        edits << QString::fromUtf8(f.control);
    ASSERT_EQ(edits.first(), QStringLiteral("txtDitta"));
    ASSERT_EQ(edits.last(), QStringLiteral("txtNote"));
    for (qsizetype i = 0; i < edits.size(); ++i)
        expectEnterGoes(edits.at(i), edits.at((i + 1) % edits.size()));
}

INSTANTIATE_TEST_SUITE_P(EveryEditor, EditorHeaderTables,
                         ::testing::Values(&kInvoice, &kQuote, &kTransport),
                         [](const auto &info) { return std::string(info.param->label); });

} // namespace
