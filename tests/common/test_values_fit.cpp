// A number whose text is longer than its record field is refused, never cut: Save warns with
// the focus on the field and writes nothing, and print, preview and PDF refuse it the same way,
// so the page never shows a figure other than the screen's.
#include "../common/test_list_support.h"
#include "../contacts/test_cards_support.h"

#include "common/core/Layouts.h"
#include "common/core/Numbers.h"
#include "common/core/RecordFile.h"
#include "common/dialogs/CardDialogs.h"
#include "common/seams/DialogRunner.h"
#include "contracts/TfrmContratto.h"
#include "documents/editor/TfrmFatture.h"
#include "schedule/TfrmScadenzario.h"
#include "worksheets/TfrmLavoro.h"

#include <QComboBox>
#include <QDialog>
#include <QLineEdit>
#include <gtest/gtest.h>

using namespace cards;

namespace {

// Every window the print commands would open, by class name.
struct OpenedWindows {
    OpenedWindows()
    {
        DialogRunner::setRunner([this](QDialog *d) {
            names << QString::fromLatin1(d->metaObject()->className());
            return int(QDialog::Rejected);
        });
        CardDialogs::setRunner([this](QDialog &d, const CardDialogs::Texts &) {
            names << QString::fromLatin1(d.metaObject()->className());
        });
    }
    ~OpenedWindows()
    {
        DialogRunner::setRunner(nullptr);
        CardDialogs::setRunner({});
    }
    QStringList names;
};

class InvoiceNumbersFit : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ed.openYear({folder.file("2026.fat"), "2026"});
        ASSERT_TRUE(showActive(&ed));
        click(&ed, "cmdNuovo");
        clearAndType(&ed, "txtCliente", "Rossi Mario");
        msgs.clear();
    }
    void row(int r, const QString &quant, const QString &price)
    {
        const QString n = QString::asprintf("%02d", r);
        clearAndType(&ed, "txtQuant" + n, quant);
        clearAndType(&ed, "txtPrezzo" + n, price);
    }
    // Save and the three print commands each refuse with the warning, which names the limit of
    // the ten characters of amounts and totals, and the focus on `focus`.
    void expectRefused(const QString &focus)
    {
        for (const char *command : {"cmdSalva", "cmdAnteprima", "cmdStampa", "cmdPDF"}) {
            SCOPED_TRACE(command);
            msgs.clear();
            click(&ed, command);
            EXPECT_EQ(msgs.texts(), QStringList{"Attenzione: valore troppo grande.\n\r\n\r"
                                                "Il valore può avere al massimo 7 cifre intere."});
            EXPECT_EQ(msgs.lastKind(), MsgKind::Warning);
            EXPECT_EQ(focusName(), focus);
        }
        EXPECT_EQ(opened.names, QStringList());
        EXPECT_EQ(position(&ed), "");
        EXPECT_EQ(folder.read("2026.fat"), QByteArray());
    }

    TestFolder folder;
    FakeMessages msgs;
    OpenedWindows opened;
    TfrmFatture ed;
};

TEST_F(InvoiceNumbersFit, ARowAmountLongerThanItsFieldIsRefused)
{
    row(1, "3", "41152,2637");
    click(&ed, "cmdCalcola");
    ASSERT_EQ(ed.text("txtImporto01"), "123456,7911"); // eleven characters, the field holds ten
    expectRefused("txtQuant01");
}

TEST_F(InvoiceNumbersFit, ATotalLongerThanItsFieldIsRefused)
{
    row(1, "1", "9037037,56");
    row(2, "1", "9037037,57");
    click(&ed, "cmdCalcola");
    ASSERT_EQ(ed.text("txtImporto02"), "9037037,57");
    ASSERT_EQ(ed.text("txtTotFattura"), "18074075,13");
    expectRefused("txtPercIva");
}

TEST_F(InvoiceNumbersFit, WhatFitsIsStoredWholeAndPrinted)
{
    row(1, "1", "9037037,56");
    click(&ed, "cmdSalva");
    ASSERT_EQ(msgs.texts(), QStringList{ArchiveCursor::kInserted});
    Record rec(Layouts::document());
    RecordFile file(folder.file("2026.fat"), Layouts::document());
    ASSERT_TRUE(file.open() && file.read(1, rec));
    EXPECT_EQ(rec.text("Importo", 1), "9037037,56");
    EXPECT_EQ(rec.text("TotFattura"), "9037037,56");
    click(&ed, "cmdStampa");
    EXPECT_EQ(opened.names, QStringList{"TfrmStampaFat"});
}

