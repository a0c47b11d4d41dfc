// Long values as a firm really keeps them (a firm's full name, a sentence as payment terms, a
// product's full name, long notes) loaded into every card: each edit shows its value from the
// first character at 1024x768, the fields that hold a sentence take a whole row there, and at
// 1920x1080 they show the whole sentence.
#include "TestSupport.h"
#include "WindowFit.h"

#include "common/core/Layouts.h"
#include "common/core/Record.h"
#include "common/kit/FormBinder.h"
#include "contacts/TfrmClienti.h"
#include "contacts/TfrmFornitori.h"
#include "contracts/TfrmContratto.h"
#include "schedule/TfrmScadenzario.h"
#include "warehouse/TfrmMagazzino.h"
#include "worksheets/TfrmLavoro.h"

#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <functional>
#include <gtest/gtest.h>
#include <memory>

namespace {

const QString kFirmName =
    QStringLiteral("Termoidraulica Rossi Mario & Figli S.n.c. di Rossi Giuseppe e Luca");
const QString kPaymentTerms = QStringLiteral("Bonifico bancario a 30 giorni data fattura fine mese "
                                             "presso la Banca di Credito Cooperativo di Lucca");
const QString kProduct =
    QStringLiteral("Caldaia murale a condensazione Vaillant ecoTEC plus VMW 246/5-5 e kit fumi 60");
const QString kNotes = QStringLiteral(
    "Cliente dal 2019, preferisce essere contattato al mattino. Canna fumaria condominiale: "
    "chiedere le chiavi del sottotetto al portiere, sig. Bianchi, prima di ogni intervento.");
const QString kFault = QStringLiteral(
    "Perdita d'acqua dalla valvola di sicurezza e pressione che scende sotto 0,5 bar in poche ore");
const QString kWork = QStringLiteral(
    "Controllo tiraggio canna fumaria, analisi di combustione, verifica dispositivi di sicurezza");
const QString kOperation = QStringLiteral(
    "Pulizia annuale del bruciatore e dello scambiatore primario, regolazione della combustione");

// The long value a field holds, by its name; short fields keep their realistic values.
QString longValue(const QString &field)
{
    static const QList<std::pair<const char *, QString>> byName{
        {"Pagamento", kPaymentTerms},
        {"Estremi", kPaymentTerms},
        {"Officina", kPaymentTerms},
        {"Descrizione", kProduct},
        {"Note", kNotes},
        {"Questioni", kNotes},
        {"Caratteristiche", kNotes},
        {"Anomalie", kFault},
        {"Controlli", kWork},
        {"Lavori", kWork},
        {"Raccomandazioni", kWork},
        {"Ricambi", kWork},
        {"Annotazioni", kNotes},
        {"OpInc", kOperation},
        {"OpEsc", kOperation},
        {"Dettagli", kFault},
    };
    for (const auto &[key, value] : byName)
        if (field.contains(QLatin1String(key)))
            return value;
    const QString realistic = WindowFit::realisticValue(field);
    // a name the realistic values do not know holds a name: the firm's full one
    return realistic == WindowFit::realisticValue(QString()) ? kFirmName : realistic;
}

// One record of `layout` with every field at its long value, cut to its capacity.
QByteArray longRecord(const RecordLayout &layout)
{
    Record rec(layout);
    for (int f = 0; f < layout.fieldCount(); ++f) {
        const FieldDef &def = layout.fields().at(f);
        for (int e = 1; e <= def.count; ++e)
            rec.setText(f, longValue(def.name).left(def.capacity), e);
    }
    return rec.bytes();
}

struct Card {
    const char *name;
    // the card shown at a size, its archive holding one long record, not yet loaded
    std::function<CardWindow *(const TestFolder &)> make;
    QStringList wholeRow;  // sentences with a row of their own at 1024x768
    QStringList sentences; // shown whole at 1920x1080
};

void PrintTo(const Card &c, std::ostream *os) { *os << c.name; }

template <class W> std::function<CardWindow *(const TestFolder &)> archived(const RecordLayout &l)
{
    return [&l](const TestFolder &folder) -> CardWindow * {
        folder.write(l.archiveName(), longRecord(l));
        return new W;
    };
}

const QList<Card> &cards()
{
    static const QList<Card> list{
        {"customer",
         archived<TfrmClienti>(Layouts::customer()),
         {"txtEstremi", "txtNote", "txtCaratteristiche"},
         {"txtEstremi", "txtCliente", "txtNote"}},
        {"supplier",
         archived<TfrmFornitori>(Layouts::supplier()),
         {"txtPagamento", "txtNote"},
         {"txtPagamento", "txtDitta", "txtNote"}},
        {"item",
         archived<TfrmMagazzino>(Layouts::warehouse()),
         {"txtDescrizione", "txtNote"},
         {"txtDescrizione", "txtNote"}},
        {"work_sheet",
         [](const TestFolder &folder) -> CardWindow * {
             folder.write(QStringLiteral("2031.lav"), longRecord(Layouts::workSheet()));
             auto *w = new TfrmLavoro;
             w->openYear({folder.file("2031.lav"), QStringLiteral("2031")});
             return w;
         },
         {"txtAnomalie", "txtControlli", "txtLavori", "txtRaccomandazioni"},
         {"txtAnomalie", "txtControlli", "txtLavori", "txtRaccomandazioni", "txtPagamento",
          "txtCliente"}},
        {"contract",
         archived<TfrmContratto>(Layouts::contract()),
         {"txtOpInc01", "txtOpInc02", "txtOpInc03", "txtOpInc04", "txtOpEsc01", "txtOpEsc02",
          "txtOpEsc03", "txtOpEsc04", "txtPagamento"},
         {"txtOpInc01", "txtOpInc04", "txtOpEsc01", "txtOpEsc04", "txtPagamento", "txtCliente",
          "txtTelCli"}},
        {"schedule",
         [](const TestFolder &folder) -> CardWindow * {
             folder.write(QStringLiteral("2031.sca"), longRecord(Layouts::schedule()));
             return new TfrmScadenzario;
         },
         {"txtDescrizione", "txtNote", "txtOfficina"},
         {"txtDescrizione", "txtNote", "txtOfficina"}},
    };
    return list;
}

class LongValues : public ::testing::TestWithParam<Card>
{
protected:
    // The card at `client` with its first record loaded.
    std::unique_ptr<CardWindow> open(QSize client)
    {
        std::unique_ptr<CardWindow> w(GetParam().make(folder));
        WindowFit::showAt(w.get(), client);
        if (auto *year = w->findChild<QLineEdit *>(QStringLiteral("txtAnno"))) {
            year->setText(QStringLiteral("2031")); // the schedule opens its year first
            w->findChild<QPushButton *>(QStringLiteral("btnApri"))->click();
        }
        w->cmdPrimoClick();
        WindowFit::showAt(w.get(), client);
        EXPECT_EQ(msgs.count(), 0) << GetParam().name << ": " << qPrintable(msgs.lastText());
        return w;
    }

