// What only the supplier card does: its record at the archive's offsets, the firm name as
// the only required field, and where its input differs from the customer card.
#include "test_cards_support.h"

#include "contacts/TfrmFornitori.h"

#include <gtest/gtest.h>

using namespace cards;

namespace {

// Each row gives the control, the offset of its field in the record, the text typed and the text
// expected back. A field takes a length byte plus its capacity: txtProvRes at 274 holds two
// letters, so txtComuneRes starts at 274 + 1 + 2 = 277. Typed and expected texts differ only for
// txtProvRes and txtIban, which come back in capitals.
const QList<TypedField> kSupplier = {
    {"txtDitta", 0, "Ricambi Nord S.p.A.", "Ricambi Nord S.p.A."},
    {"txtTitolare", 51, "Niccolò Bianchi", "Niccolò Bianchi"},
    {"txtRecapito", 172, "magazzino", "magazzino"},
    {"txtIndirizzoRes", 223, "Via Emilia 10", "Via Emilia 10"},
    {"txtProvRes", 274, "bo", "BO"},
    {"txtComuneRes", 277, "Bologna", "Bologna"},
    {"txtCapRes", 328, "40100", "40100"},
    {"txtPagamento", 334, "RiBa 60 gg", "RiBa 60 gg"},
    {"txtTelCasa", 585, "051 1", "051 1"},
    {"txtTelUff", 616, "051 2", "051 2"},
    {"txtTelCel", 647, "347 3", "347 3"},
    {"txtFax", 678, "051 4", "051 4"},
    {"txtEmail", 709, "ordini@ricambi.it", "ordini@ricambi.it"},
    {"txtCodFisc", 760, "01234567890", "01234567890"},
    {"txtCarta", 777, "5500000000000004", "5500000000000004"},
    {"txtScadeCarta", 808, "01/2030", "01/2030"},
    {"txtPartitaIva", 839, "01234567890", "01234567890"},
    {"txtIban", 851, "it60x0542811101000000123456", "IT60X0542811101000000123456"},
    {"txtArticoli", 879, "valvole, pompe", "valvole, pompe"},
    {"txtOfferte", 1130, "sconto 10% sopra 500 €", "sconto 10% sopra 500 €"},
    {"txtOrdine", 1381, "via e-mail", "via e-mail"},
    {"txtQuestioni", 1632, "reso in sospeso", "reso in sospeso"},
    {"txtNote", 1883, "chiuso ad agosto", "chiuso ad agosto"},
};

class Fornitori : public ::testing::Test
{
protected:
    void SetUp() override { showActive(&card); }
    QByteArray archive() const { return folder.read("Fornitori.pro"); }

    // Members are built in this order and destroyed in reverse, so the folder exists before the
    // card and outlasts it.
    TestFolder folder;
    FakeMessages messages;
    Recorder recorder;
    TfrmFornitori card;
};

TEST_F(Fornitori, OnlyTheFirmNameIsNeededToSave)
{
    clearAndType(&card, "txtDitta", "Ricambi Nord");
    click(&card, "cmdSalva");
    EXPECT_EQ(messages.texts(), QStringList{CardWindow::kInserted});
    EXPECT_EQ(archive().size(), 3643);
    EXPECT_EQ(position(&card), "1");
}

TEST_F(Fornitori, ASupplierTypedInIsStoredAtItsOffsetsAndShownAgain)
{
    typeAll(&card, kSupplier);
    card.setFieldText("lblDesc03", "listino 2027");
    click(&card, "cmdSalva");
    const QByteArray file = archive();
    ASSERT_EQ(file.size(), 3643);
    expectStored(file, kSupplier);
    // Nothing was entered for the field at 2134, yet it is stored as "No" behind its length byte
    // 2.
    EXPECT_EQ(file.mid(2134, 3), QByteArray("\x02No", 3));
    EXPECT_EQ(file.mid(3392, 13), shortString("listino 2027"));

    // cmdNuovo comes first so that the texts checked next are those cmdUltimo loads from the
    // archive, not what was left from typing.
    click(&card, "cmdNuovo");
    click(&card, "cmdUltimo");
    expectShown(&card, kSupplier);
    EXPECT_EQ(text(&card, "lblDesc03"), "listino 2027");
}

TEST_F(Fornitori, PostcodeIsTakenAsTypedAndNewDropsTheChosenProvince)
{
    clearAndType(&card, "txtCapRes", "ab 1");
    EXPECT_EQ(text(&card, "txtCapRes"), "ab 1");

    auto *prov = find<QComboBox>(&card, "txtProvRes");
    prov->setCurrentIndex(prov->findText("TO"));
    click(&card, "cmdNuovo");
    // Index and text are checked separately, because a combo box that can be edited may keep a
    // text while no entry is current.
    EXPECT_EQ(prov->currentIndex(), -1);
    EXPECT_EQ(prov->currentText(), "");
    EXPECT_EQ(card.findChild<QWidget *>("txtPreavviso"), nullptr);
}

TEST_F(Fornitori, CaptionsAndTitle)
{
    EXPECT_EQ(card.windowTitle(), " Rudadava Quorvana 3.0 - Anagrafica Fornitori");
    EXPECT_EQ(text(&card, "lblDitta"), "Denominazione Ditta:");
    EXPECT_EQ(text(&card, "lblComuneRes"), "Città:");
    // This second card is never shown, so its message must already be set by construction.
    TfrmFornitori fresh;
    EXPECT_EQ(text(&fresh, "panInfo"), "Pronto per archiviare una nuova scheda...");
    // The limit follows the record: the owner's field starts at 51 and the next at 172, which
    // leaves 1 + 120 bytes.
    EXPECT_EQ(find<QLineEdit>(&card, "txtTitolare")->maxLength(), 120);
}

} // namespace
