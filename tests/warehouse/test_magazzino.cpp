// The item card: an item typed in and saved lands at its offsets, the derived prices and
// value, the save checks in their order, the stock the card did not edit, browsing, and the
// dialogs and links it opens.
#include "../contacts/test_cards_support.h"

#include "common/core/Layouts.h"
#include "common/core/Numbers.h"
#include "common/kit/CardInput.h"
#include "warehouse/TfrmDatiPneumatici.h"
#include "warehouse/TfrmGiacenza.h"
#include "warehouse/TfrmMagazzino.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFocusEvent>
#include <QLineEdit>
#include <gtest/gtest.h>

using namespace cards;

namespace {

const QList<TypedField> kItem = {
    {"txtCodice", 0, "ART-001", "ART-001"},
    {"txtTipologia", 31, "Pneumatici", "Pneumatici"},
    {"txtMarca", 282, "Pirelli", "Pirelli"},
    {"txtModello", 533, "Cinturato P7", "Cinturato P7"},
    {"txtDescrizione", 1035, "gomma estiva", "gomma estiva"},
    {"txtAccessori", 784, "valvola", "valvola"},
    {"txtFornitore", 1286, "Gomme Sud", "Gomme Sud"},
    {"txtRecapiti", 1537, "081 555", "081 555"},
    {"txtData", 1588, "03/2026", "03/2026"},
    {"txtDocumento", 1671, "fattura 12", "fattura 12"},
    {"txtOrdine", 1922, "via e-mail", "via e-mail"},
    {"txtGiacenza", 2459, "007", "7"},
    {"txtSottoscorta", 2475, "2", "2"},
    {"txtCosto", 1639, "2,5", "2,50"},
    {"txtPrezzo", 2173, "19,99", "19,99"},
    {"txtPercIva", 2189, "22", "22"},
    {"txtCollocazione", 2208, "scaffale B", "scaffale B"},
    {"txtNote", 2615, "più copie", "più copie"},
};

class Magazzino : public ::testing::Test
{
protected:
    void SetUp() override { showActive(&card); }
    QByteArray archive() const { return folder.read("Magazzino.pro"); }
    QByteArray field(int record, const char *name) const
    {
        return fieldBytes(archive(), Layouts::warehouse(), record, QString::fromLatin1(name));
    }
    // Writes records of codes "<prefix> n" with the given stock texts.
    void writeItems(const QStringList &stocks)
    {
        QByteArray bytes;
        for (int n = 0; n < stocks.size(); ++n) {
            Record rec(Layouts::warehouse());
            rec.setText(QStringLiteral("Codice"), QStringLiteral("COD %1").arg(n + 1));
            rec.setText(QStringLiteral("Giacenza"), stocks.at(n));
            rec.setText(QStringLiteral("Costo"), QStringLiteral("2,00"));
            rec.setText(QStringLiteral("Cartella"), QStringLiteral("C:/cartella"));
            rec.setText(QStringLiteral("File01"), QStringLiteral("C:/a.pdf"));
            rec.setText(QStringLiteral("Onde"), QStringLiteral("2027"));
            bytes += rec.bytes();
        }
        folder.write(QStringLiteral("Magazzino.pro"), bytes);
    }
    void typeIn(const char *name, const QString &text)
    {
        find(&card, name)->setFocus();
        clearAndType(&card, name, text);
    }

