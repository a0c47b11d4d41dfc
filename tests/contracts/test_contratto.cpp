// The contract card: its record typed in and read back at the archive's offsets, numbering,
// the save checks, renewals by Duplica, the maintenance firm kept in the settings file, the
// input rules, the windows and dialogs it opens, and its size on a small screen.
#include "../contacts/test_cards_support.h"

#include "common/CardInput.h"
#include "common/IniFile.h"
#include "common/Layouts.h"
#include "contacts/TfrmTrovaClienti.h"
#include "contracts/TfrmContratto.h"
#include "shell/TfrmAllegaCartella.h"

#include <QDir>
#include <QListWidget>
#include <QScreen>
#include <gtest/gtest.h>

using namespace cards;

namespace {

// Every edit of the card, with the offset the archive format gives its field.
const QList<TypedField> kContract = {
    {"txtNumContratto", 0, " 27/A ", "27/A"},
    {"txtData", 31, "05/03/2026", "05/03/2026"},
    {"txtLuogo", 42, "Forlì", "Forlì"},
    {"txtCliente", 447, "Città & Figli S.n.c.", "Città & Figli S.n.c."},
    {"txtComuneCli", 498, "Cesena", "Cesena"},
    {"txtProvCli", 549, "fc", "FC"},
    {"txtCapCli", 552, "47521", "47521"},
    {"txtPartitaIvaCli", 558, "01234567890", "01234567890"},
    {"txtCodFiscCli", 570, "rssmra70a01h501s", "RSSMRA70A01H501S"},
    {"txtViaCli", 587, "Via Emilia 12", "Via Emilia 12"},
    {"txtTelCli", 708, "0547 123456", "0547 123456"},
    {"txtQualitaCli", 739, "Legale rappresentante", "Legale rappresentante"},
    {"txtTipoImpianto", 770, "Caldaia a condensazione", "Caldaia a condensazione"},
    {"txtMarca", 821, "Ferroli Bluehelix", "Ferroli Bluehelix"},
    {"txtMatricola", 872, "AB-123", "AB-123"},
    {"txtAlimentazione", 923, "metano", "metano"},
    {"txtAnnoCostruz", 974, "2019", "2019"},
    {"txtCaratteristiche", 1005, "24 kW, più bollitore", "24 kW, più bollitore"},
    {"txtUbicazione", 1256, "cantina", "cantina"},
    {"txtDurata", 1377, "un anno", "un anno"},
    {"txtTotale", 1408, "240", "240,00"},
    {"txtPeriodicita", 1424, "Trimestrale", "Trimestrale"},
    {"txtImpCanone", 1455, "60,5", "60,50"},
    {"txtPagamento", 1471, "Bonifico bancario", "Bonifico bancario"},
    {"txtOpInc01", 1522, "Pulizia del bruciatore", "Pulizia del bruciatore"},
    {"txtOpInc02", 1643, "Analisi dei fumi", "Analisi dei fumi"},
    {"txtOpInc03", 1764, "Controllo tenuta gas", "Controllo tenuta gas"},
    {"txtOpInc04", 1885, "Compilazione libretto", "Compilazione libretto"},
    {"txtOpEsc01", 2006, "Ricambi", "Ricambi"},
    {"txtOpEsc02", 2127, "Riparazioni", "Riparazioni"},
    {"txtOpEsc03", 2248, "Interventi festivi", "Interventi festivi"},
    {"txtOpEsc04", 2369, "Adeguamenti normativi", "Adeguamenti normativi"},
    {"txtDitta", 93, "Termoservice S.r.l.", "Termoservice S.r.l."},
    {"txtPartitaIva", 144, "09876543210", "09876543210"},
    {"txtCodFisc", 156, "09876543210", "09876543210"},
    {"txtSede", 173, "Forlì", "Forlì"},
    {"txtProvRes", 224, "fc", "FC"},
    {"txtCapRes", 227, "47121", "47121"},
    {"txtVia", 233, "Viale dell'Appennino 100", "Viale dell'Appennino 100"},
    {"txtTelUff", 354, "0543 111222", "0543 111222"},
    {"txtTelCel", 385, "333 4445556", "333 4445556"},
    {"txtFax", 416, "0543 111223", "0543 111223"},
};

const QStringList kEnterChain =
    QString("txtNumContratto txtData txtLuogo txtCliente txtComuneCli txtProvCli txtCapCli "
            "txtPartitaIvaCli txtCodFiscCli txtViaCli txtTelCli txtQualitaCli txtTipoImpianto "
            "txtMarca txtMatricola txtAlimentazione txtAnnoCostruz txtCaratteristiche "
            "txtUbicazione txtDurata txtTotale txtPeriodicita txtImpCanone txtPagamento "
            "txtOpInc01 txtOpInc02 txtOpInc03 txtOpInc04 txtOpEsc01 txtOpEsc02 txtOpEsc03 "
            "txtOpEsc04 txtDitta txtPartitaIva txtCodFisc txtSede txtProvRes txtCapRes txtVia "
            "txtTelUff txtTelCel txtFax")
        .split(' ');

const QString kAccess = kArchiveMessage;

class Contratto : public ::testing::Test
{
protected:
    void SetUp() override
    {
        card = std::make_unique<TfrmContratto>();
        frmContratto = card.get();
        showActive(card.get());
    }
    void TearDown() override { frmContratto = nullptr; }
    QByteArray archive() const { return folder.read("Contratti.pro"); }
    QWidget *w() const { return card.get(); }
    // What Save needs.
    void fillRequired(const QString &number = "1")
    {
        clearAndType(w(), "txtDitta", "Termoservice");
        clearAndType(w(), "txtCliente", "Rossi Mario");
        clearAndType(w(), "txtNumContratto", number);
    }
    // Saved contracts whose customer is "Utente <n>".
    void writeContracts(int count)
    {
        QByteArray bytes;
        for (int n = 1; n <= count; ++n) {
            Record rec(Layouts::contract());
            rec.setText("Cliente", QStringLiteral("Utente %1").arg(n));
            rec.setText("NumContratto", QString::number(n));
            rec.setText("Ditta", QStringLiteral("Ditta %1").arg(n));
            rec.setText("Luogo", QStringLiteral("Luogo %1").arg(n));
            rec.setText("File02", QStringLiteral("/allegati/%1.pdf").arg(n));
            bytes += rec.bytes();
        }
        folder.write("Contratti.pro", bytes);
    }

    TestFolder folder;
    FakeMessages messages;
    Recorder recorder;
    std::unique_ptr<TfrmContratto> card;
};

} // namespace

TEST_F(Contratto, FitsASmallScreenWithRealisticData)
{
    typeAll(w(), kContract);
    card->setWindowState(Qt::WindowNoState);
    const QSize need = card->minimumSizeHint().expandedTo(card->minimumSize());
    EXPECT_LE(need.width(), 1024);
    EXPECT_LE(need.height(), 768 - 40); // the title bar
    card->resize(1024, 728);
    card->grab().save("/tmp/contratto-1024.png");
    // Every edit shows at least the characters it is meant for.
    for (const auto &[name, chars] : QList<std::pair<QString, int>>{
             {"txtCliente", 35}, {"txtCodFiscCli", 16}, {"txtPartitaIvaCli", 11},
             {"txtData", 10}, {"txtTotale", 10}, {"txtDitta", 35}, {"txtViaCli", 35}}) {
        QWidget *e = find(w(), name);
        EXPECT_GE(e->width(), e->fontMetrics().horizontalAdvance(QString(chars, u'0')))
            << qPrintable(name);
    }
}