// The cards' amounts are edits that hold no more than their field: a full field whose normal
// form (",00" added) would not fit stays as typed, and Save refuses it with the field's limit
// and the focus on it, writing nothing; never an amount stored without its decimals. The
// largest amount that fits is stored whole, as the screen shows it.
struct CardAmount {
    const char *name;
    std::function<CardWindow *()> make;
    const char *archive;
    const char *amount;
    Fields required; // typed before Save, by control
};

const CardAmount kCardAmounts[] = {
    {"Lavoro",
     [] { return new TfrmLavoro; },
     "2026.lav",
     "txtTotFattura",
     {{"txtMarca", "Ariston"}, {"txtCliente", "Verdi"}, {"txtNumScheda", "1"}}},
    {"Contratto",
     [] { return new TfrmContratto; },
     "Contratti.pro",
     "txtImpCanone",
     {{"txtDitta", "Termoservice"}, {"txtCliente", "Rossi"}, {"txtNumContratto", "1"}}},
    {"Scadenzario",
     [] { return new TfrmScadenzario; },
     "2026.sca",
     "txtCosto",
     {{"txtAvviso", "1"},
      {"txtPagatore", "Rossi"},
      {"txtBeneficiario", "Enel"},
      {"txtDettagli", "Bolletta"}}},
};

class CardAmountsFit : public ::testing::TestWithParam<CardAmount>
{
};

TEST_P(CardAmountsFit, AFullAmountIsStoredAsTheScreenShowsIt)
{
    const CardAmount &k = GetParam();
    TestFolder folder;
    FakeMessages msgs;
    std::unique_ptr<CardWindow> card(k.make());
    openYearFile(card.get(), folder.file(k.archive));
    ASSERT_TRUE(showActive(card.get()));
    if (QString(k.name) == "Scadenzario") {
        auto *anno = find<QLineEdit>(card.get(), "txtAnno");
        anno->clear();
        QTest::keyClicks(anno, "2026");
        click(card.get(), "btnApri");
        for (const auto &[combo, item] : {std::pair{"txtGiorno", "05"},
                                          {"txtMese", "Marzo"},
                                          {"txtOreApp", "09"},
                                          {"txtMinutiApp", "30"}}) {
            auto *c = find<QComboBox>(card.get(), combo);
            c->setCurrentIndex(c->findText(item));
        }
    } else {
        click(card.get(), "cmdNuovo");
    }
    for (const auto &[control, value] : k.required)
        clearAndType(card.get(), control, value);
    const int capacity = FormBinder::capacity(card->layout(), k.amount);
    auto *amount = find<QLineEdit>(card.get(), k.amount);
    amount->setFocus();
    amount->clear();
    QTest::keyClicks(amount, QString(capacity + 2, u'9'));
    QTest::keyClick(amount, Qt::Key_Tab);
    EXPECT_EQ(amount->text(), QString(capacity, u'9'));
    msgs.clear();
    click(card.get(), "cmdSalva");
    EXPECT_EQ(msgs.texts(), QStringList{QStringLiteral("Attenzione: valore troppo grande.\n\r\n\r"
                                                       "Il valore può avere al massimo %1 cifre "
                                                       "intere.")
                                            .arg(capacity - 3)});
    EXPECT_EQ(focusName(), k.amount);
    EXPECT_EQ(amount->text(), QString(capacity, u'9'));
    EXPECT_EQ(folder.read(k.archive), QByteArray());
    amount->clear();
    QTest::keyClicks(amount, QString(capacity - 3, u'9'));
    QTest::keyClick(amount, Qt::Key_Tab);
    EXPECT_EQ(amount->text(), QString(capacity - 3, u'9') + QStringLiteral(",00"));
    msgs.clear();
    click(card.get(), "cmdSalva");
    ASSERT_EQ(msgs.lastKind(), MsgKind::Information);
    Record rec(card->layout());
    RecordFile file(folder.file(k.archive), card->layout());
    ASSERT_TRUE(file.open() && file.read(1, rec));
    EXPECT_EQ(rec.text(QString(k.amount).mid(3)), amount->text());
    EXPECT_EQ(card->currentRecord().text(QString(k.amount).mid(3)), amount->text());
}

INSTANTIATE_TEST_SUITE_P(EveryCardWithAmounts, CardAmountsFit, ::testing::ValuesIn(kCardAmounts),
                         [](const auto &info) { return std::string(info.param.name); });

} // namespace