    TestFolder folder;
    FakeMessages messages;
    Recorder recorder;
    TfrmMagazzino card;
};

TEST_F(Magazzino, AnItemTypedInIsStoredAtItsOffsetsWithItsDerivedFields)
{
    typeAll(&card, kItem);
    card.setFieldText("memConsumo", "55");
    card.setFieldText("lblDesc02", "scheda tecnica");
    click(&card, "cmdSalva");
    EXPECT_EQ(messages.texts(), QStringList{CardWindow::kInserted});
    const QByteArray file = archive();
    ASSERT_EQ(file.size(), 4874);
    expectStored(file, kItem);
    EXPECT_EQ(file.mid(1655, 6), shortString("17,50")); // Valore: 2,50 x 7
    EXPECT_EQ(file.mid(2192, 6), shortString("24,39")); // Prezzo_con_Iva
    EXPECT_EQ(file.mid(2491, 3), shortString("55"));
    EXPECT_EQ(file.mid(3870, 15), shortString("scheda tecnica"));
    EXPECT_EQ(position(&card), "1");

    click(&card, "cmdNuovo");
    EXPECT_EQ(text(&card, "txtCosto"), "0,00");
    EXPECT_EQ(text(&card, "memConsumo"), "");
    click(&card, "cmdUltimo");
    expectShown(&card, kItem);
    EXPECT_EQ(text(&card, "txtValore"), "17,50");
    EXPECT_EQ(text(&card, "memConsumo"), "55");
}

TEST_F(Magazzino, OnlyTheCodeIsNeededAndEmptyNumbersAreStoredAsZero)
{
    typeIn("txtCodice", "X");
    for (const char *name : {"txtGiacenza", "txtSottoscorta", "txtPercIva", "txtCosto", "txtPrezzo",
                             "txtValore", "txtPrezzo_con_Iva"})
        card.setFieldText(name, "");
    click(&card, "cmdSalva");
    EXPECT_EQ(field(1, "Giacenza"), shortString("0"));
    EXPECT_EQ(field(1, "Sottoscorta"), shortString("0"));
    EXPECT_EQ(field(1, "PercIva"), shortString("0"));
    for (const char *name : {"Costo", "Valore", "Prezzo", "Prezzo_con_Iva"})
        EXPECT_EQ(field(1, name), shortString("0,00")) << name;
    click(&card, "cmdNuovo");
    typeIn("txtCodice", "Y");
    click(&card, "cmdSalva");
    EXPECT_EQ(position(&card), "2");
    click(&card, "cmdSalva"); // saved once: now it overwrites
    EXPECT_EQ(archive().size(), 2 * 4874);
    EXPECT_EQ(messages.lastText(), CardWindow::kSaved);
}

TEST_F(Magazzino, SaveChecksTheCodeFirstThenEveryNumberAndZeroesNothing)
{
    card.setFieldText("txtCosto", "1,2,3");
    click(&card, "cmdSalva");
    EXPECT_EQ(messages.texts(), QStringList{TfrmMagazzino::kCodeRequired});
    EXPECT_EQ(focusName(), "txtCodice");

    messages.clear();
    card.setFieldText("txtCodice", "A1");
    card.setFieldText("txtPrezzo", "10");
    card.setFieldText("txtPercIva", "22");
    card.setFieldText("txtSottoscorta", "3");
    click(&card, "cmdSalva");
    EXPECT_EQ(messages.texts(), QStringList{CardInput::kInvalidNumber});
    EXPECT_EQ(focusName(), "txtCosto");
    EXPECT_EQ(text(&card, "txtCosto"), "1,2,3");
    EXPECT_EQ(text(&card, "txtPrezzo"), "10");
    EXPECT_EQ(text(&card, "txtPercIva"), "22");
    EXPECT_EQ(text(&card, "txtPrezzo_con_Iva"), "0,00");
    EXPECT_EQ(position(&card), "");
    EXPECT_TRUE(archive().isEmpty());
}

TEST_F(Magazzino, ALoadedNumberThatDoesNotConvertStopsSaveAndStaysAsItWas)
{
    writeItems({"tre"});
    const QByteArray before = archive();
    click(&card, "cmdPrimo");
    card.setFieldText("txtPrezzo_con_Iva", "9 euro");
    click(&card, "cmdSalva");
    EXPECT_EQ(messages.texts(), QStringList{CardInput::kInvalidNumber});
    EXPECT_EQ(focusName(), "txtGiacenza"); // the first of the two in the card's order
    EXPECT_EQ(text(&card, "txtGiacenza"), "tre");
    EXPECT_EQ(text(&card, "txtPrezzo_con_Iva"), "9 euro");
    EXPECT_EQ(text(&card, "txtCosto"), "2,00");
    EXPECT_EQ(archive(), before);
}

struct PriceCase {
    const char *prezzo, *iva, *lordo, *costo, *giacenza;
    const char *prezzoConIva, *valore;
};

TEST_F(Magazzino, SaveDerivesTheGrossPriceAndTheStockValue)
{
    const PriceCase cases[] = {
        {"10", "22", "0", "2,5", "7", "12,20", "17,50"},
        {"19,99", "22", "0", "0", "0", "24,39", "0,00"},
        {"0,005", "0", "99", "0,125", "3", "0,01", "0,38"},
        {"100", "4", "", "1,0001", "10000", "104,00", "10001,00"},
        {"", "", "", "", "", "0,00", "0,00"},
    };
    int n = 0;
    for (const PriceCase &c : cases) {
        ++n;
        click(&card, "cmdNuovo");
        card.setFieldText("txtCodice", QStringLiteral("C%1").arg(n));
        card.setFieldText("txtPrezzo", c.prezzo);
        card.setFieldText("txtPercIva", c.iva);
        card.setFieldText("txtPrezzo_con_Iva", c.lordo);
        card.setFieldText("txtCosto", c.costo);
        typeIn("txtGiacenza", c.giacenza);
        click(&card, "cmdSalva");
        EXPECT_EQ(field(n, "Prezzo_con_Iva"), shortString(c.prezzoConIva)) << n;
        EXPECT_EQ(field(n, "Valore"), shortString(c.valore)) << n;
    }
}

// A price, rate, cost or stock that is not a number is refused with the focus on it, and the
// card stays as it was.
TEST_F(Magazzino, PriceButtonsComputeAndRefuseWhatIsNotANumber)
{
    card.setFieldText("txtPrezzo", "10");
    card.setFieldText("txtPercIva", "22");
    click(&card, "btnCalcola");
    EXPECT_EQ(text(&card, "txtPrezzo_con_Iva"), "12,20");

    card.setFieldText("txtPrezzo", "");
    card.setFieldText("txtPercIva", "07");
    card.setFieldText("txtPrezzo_con_Iva", "12,20");
    click(&card, "btnScorpora");
    EXPECT_EQ(text(&card, "txtPrezzo"), "11,40");
    EXPECT_EQ(text(&card, "txtPercIva"), "7");
    EXPECT_EQ(text(&card, "txtPrezzo_con_Iva"), "12,20");

    card.setFieldText("txtPercIva", "22");
    click(&card, "btnScorpora");
    EXPECT_EQ(text(&card, "txtPrezzo"), "10,00");
    EXPECT_TRUE(messages.texts().isEmpty());

    card.setFieldText("txtPrezzo", "1,,2");
    click(&card, "btnCalcola");
    EXPECT_EQ(messages.texts(), QStringList{CardInput::kInvalidNumber});
    EXPECT_EQ(text(&card, "txtPrezzo"), "1,,2");
    EXPECT_EQ(text(&card, "txtPercIva"), "22");
    EXPECT_EQ(text(&card, "txtPrezzo_con_Iva"), "12,20");
    EXPECT_EQ(focusName(), "txtPrezzo");

    messages.clear();
    card.setFieldText("txtCosto", "2,50");
    card.setFieldText("txtGiacenza", "7");
    click(&card, "btnValore");
    EXPECT_EQ(text(&card, "txtValore"), "17,50");
    card.setFieldText("txtCosto", ",");
    click(&card, "btnValore");
    EXPECT_EQ(messages.texts(), QStringList{CardInput::kInvalidNumber});
    EXPECT_EQ(focusName(), "txtCosto");
    EXPECT_EQ(text(&card, "txtCosto"), ",");
    EXPECT_EQ(text(&card, "txtGiacenza"), "7");
    EXPECT_EQ(text(&card, "txtValore"), "17,50");
}

TEST_F(Magazzino, LeavingANumericEditNormalisesIt)
{
    const struct {
        const char *edit, *typed, *shown;
    } cases[] = {
        {"txtCosto", "1,23456", "1,2346"}, {"txtCosto", "1,2,3", "1,2,3"},
        {"txtPrezzo", "5", "5,00"},        {"txtValore", "", "0,00"},
        {"txtGiacenza", "007", "7"},       {"txtSottoscorta", "0012", "12"},
        {"txtPercIva", "", "0"},
    };
    for (const auto &c : cases) {
        typeIn(c.edit, c.typed);
        find(&card, "txtNote")->setFocus();
        EXPECT_EQ(text(&card, c.edit), c.shown) << c.edit << " " << c.typed;
    }
    typeIn("txtGiacenza", "a1,.-2");
    EXPECT_EQ(text(&card, "txtGiacenza"), "12"); // whole numbers take digits only
    typeIn("txtCosto", "a1,.-5");
    EXPECT_EQ(text(&card, "txtCosto"), "1,5"); // amounts take the comma too
}

TEST_F(Magazzino, AStockTheCardDidNotEditIsStoredAsItWas)
{
    writeItems({"2,5", "4"});
    click(&card, "cmdPrimo");
    find(&card, "txtGiacenza")->setFocus();
    find(&card, "txtNote")->setFocus(); // passing through does not round it
    click(&card, "cmdSalva");
    EXPECT_EQ(field(1, "Giacenza"), shortString("2,5"));
    EXPECT_EQ(field(1, "Valore"), shortString("5,00"));
    EXPECT_EQ(field(1, "Cartella"), shortString("C:/cartella"));

    find(&card, "txtGiacenza")->setFocus();
    append(find(&card, "txtGiacenza"), "5"); // "2,55" typed by the user
    click(&card, "cmdSalva");
    EXPECT_EQ(field(1, "Giacenza"), shortString("3"));
    EXPECT_EQ(field(1, "Valore"), shortString("6,00"));
}

TEST_F(Magazzino, BrowsingMovesThroughTheArchiveAndDuplicateEmptiesTheAttachments)
{
    click(&card, "cmdAvanti");
    EXPECT_EQ(messages.texts(), QStringList{CardWindow::kEmptyArchive});
    EXPECT_EQ(position(&card), "");
    messages.clear();

    writeItems({"1", "2", "3"});
    click(&card, "cmdIndietro");
    EXPECT_EQ(position(&card), "1");
    click(&card, "cmdIndietro");
    EXPECT_EQ(position(&card), "1");
    click(&card, "cmdUltimo");
    EXPECT_EQ(text(&card, "txtCodice"), "COD 3");
    click(&card, "cmdAvanti");
    EXPECT_EQ(position(&card), "3");
    click(&card, "cmdNuovo");
    click(&card, "cmdAvanti");
    EXPECT_EQ(text(&card, "txtCodice"), "COD 1");
    EXPECT_TRUE(messages.texts().isEmpty());

    click(&card, "cmdDuplica");
    EXPECT_EQ(messages.texts(), QStringList{CardWindow::kDuplicateReady});
    EXPECT_EQ(position(&card), "");
    click(&card, "cmdSalva");
    EXPECT_EQ(position(&card), "4");
    EXPECT_EQ(field(4, "Codice"), shortString("COD 1"));
    EXPECT_EQ(field(4, "Onde"), shortString("2027"));
    EXPECT_EQ(field(4, "File01"), shortString(""));
    EXPECT_EQ(field(4, "Cartella"), shortString(""));

    messages.clear();
    click(&card, "cmdNuovo");
    click(&card, "cmdDuplica");
    EXPECT_EQ(messages.texts(), QStringList{CardWindow::kDuplicateRefused});
}

TEST_F(Magazzino, AnArchiveThatCannotBeOpenedIsAWarningAndTheCardKeepsItsNumber)
{
    writeItems({"1"});
    click(&card, "cmdPrimo");
    // The archive is replaced by something that cannot be opened as a file.
    ASSERT_TRUE(QFile::remove(folder.file("Magazzino.pro")));
    ASSERT_TRUE(QDir().mkdir(folder.file("Magazzino.pro")));
    card.setFieldText("txtNote", "x");
    click(&card, "cmdSalva");
    ASSERT_EQ(messages.count(), 1);
    EXPECT_EQ(messages.lastKind(), MsgKind::Warning);
    EXPECT_EQ(messages.lastText(), kArchiveMessage);
    EXPECT_EQ(position(&card), "1");
}

TEST_F(Magazzino, WebSearchNeedsTheMakeAndSendsMakeBlankModel)
{
    click(&card, "cmdWeb");
    EXPECT_EQ(messages.texts(), QStringList{TfrmMagazzino::kMakeRequired});
    EXPECT_EQ(focusName(), "txtMarca");
    EXPECT_TRUE(recorder.urls.isEmpty());

    card.setFieldText("txtMarca", "Pirelli & Co");
    click(&card, "cmdWeb");
    card.setFieldText("txtModello", "P7 #1");
    click(&card, "cmdWeb");
    ASSERT_EQ(recorder.urls.size(), 2);
    EXPECT_EQ(recorder.urls.at(0).host(), "www.google.com");
    EXPECT_EQ(recorder.urls.at(0).path(), "/search");
    EXPECT_EQ(QUrlQuery(recorder.urls.at(0)).queryItemValue("q", QUrl::FullyDecoded),
              "Pirelli & Co ");
    EXPECT_EQ(QUrlQuery(recorder.urls.at(1)).queryItemValue("q", QUrl::FullyDecoded),
              "Pirelli & Co P7 #1");
}

TEST_F(Magazzino, CommandsOpenTheirDialogsWithWhatTheyNeed)
{
    card.setFieldText("lblFile01", " a.pdf ");
    card.setFieldText("memOnde", "2027");
    card.setFieldText("txtGiacenza", "");
    for (const char *name : {"cmdTrova", "impFornitore", "cmdFile", "btnSottrai", "btnPneumatici",
                             "cmdSottoscorta", "cmdEsporta", "cmdGuida"})
        click(&card, name);
    const auto &d = recorder.dialogs;
    ASSERT_EQ(d.size(), 8);
    EXPECT_EQ(d[0].className, "TfrmTrovaMagazzino");
    EXPECT_EQ(d[1].className, "TfrmTrovaFornitori");
    EXPECT_EQ(d[2].value("lblMemory"), "magazzino");
    EXPECT_EQ(d[2].value("txtFile01"), "a.pdf");
    EXPECT_EQ(d[3].className, "TfrmGiacenza");
    EXPECT_EQ(d[3].received, (QStringList{TfrmGiacenza::kSubtract, "0", "0", "0"}));
    EXPECT_EQ(text(&card, "txtGiacenza"), "0");
    EXPECT_EQ(d[4].className, "TfrmDatiPneumatici");
    EXPECT_EQ(d[4].value("txtOnde"), "2027");
    EXPECT_EQ(d[5].className, "TfrmSottoscorta");
    EXPECT_EQ(d[6].className, "TfrmExpMagazzino");
    EXPECT_EQ(d[7].className, "TfrmGuida");
    EXPECT_EQ(d[7].value("lblTitolo"), "Magazzino Prodotti e Servizi.");
    EXPECT_EQ(d[7].value("txtGuida").split("\r\n\r\n").size(), 13);
}

TEST_F(Magazzino, EnterWalksTheTwentyEditsAndAFrameMarksTheFocus)
{
    EXPECT_EQ(card.windowTitle(), " Rudadava Quorvana 3.0 - Magazzino Prodotti e Servizi");
    const QStringList chain = {
        "txtCodice",    "txtTipologia", "txtMarca",          "txtModello",      "txtDescrizione",
        "txtAccessori", "txtFornitore", "txtRecapiti",       "txtData",         "txtDocumento",
        "txtOrdine",    "txtGiacenza",  "txtSottoscorta",    "txtCosto",        "txtValore",
        "txtPrezzo",    "txtPercIva",   "txtPrezzo_con_Iva", "txtCollocazione", "txtNote",
        "txtCodice"};
    EXPECT_EQ(focusName(), "txtCodice");
    EXPECT_TRUE(find(&card, "effCodice")->isVisible());
    for (qsizetype i = 1; i < chain.size(); ++i) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        EXPECT_EQ(focusName(), chain.at(i));
    }
    EXPECT_FALSE(find(&card, "effNote")->isVisible());
    EXPECT_EQ(find<QLineEdit>(&card, "txtPercIva")->maxLength(), 2);
    EXPECT_EQ(find<QLineEdit>(&card, "txtCodice")->maxLength(), 30);

