// Every card's table at work, and the document editors' header table: the required fields Save
// asks for, in the order the user has always seen their warnings, the Enter ring the table
// describes, and the numeric edits whose mistyped texts every command that uses them refuses.
#include "../common/test_report_tools.h"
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

#include <QClipboard>
#include <QComboBox>
#include <QDir>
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

// A text in a numeric edit that is not a number (typed, pasted or dropped) stays as typed when
// the edit is left, and every command that uses it (Save, Nuovo answered with Sì, the prints, the
// card's computations) refuses it: the warning, the focus on the edit, no file written, nothing
// printed or shown, no other number changed.
const QStringList kMistyped{QStringLiteral("1,,2"), QStringLiteral("1,2,3"), QStringLiteral(",,")};

// How a text reaches a numeric edit.
enum class Way { Typed, Pasted, Dropped };
const struct {
    Way way;
    const char *name;
} kWays[] = {{Way::Typed, "typed"}, {Way::Pasted, "pasted"}, {Way::Dropped, "dropped"}};

struct NumberField {
    const char *control;
    // Typed through the keys, an amount written with two decimals; false for an edit that takes
    // digits only, whose text comes from a record as the archive holds it.
    bool typed = true;
    bool computed = false; // Save works it out again from other fields
};

struct NumberCommand {
    const char *name;
    QStringList uses = {}; // the numeric edits it reads; empty: every one
};

struct NumberCase {
    const CardCase *card;
    const char *elsewhere;     // a text edit the focus leaves to
    QList<NumberField> fields; // in the card's order
    QList<NumberCommand> commands;
    // Edits that take digits only and hold no number a command computes with (days of notice,
    // a VAT or card number): they take a paste by the same rule.
    QStringList digitsOnly = {};
};

const NumberCase kCustomerNumbers{
    &kCustomer, "txtCliente", {}, {}, {"txtPreavviso", "txtPartitaIva", "txtCarta"}};

const NumberCase kItemNumbers{
    &kItem,
    "txtNote",
    {{"txtGiacenza", false},
     {"txtSottoscorta", false},
     {"txtCosto"},
     {"txtValore", true, true},
     {"txtPrezzo"},
     {"txtPercIva", false},
     {"txtPrezzo_con_Iva", true, true}},
    {{"cmdSalva"},
     {"cmdNuovo"},
     {"cmdStampa"},
     {"cmdPDF"},
     {"btnCalcola", {"txtPrezzo", "txtPercIva"}},
     {"btnScorpora", {"txtPercIva", "txtPrezzo_con_Iva"}},
     {"btnValore", {"txtGiacenza", "txtCosto"}},
     {"btnAggiungi", {"txtGiacenza"}},
     {"btnSottrai", {"txtGiacenza"}}},
};

const NumberCase kWorkSheetNumbers{
    &kWorkSheet,
    "txtAnnotazioni",
    {{"txtTotFattura"}},
    {{"cmdSalva"}, {"cmdNuovo"}, {"cmdStampa"}, {"cmdAnteprima"}, {"cmdPDF"}},
};

const NumberCase kScheduleNumbers{
    &kSchedule,
    "txtNote",
    {{"txtCosto"}},
    {{"cmdSalva"}, {"cmdNuovo"}, {"cmdStampa"}, {"cmdImporta"}},
};

const NumberCase kContractNumbers{
    &kContract,
    "txtPagamento",
    {{"txtTotale"}, {"txtImpCanone"}},
    {{"cmdSalva"}, {"cmdNuovo"}, {"cmdStampa"}, {"cmdAnteprima"}},
    {"txtPartitaIvaCli", "txtPartitaIva"},
};