    TestFolder folder;
    FakeMessages msgs;
};

TEST_P(LongValues, ShowFromTheirBeginningAtTheSmallScreen)
{
    std::unique_ptr<CardWindow> w = open(WindowFit::kSmallClient);
    WindowFit::shoot(w.get(), QStringLiteral("long_%1_1024").arg(GetParam().name));
    const QStringList faults = WindowFit::notFromStart(w.get());
    EXPECT_TRUE(faults.isEmpty()) << GetParam().name << ":\n  "
                                  << faults.join(QStringLiteral("\n  ")).toStdString();
}

TEST_P(LongValues, SentencesTakeAWholeRowAtTheSmallScreen)
{
    std::unique_ptr<CardWindow> w = open(WindowFit::kSmallClient);
    const QWidget *card = w->findChild<QWidget *>(QStringLiteral("pnlScheda"));
    for (const QString &name : GetParam().wholeRow) {
        const QWidget *field = w->findChild<QWidget *>(name);
        ASSERT_TRUE(field) << qPrintable(name);
        EXPECT_GE(field->width(), card->contentsRect().width() * 9 / 10)
            << GetParam().name << " " << qPrintable(name);
    }
}

TEST_P(LongValues, SentencesShowWholeAtTheLargeScreen)
{
    std::unique_ptr<CardWindow> w = open(WindowFit::kLargeClient);
    WindowFit::shoot(w.get(), QStringLiteral("long_%1_1920").arg(GetParam().name));
    const QStringList faults =
        WindowFit::cutValues(w.get(), GetParam().sentences) + WindowFit::notFromStart(w.get());
    EXPECT_TRUE(faults.isEmpty()) << GetParam().name << ":\n  "
                                  << faults.join(QStringLiteral("\n  ")).toStdString();
}

INSTANTIATE_TEST_SUITE_P(Cards, LongValues, ::testing::ValuesIn(cards()),
                         [](const auto &info) { return std::string(info.param.name); });

// An edit the user leaves shows its value from the beginning again, after its own leave rule
// has run (an amount is rewritten when the focus leaves it).
TEST(LeavingAnEdit, ShowsItsValueFromTheBeginning)
{
    TestFolder folder;
    FakeMessages msgs;
    TfrmMagazzino card;
    WindowFit::showAt(&card, WindowFit::kSmallClient);
    ASSERT_TRUE(showActive(&card));
    for (const auto &[name, typed] : {std::pair{"txtDescrizione", kProduct + kProduct},
                                      std::pair{"txtCosto", QStringLiteral("12345678901,5")}}) {
        auto *edit = card.findChild<QLineEdit *>(QString::fromLatin1(name));
        edit->setFocus();
        edit->clear();
        QTest::keyClicks(edit, typed);
        ASSERT_EQ(edit->cursorPosition(), edit->text().size()) << name;
        QTest::keyClick(edit, Qt::Key_Tab);
        QApplication::processEvents();
        EXPECT_FALSE(edit->hasFocus()) << name;
        EXPECT_EQ(edit->cursorPosition(), 0) << name << " " << qPrintable(edit->text());
    }
}

} // namespace