    auto *panInfo = find<QLabel>(&card, "panInfo");
    QEvent enter(QEvent::Enter);
    QApplication::sendEvent(find(&card, "btnValore"), &enter);
    EXPECT_EQ(panInfo->text(), "Calcola il valore totale della merce in magazzino moltiplicando "
                               "il costo per la giacenza.");
    QApplication::sendEvent(find(&card, "cmdWeb"), &enter);
    EXPECT_EQ(panInfo->text(),
              "Cerca sul Web, tramite Google, informazioni relative all'articolo corrente.");
}

TEST_F(Magazzino, ThePlusButtonsDialogAppliedMakesTheStockTheUsersOwn)
{
    writeItems({"2,5"});
    click(&card, "cmdPrimo");
    // The dialog, filled by the card, is answered as the user would.
    CardDialogs::setRunner([](QDialog &d, const CardDialogs::Texts &) {
        FormBinder::setNamedText(&d, "txtAggiunta", "1");
        cards::click(&d, "btnAggiorna");
    });
    click(&card, "btnAggiungi");
    CardDialogs::setRunner({});
    EXPECT_EQ(text(&card, "txtGiacenza"), "3,5");
    click(&card, "cmdSalva");
    EXPECT_EQ(field(1, "Giacenza"), shortString("4"));
    EXPECT_EQ(field(1, "Valore"), shortString("8,00"));
}