class CardNumbers : public ::testing::TestWithParam<const NumberCase *>
{
protected:
    void SetUp() override
    {
        card = GetParam()->card->open(folder);
        fillAll(card.get(), GetParam()->card->required);
    }
    // Whether the edit can hold the text at all (the rate holds two characters).
    bool holds(const NumberField &f, const QString &text) const
    {
        return text.size() <= find<QLineEdit>(card.get(), f.control)->maxLength();
    }
    // Puts the text in the edit as the user would, then leaves the edit; a dropped text
    // reaches an edit that never has the focus. An edit that takes digits only gets a text
    // that is not a number from a record alone, whatever the way.
    void enter(const NumberField &f, const QString &text, Way way = Way::Typed)
    {
        auto *edit = find<QLineEdit>(card.get(), f.control);
        QWidget *elsewhere = find(card.get(), GetParam()->elsewhere);
        if (!f.typed) {
            edit->setFocus();
            card->setFieldText(f.control, text);
        } else if (way == Way::Typed) {
            edit->setFocus();
            clearAndType(card.get(), f.control, text);
        } else if (way == Way::Pasted) {
            // The edit's paste(); the paste tables below go through the keys and the menu.
            edit->setFocus();
            edit->selectAll();
            QApplication::clipboard()->setText(text);
            edit->paste();
        } else {
            elsewhere->setFocus();
            card->setFieldText(f.control, QString());
            dropText(edit, text);
            ASSERT_NE(QApplication::focusWidget(), edit);
            ASSERT_EQ(edit->text(), text);
            return;
        }
        elsewhere->setFocus();
    }
    // Every file of the program folder, with its bytes.
    QHash<QString, QByteArray> files() const
    {
        QHash<QString, QByteArray> out;
        const QDir dir(folder.path());
        for (const QString &name : dir.entryList(QDir::Files | QDir::Hidden))
            out.insert(name, fileBytes(dir.filePath(name)));
        return out;
    }
    QStringList numbers() const
    {
        QStringList out;
        for (const NumberField &f : GetParam()->fields)
            out << text(card.get(), f.control);
        return out;
    }
    // Every edit of the card that takes digits (and a comma).
    QStringList numericEdits() const
    {
        QStringList out;
        for (const NumberField &f : GetParam()->fields)
            out << QString::fromLatin1(f.control);
        return out + GetParam()->digitsOnly;
    }
    // The edit shows `shown`, has the focus and its cursor at the end.
    QLineEdit *showing(const QString &control, const QString &shown)
    {
        auto *edit = find<QLineEdit>(card.get(), control);
        card->setFieldText(control, shown);
        edit->setFocus();
        edit->end(false);
        return edit;
    }
    // The command refuses the number of `f` with `warning` and the focus on it: no file
    // written, nothing printed, shown or opened, no number changed.
    void expectRefused(const NumberField &f, const char *command, const QString &warning)
    {
        const auto before = files();
        const QStringList shown = numbers();
        messages.clear();
        recorder.dialogs.clear();
        recorder.urls.clear();
        output.printed.clear();
        output.previewed.clear();
        click(card.get(), command);
        EXPECT_EQ(messages.texts(), QStringList{warning});
        EXPECT_EQ(messages.lastKind(), MsgKind::Warning);
        EXPECT_EQ(focusName(), f.control);
        EXPECT_EQ(numbers(), shown);
        EXPECT_EQ(files(), before);
        EXPECT_TRUE(recorder.dialogs.isEmpty());
        EXPECT_TRUE(output.printed.isEmpty());
        EXPECT_TRUE(output.previewed.isEmpty());
        EXPECT_TRUE(recorder.urls.isEmpty());
    }

    TestFolder folder;
    FakeMessages messages;
    Recorder recorder;      // the print, preview and PDF windows, and the stock dialog
    RecordingOutput output; // the printer and the preview
    std::unique_ptr<CardWindow> card;
};

TEST_P(CardNumbers, AMistypedNumberStaysAsTypedAndEveryCommandThatUsesItRefusesIt)
{
    messages.leaveAnswer = MsgAnswer::Yes; // Nuovo: save the changed card first
    for (const NumberField &f : GetParam()->fields)
        for (const QString &mistyped : kMistyped)
            for (const NumberCommand &c : GetParam()->commands)
                for (const auto &w : kWays) {
                    if ((!c.uses.isEmpty() && !c.uses.contains(QString::fromLatin1(f.control))) ||
                        !holds(f, mistyped) || (!f.typed && w.way != Way::Typed))
                        continue;
                    SCOPED_TRACE(std::string(f.control) + " " + mistyped.toStdString() + " " +
                                 c.name + " " + w.name);
                    const QString old = text(card.get(), f.control);
                    enter(f, mistyped, w.way);
                    EXPECT_EQ(text(card.get(), f.control), mistyped); // left as typed
                    expectRefused(f, c.name, CardInput::kInvalidNumber);
                    card->setFieldText(f.control, old);
                }
}