// A total that does not fit the card's stock field (fifteen characters) is refused in the dialog
// with that field's limit, by either command: the dialog stays open with the focus on the
// quantity, and the card keeps its stock, never a cut one. A total that fits to the last
// character goes in whole.
TEST_F(Magazzino, AStockDialogTotalLongerThanTheCardsStockIsRefusedInTheDialog)
{
    const QString tooLarge =
        QStringLiteral("Attenzione: valore troppo grande.\n\r\n\rIl valore può avere al massimo "
                       "%1 cifre intere.");
    const struct {
        const char *button, *stock, *quantity, *total; // total null: refused
        int digits; // the limit told: the field's, for the total's sign and decimals
    } cases[] = {
        {"btnSottrai", "0", "999999999999999", nullptr, 14},         // 16 characters with the sign
        {"btnAggiungi", "999999999999999", "1", nullptr, 15},        // 10^15: no text at all
        {"btnSottrai", "0", "99999999999999", "-99999999999999", 0}, // 15 characters
        {"btnAggiungi", "99999999999999", "900000000000000", "999999999999999", 0},
    };
    for (const auto &c : cases)
        for (const char *command : {"btnTotale", "btnAggiorna"}) {
            SCOPED_TRACE(std::string(c.button) + " " + c.stock + " " + c.quantity + " " + command);
            click(&card, "cmdNuovo");
            typeIn("txtCodice", "A-1");
            typeIn("txtGiacenza", QString::fromLatin1(c.stock));
            QStringList shown;
            QString focus, total;
            bool open = false;
            std::optional<QString> applied;
            CardDialogs::setRunner([&](QDialog &d, const CardDialogs::Texts &) {
                showActive(&d);
                auto *quantity = find<QLineEdit>(&d, "txtAggiunta");
                quantity->setFocus();
                quantity->selectAll();
                type(quantity, QString::fromLatin1(c.quantity));
                messages.clear();
                cards::click(&d, command);
                shown = messages.texts();
                focus = focusName();
                total = text(&d, "txtTotale");
                open = d.isVisible();
                applied = static_cast<TfrmGiacenza &>(d).applied();
                if (open && QLatin1String(command) == "btnTotale")
                    cards::click(&d, c.total ? "btnAggiorna" : "btnChiudi");
            });
            click(&card, c.button);
            CardDialogs::setRunner({});
            if (!c.total) {
                EXPECT_EQ(shown, QStringList{tooLarge.arg(c.digits)});
                EXPECT_EQ(focus, "txtAggiunta");
                EXPECT_EQ(total, QString::fromLatin1(c.stock)); // no total shown
                EXPECT_TRUE(open);
                EXPECT_FALSE(applied);
                EXPECT_EQ(text(&card, "txtGiacenza"), QString::fromLatin1(c.stock));
            } else {
                EXPECT_TRUE(shown.isEmpty());
                EXPECT_EQ(total, QString::fromLatin1(c.total));
                EXPECT_EQ(text(&card, "txtGiacenza"), QString::fromLatin1(c.total));
            }
            messages.clear();
            click(&card, "cmdSalva");
            EXPECT_EQ(messages.texts(), QStringList{CardWindow::kInserted});
            EXPECT_EQ(field(1, "Giacenza"), shortString(c.total ? c.total : c.stock));
            folder.write(QStringLiteral("Magazzino.pro"), QByteArray());
        }
}

TEST(GiacenzaDialog, TotalsAddOrSubtractAndApplyWritesTheCard)
{
    TestFolder folder;
    FakeMessages messages;
    TfrmMagazzino card;
    const struct {
        const QString &mode;
        const char *stock, *quantity, *total;
    } cases[] = {
        {TfrmGiacenza::kAdd, "7", "5", "12"},
        {TfrmGiacenza::kSubtract, "3", "5", "-2"},
        {TfrmGiacenza::kAdd, "", "", "0"},
    };
    for (const auto &c : cases) {
        TfrmGiacenza dialog;
        FormBinder::setNamedText(&dialog, "lblAggiunta", c.mode);
        FormBinder::setNamedText(&dialog, "txtGiacenza", c.stock);
        FormBinder::setNamedText(&dialog, "txtAggiunta", c.quantity);
        FormBinder::setNamedText(&dialog, "txtTotale", c.stock);
        click(&dialog, "btnTotale");
        EXPECT_EQ(text(&dialog, "txtTotale"), c.total) << c.stock << c.quantity;
    }
    TfrmGiacenza dialog(&card, TfrmGiacenza::kAdd, "7");
    EXPECT_EQ(text(&dialog, "txtAggiunta"), "0");
    EXPECT_EQ(text(&dialog, "txtTotale"), "7");
    FormBinder::setNamedText(&dialog, "txtAggiunta", "5");
    click(&dialog, "btnChiudi");
    EXPECT_FALSE(dialog.applied());
    click(&dialog, "btnAggiorna");
    EXPECT_EQ(dialog.applied(), std::optional<QString>("12"));

    // The card takes the total as its stock, typed by the user.
    card.setFieldText("txtCosto", "1,00");
    card.setFieldText("txtValore", "7,00");
    card.stockChanged(*dialog.applied());
    EXPECT_EQ(text(&card, "txtGiacenza"), "12");
    EXPECT_EQ(text(&card, "txtValore"), "7,00"); // until Calcola valore or Save
}