// Numbers are normalised when left, and Save stores them so. A number dropped on an edit that
// never had the focus has not been left: Save brings it to the same form before it stores it.
TEST_P(CardNumbers, ANumberIsNormalisedWhenLeftAndSavedSo)
{
    const struct {
        const char *typed, *stored;
    } cases[] = {{"2,50", "2,50"}, {"12,5", "12,50"}, {"1,2", "1,20"}, {"", "0,00"}};
    for (const NumberField &f : GetParam()->fields) {
        if (!f.typed || f.computed)
            continue;
        QString field;
        for (const FieldDef &def : card->layout().fields())
            if (def.control == QLatin1String(f.control))
                field = def.name;
        ASSERT_FALSE(field.isEmpty()) << f.control;
        for (const auto &c : cases)
            for (const auto &w : kWays) {
                if (w.way != Way::Typed && !*c.typed)
                    continue; // nothing to paste or drop
                SCOPED_TRACE(std::string(f.control) + " " + c.typed + " " + w.name);
                enter(f, QLatin1String(c.typed), w.way);
                if (w.way != Way::Dropped)
                    EXPECT_EQ(text(card.get(), f.control), QLatin1String(c.stored));
                messages.clear();
                click(card.get(), QStringLiteral("cmdSalva"));
                EXPECT_EQ(messages.lastKind(), MsgKind::Information)
                    << qPrintable(messages.lastText());
                EXPECT_EQ(text(card.get(), f.control), QLatin1String(c.stored));
                EXPECT_EQ(fieldBytes(fileBytes(card->archivePath()), card->layout(),
                                     position(card.get()).toInt(), field),
                          shortString(QLatin1String(c.stored)));
            }
    }
}

// With a mistyped text in every numeric edit, Save names them one after the other in the
// card's order.
TEST_P(CardNumbers, SaveNamesTheMistypedNumbersInTheCardsOrder)
{
    const QString mistyped = QStringLiteral(",,"); // fits every numeric edit
    for (const NumberField &f : GetParam()->fields)
        enter(f, mistyped);
    const auto before = files();
    for (const NumberField &f : GetParam()->fields) {
        messages.clear();
        click(card.get(), QStringLiteral("cmdSalva"));
        EXPECT_EQ(messages.texts(), QStringList{CardInput::kInvalidNumber}) << f.control;
        EXPECT_EQ(focusName(), f.control);
        EXPECT_EQ(files(), before) << f.control;
        enter(f, QStringLiteral("1"));
    }
    messages.clear();
    click(card.get(), QStringLiteral("cmdSalva"));
    EXPECT_EQ(messages.lastKind(), MsgKind::Information) << qPrintable(messages.lastText());
}

// A paste or a drop that would make an edit's text longer than the edit holds is not taken, as
// one with a letter is not: the edit keeps what it showed, never a cut number. Only what the
// edit can hold goes in, whole, in place of the selection it replaces.
TEST_P(CardNumbers, APasteThatDoesNotFitTheEditLeavesItAsItWas)
{
    for (const QString &control : numericEdits())
        for (const PasteWay way : kPasteWays) {
            SCOPED_TRACE(control.toStdString() + " " + pasteWayName(way));
            QLineEdit *edit = showing(control, QStringLiteral("5"));
            const int room = edit->maxLength();
            pasteInto(edit, QString(room, u'1'), way); // one character too many with the "5"
            EXPECT_EQ(edit->text(), QStringLiteral("5"));
            pasteInto(edit, QStringLiteral("7a"), way);
            EXPECT_EQ(edit->text(), QStringLiteral("5"));
            if (way == PasteWay::Drop) {
                // A drop goes in beside the text where it falls, here before it.
                pasteInto(edit, QString(room - 1, u'1'), way);
                EXPECT_EQ(edit->text(), QString(room - 1, u'1') + u'5');
                continue;
            }
            edit->selectAll();
            pasteInto(edit, QString(room + 1, u'2'), way);
            EXPECT_EQ(edit->text(), QStringLiteral("5"));
            edit->selectAll();
            pasteInto(edit, QString(room, u'2'), way);
            EXPECT_EQ(edit->text(), QString(room, u'2'));
        }
}