// A stock or quantity that is not a number stays as it is when left; Calcola totale and Applica
// refuse it with the focus on it, and nothing is computed or handed to the card.
TEST(GiacenzaDialog, AStockOrQuantityThatIsNoNumberIsRefused)
{
    TestFolder folder;
    FakeMessages messages;
    for (const char *edit : {"txtGiacenza", "txtAggiunta"})
        for (const char *mistyped : {"1,,2", "1,2,3", ",,"})
            for (const char *command : {"btnTotale", "btnAggiorna"}) {
                SCOPED_TRACE(std::string(edit) + " " + mistyped + " " + command);
                messages.clear();
                TfrmGiacenza dialog(nullptr, TfrmGiacenza::kAdd, "7");
                ASSERT_TRUE(showActive(&dialog));
                auto *bad = find<QLineEdit>(&dialog, edit);
                bad->setFocus();
                bad->setText(mistyped); // the edit takes digits only: the text comes from a card
                find(&dialog, "txtGiacenza" == std::string(edit) ? "txtAggiunta" : "txtGiacenza")
                    ->setFocus();
                EXPECT_EQ(bad->text(), mistyped); // left as it was
                click(&dialog, command);
                EXPECT_EQ(messages.texts(), QStringList{CardInput::kInvalidNumber});
                EXPECT_EQ(QApplication::focusWidget(), bad);
                EXPECT_EQ(bad->text(), mistyped);
                EXPECT_EQ(text(&dialog, "txtTotale"), "7");
                EXPECT_FALSE(dialog.applied());
                EXPECT_TRUE(dialog.isVisible());
            }
}

// The stock field holds any length, as it comes; a key that would make it longer than fifteen
// characters empties it first.
TEST(GiacenzaDialog, ALongStockIsEmptiedByTheNextDigit)
{
    TfrmGiacenza dialog;
    auto *edit = find<QLineEdit>(&dialog, "txtGiacenza");
    edit->setText("1234567890123456");
    QTest::keyClick(edit, Qt::Key_Backspace);
    EXPECT_EQ(edit->text(), "123456789012345");
    type(edit, "6");
    type(edit, "9");
    EXPECT_EQ(edit->text(), "9");
}

// The quantity is at most fifteen characters, as the card's stock it changes: a sixteenth digit
// is not typed and a longer paste is not taken, whichever way it comes; fifteen go in whole.
TEST(GiacenzaDialog, TheQuantityTakesNoMoreThanTheStockHolds)
{
    FakeMessages messages;
    TfrmGiacenza dialog(nullptr, TfrmGiacenza::kAdd, "5");
    ASSERT_TRUE(showActive(&dialog));
    auto *quantity = find<QLineEdit>(&dialog, "txtAggiunta");
    quantity->setFocus();
    quantity->clear();
    type(quantity, "1234567890123456");
    EXPECT_EQ(quantity->text(), "123456789012345");
    for (const PasteWay way : kPasteWays) {
        SCOPED_TRACE(pasteWayName(way));
        quantity->setFocus();
        quantity->setText("7");
        quantity->selectAll();
        pasteInto(quantity, "12345678901234567890", way);
        EXPECT_EQ(quantity->text(), "7");
        quantity->clear();
        pasteInto(quantity, "123456789012345", way);
        EXPECT_EQ(quantity->text(), "123456789012345");
    }
}