// A number copied from a spreadsheet cell or a page comes with blanks or a line break around
// it: they go, and the number goes in, however it is pasted or dropped.
TEST_P(CardNumbers, BlanksAndLineBreaksAroundAPastedNumberGo)
{
    const QStringList around{QStringLiteral(" 12 "), QStringLiteral("12\n"),
                             QStringLiteral("12\r\n"), QStringLiteral("\t12"),
                             QStringLiteral("\u00A012\r")};
    for (const QString &control : numericEdits())
        for (const PasteWay way : kPasteWays)
            for (const QString &copied : around) {
                SCOPED_TRACE(control.toStdString() + " " + pasteWayName(way) + " \"" +
                             copied.toStdString() + "\"");
                QLineEdit *edit = showing(control, QString());
                // The program's own paste() meets the edit's length before anything else: a
                // text that, with its blanks, makes the edit's text too long is not taken.
                const auto fits = [&](int shown) {
                    return way != PasteWay::Call || shown + copied.size() <= edit->maxLength();
                };
                if (fits(0)) {
                    pasteInto(edit, copied, way);
                    EXPECT_EQ(edit->text(), QStringLiteral("12"));
                }
                // Before a number, as typed there (where the edit holds three digits).
                if (way != PasteWay::Drop && edit->maxLength() >= 3 && fits(1)) {
                    card->setFieldText(control, QStringLiteral("3"));
                    edit->home(false);
                    pasteInto(edit, copied, way);
                    EXPECT_EQ(edit->text(), QStringLiteral("123"));
                }
            }
}

// A number stored with a blank in it ("1 000", written by hand or by another program) shows as
// stored, whatever record the card showed before: the blanks a paste loses are the user's, never
// those of a record the card loads.
TEST_P(CardNumbers, ARecordsNumberShowsAsStoredWhateverTheCardShowedBefore)
{
    const RecordLayout &layout = card->layout();
    Record before(layout), after(layout);
    QStringList shown;
    for (const QString &control : numericEdits()) {
        for (const FieldDef &def : layout.fields())
            if (def.control == control && def.capacity >= 5) {
                before.setText(def.name, QStringLiteral("1"));
                after.setText(def.name, QStringLiteral("1 000"));
                shown << control;
            }
    }
    ASSERT_FALSE(shown.isEmpty());
    ASSERT_TRUE(writeFile(card->archivePath(), before.bytes() + after.bytes()));
    click(card.get(), QStringLiteral("cmdPrimo"));
    ASSERT_EQ(position(card.get()), QStringLiteral("1"));
    click(card.get(), QStringLiteral("cmdAvanti"));
    ASSERT_EQ(position(card.get()), QStringLiteral("2"));
    for (const QString &control : shown)
        EXPECT_EQ(text(card.get(), control), QStringLiteral("1 000")) << qPrintable(control);
}

// An amount whose normal form does not fit its edit ("999999999999999" is
// "999999999999999,00") stays as typed when the edit is left, never cut to fit. Every command
// that uses it refuses it with the limit of that edit (its length less a comma and two
// decimals) and the focus on it: nothing is written, printed or computed.
TEST_P(CardNumbers, AnAmountWhoseNormalFormDoesNotFitStaysAsTypedAndIsRefused)
{
    messages.leaveAnswer = MsgAnswer::Yes; // Nuovo: save the changed card first
    for (const NumberField &f : GetParam()->fields)
        for (const NumberCommand &c : GetParam()->commands)
            for (const auto &w : kWays) {
                if (!f.typed ||
                    (!c.uses.isEmpty() && !c.uses.contains(QString::fromLatin1(f.control))))
                    continue;
                const int room = find<QLineEdit>(card.get(), f.control)->maxLength();
                const QString full(room, u'9');
                SCOPED_TRACE(std::string(f.control) + " " + c.name + " " + w.name);
                const QString old = text(card.get(), f.control);
                enter(f, full, w.way);
                EXPECT_EQ(text(card.get(), f.control), full); // left as typed
                expectRefused(f, c.name,
                              QStringLiteral("Attenzione: valore troppo grande.\n\r\n\r"
                                             "Il valore può avere al massimo %1 cifre intere.")
                                  .arg(room - 3));
                card->setFieldText(f.control, old);
            }
}

INSTANTIATE_TEST_SUITE_P(EveryCard, CardNumbers,
                         ::testing::Values(&kCustomerNumbers, &kItemNumbers, &kWorkSheetNumbers,
                                           &kScheduleNumbers, &kContractNumbers),
                         [](const auto &info) { return std::string(info.param->card->label); });

} // namespace