// Refusals of the computed total put the focus on the quantity, the field the user changes; a
// stock too large to compute with puts it on the stock.
TEST(GiacenzaDialog, ATotalOrStockTooLargeIsRefusedWithTheFocusOnItsField)
{
    FakeMessages messages;
    const struct {
        const char *stock, *quantity, *focus;
    } cases[] = {
        {"999999999999999", "1", "txtAggiunta"},      // 10^15: no text
        {"12345678901234567890", "1", "txtGiacenza"}, // the stock itself
    };
    for (const auto &c : cases)
        for (const char *command : {"btnTotale", "btnAggiorna"}) {
            SCOPED_TRACE(std::string(c.stock) + " " + command);
            TfrmGiacenza dialog(nullptr, TfrmGiacenza::kAdd, "0");
            ASSERT_TRUE(showActive(&dialog));
            find<QLineEdit>(&dialog, "txtGiacenza")->setText(c.stock);
            find<QLineEdit>(&dialog, "txtAggiunta")->setText(c.quantity);
            messages.clear();
            click(&dialog, command);
            EXPECT_EQ(messages.texts(), QStringList{Numbers::kTooLargeMessage});
            EXPECT_EQ(focusName(), c.focus);
            EXPECT_EQ(text(&dialog, "txtTotale"), "0");
            EXPECT_TRUE(dialog.isVisible());
            EXPECT_FALSE(dialog.applied());
        }
}

TEST(DatiPneumatici, ApplyHandsBackTheTrimmedTextsAndCancelDoesNot)
{
    TfrmDatiPneumatici dialog(nullptr, {"40", "", "", "01/2026"});
    EXPECT_EQ(text(&dialog, "txtConsumo"), "40");
    EXPECT_EQ(text(&dialog, "txtOnde"), "01/2026");
    FormBinder::setNamedText(&dialog, "txtConsumo", "55");
    FormBinder::setNamedText(&dialog, "txtOnde", "  12/2027 ");
    click(&dialog, "btnAnnulla");
    EXPECT_FALSE(dialog.applied());
    click(&dialog, "btnApplica");
    EXPECT_EQ(dialog.applied(), (std::optional<TfrmDatiPneumatici::Values>(
                                    TfrmDatiPneumatici::Values{"55", "", "", "12/2027"})));
}

TEST_F(Magazzino, TheFurtherDataDialogAppliedWritesTheCardsLabels)
{
    card.setFieldText("memRumore", "70 dB");
    CardDialogs::setRunner([](QDialog &d, const CardDialogs::Texts &) {
        FormBinder::setNamedText(&d, "txtConsumo", " 55 ");
        cards::click(&d, "btnApplica");
    });
    click(&card, "btnPneumatici");
    CardDialogs::setRunner({});
    EXPECT_EQ(text(&card, "memConsumo"), "55");
    EXPECT_EQ(text(&card, "memRumore"), "70 dB");
    EXPECT_EQ(text(&card, "memOnde"), "");
}

TEST(DatiPneumatici, EnterLeadsThroughTheFourEditsToApply)
{
    TfrmDatiPneumatici dialog;
    showActive(&dialog);
    EXPECT_EQ(focusName(), "txtConsumo");
    for (const char *next : {"txtAderenza", "txtRumore", "txtOnde", "btnApplica"}) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        EXPECT_EQ(focusName(), next);
    }
    EXPECT_EQ(find<QLineEdit>(&dialog, "txtOnde")->maxLength(), 30);
}

} // namespace

// A card that no longer fits (a size limit the append crosses) gets the archive message; the
// program goes on and the earlier cards are intact.
TEST_F(Magazzino, ACardThatNoLongerFitsGetsTheArchiveMessageAndEarlierCardsStay)
{
    writeItems({"1", "2"});
    const QByteArray before = archive();
    typeIn("txtCodice", "NUOVO");
    {
        FileSizeLimit limit(before.size() + 1000);
        click(&card, "cmdSalva");
    }
    EXPECT_EQ(messages.texts(), QStringList{kArchiveMessage});
    EXPECT_EQ(archive(), before);
    EXPECT_EQ(position(&card), "");
    // Room again: the same card goes in.
    messages.clear();
    click(&card, "cmdSalva");
    EXPECT_EQ(messages.texts(), QStringList{CardWindow::kInserted});
    EXPECT_EQ(archive().size(), 3 * 4874);
    EXPECT_EQ(archive().left(before.size()), before);
}

// Values the amount rules cannot write as digits with a decimal comma are refused: nothing
// infinite or in exponent form is stored or shown.
TEST_F(Magazzino, ValuesTooLargeToWriteAreRefusedAndNothingIsStored)
{
    // The edits take digits and a comma only, at most 15 characters: such values come from
    // an archive written elsewhere, or from products of values that each fit.
    const struct {
        const char *field;
        const char *value;
        const char *stock;
    } cases[] = {
        {"txtCosto", "1E308", "1"},
        {"txtCosto", "99999999999999", "99999"}, // each fits, the stock value does not
        {"txtPrezzo", "999999999999999", "1"},   // fits, the price with VAT does not
    };
    for (const auto &c : cases) {
        click(&card, "cmdNuovo");
        messages.clear();
        typeIn("txtCodice", "X");
        card.setFieldText(c.field, QString::fromLatin1(c.value));
        card.setFieldText("txtGiacenza", QString::fromLatin1(c.stock));
        card.setFieldText("txtPercIva", "22");
        click(&card, "cmdSalva");
        EXPECT_EQ(messages.texts(), QStringList{Numbers::kTooLargeMessage}) << c.value;
        EXPECT_EQ(archive(), QByteArray()) << c.value;
        for (const char *name : {"txtValore", "txtPrezzo_con_Iva"})
            EXPECT_FALSE(text(&card, name).contains(u'E') || text(&card, name).contains(u'I'))
                << name;
    }
}

// A value the card works out that is longer than its field of fifteen characters (a stock
// value, a price with VAT) is refused with that field's limit, 12 integer digits, and the focus
// on it, by the computation's button and by Save: never shown or stored cut.
TEST_F(Magazzino, AComputedAmountLongerThanItsFieldIsRefusedWithItsLimit)
{
    const QString tooLarge = QStringLiteral(
        "Attenzione: valore troppo grande.\n\r\n\rIl valore può avere al massimo 12 cifre intere.");
    const struct {
        const char *field, *value, *stock, *button, *result;
    } cases[] = {
        // 9999999999,99 x 1000: sixteen characters
        {"txtCosto", "9999999999,99", "1000", "btnValore", "txtValore"},
        // 999999999999 + 22%: sixteen characters
        {"txtPrezzo", "999999999999", "1", "btnCalcola", "txtPrezzo_con_Iva"},
    };
    for (const auto &c : cases)
        for (const char *command : {c.button, "cmdSalva"}) {
            SCOPED_TRACE(std::string(c.field) + " " + command);
            click(&card, "cmdNuovo");
            typeIn("txtCodice", "X");
            typeIn(c.field, QString::fromLatin1(c.value));
            typeIn("txtGiacenza", QString::fromLatin1(c.stock));
            typeIn("txtPercIva", "22");
            find(&card, "txtNote")->setFocus();
            const QString shown = text(&card, c.result);
            messages.clear();
            click(&card, command);
            EXPECT_EQ(messages.texts(), QStringList{tooLarge});
            EXPECT_EQ(focusName(), c.result);
            EXPECT_EQ(text(&card, c.result), shown);
            EXPECT_EQ(archive(), QByteArray());
        }
}

// The stock's leave rule may run while the card is being destroyed (the focus leaves the
// edit as the window goes), after the card's own members are gone. The rule must need the
// edit alone: here it runs on the edit once the card is deleted outright (under the address
// sanitizer a rule that reads the card fails this test).
TEST(MagazzinoLifetime, TheStockLeaveRuleNeedsOnlyTheEdit)
{
    TestFolder folder;
    FakeMessages messages;
    auto *card = new TfrmMagazzino;
    showActive(card);
    auto *stock = qobject_cast<QLineEdit *>(find(card, "txtGiacenza"));
    ASSERT_TRUE(stock);
    stock->setFocus();
    clearAndType(card, "txtGiacenza", QStringLiteral("007"));
    stock->clearFocus();
    EXPECT_EQ(stock->text(), QStringLiteral("7")); // typed by the user: normalised on leave
    clearAndType(card, "txtGiacenza", QStringLiteral("0012"));
    stock->setParent(nullptr);
    delete card;
    QFocusEvent out(QEvent::FocusOut, Qt::TabFocusReason);
    QApplication::sendEvent(stock, &out);
    EXPECT_EQ(stock->text(), QStringLiteral("12"));
    delete stock;
}

// Tab goes row by row in reading order (the order-mode field sits beside the phone); Return
// keeps the card's own chain.
TEST_F(Magazzino, TabReadsTheCardRowByRowAndReturnKeepsItsChain)
{
    find(&card, "txtRecapiti")->setFocus();
    QStringList tabbed;
    for (int i = 0; i < 3; ++i) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        tabbed << focusName();
    }
    EXPECT_EQ(tabbed, (QStringList{"txtOrdine", "txtData", "txtDocumento"}));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab, Qt::ShiftModifier);
    EXPECT_EQ(focusName(), "txtData");
    find(&card, "txtDocumento")->setFocus();
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    EXPECT_EQ(focusName(), "txtOrdine");
}
