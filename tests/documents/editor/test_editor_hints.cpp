// The status line of the three document editors: moving over a command or a row control shows
// its hint, moving over the background empties the line. Each kind is checked against its own
// hint table and against a few hints as the user reads them.
#include "test_quote_support.h"

#include "common/kit/CommandBar.h"

#include <QCursor>
#include <QMouseEvent>

namespace {

void moveMouseOver(QWidget *w)
{
    QMouseEvent move(QEvent::MouseMove, QPointF(2, 2), w->mapToGlobal(QPointF(2, 2)), Qt::NoButton,
                     Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(w, &move);
}

struct HintCase {
    EditorKind kind;
    // A few hints as the user reads them: the kind's own and the row controls'.
    QVector<std::pair<const char *, const char *>> hints;
    const char *panel; // a panel of the window: a plain move over it empties the line
};

void PrintTo(const HintCase &c, std::ostream *os) { *os << c.kind.name; }

class EditorHints : public EditorTest, public ::testing::WithParamInterface<HintCase>
{
protected:
    void SetUp() override
    {
        // The mouse rests away from the commands, which start at the window's top left corner.
        QCursor::setPos(QPoint(790, 590));
        open(GetParam().kind);
    }
    QString hintOver(const QString &name)
    {
        QWidget *w = ed->control(name);
        EXPECT_NE(w, nullptr) << name.toStdString();
        if (!w)
            return QStringLiteral("<no control>");
        moveMouseOver(w);
        return text(QStringLiteral("panInfo"));
    }
};

TEST_P(EditorHints, EachCommandShowsItsOwnHint)
{
    // The hint line sits in the editor's own panel with its commands.
    EXPECT_EQ(ed->findChild<QWidget *>(QStringLiteral("panInfo"))->parentWidget(),
              ed->findChild<QWidget *>(QStringLiteral("panComandi"))->parentWidget());
    const QHash<QString, QString> &table = ed->variant().hints;
    int shown = 0;
    for (auto it = table.begin(); it != table.end(); ++it) {
        if (!ed->control(it.key()))
            continue; // a command of the other kinds
        // The commands with a key name it after their hint.
        EXPECT_EQ(hintOver(it.key()), CommandBar::hint(it.key(), it.value()))
            << it.key().toStdString();
        ++shown;
    }
    EXPECT_GE(shown, 15);
}

TEST_P(EditorHints, HintsAsTheUserReadsThem)
{
    for (const auto &[control, hint] : GetParam().hints)
        EXPECT_EQ(hintOver(QString::fromLatin1(control)), QString::fromUtf8(hint)) << control;
}

TEST_P(EditorHints, TheBackgroundEmptiesTheLine)
{
    EXPECT_EQ(hintOver(QStringLiteral("cmdCalcola")), "Effettua il calcolo dei totali.");
    moveMouseOver(ed->centralWidget());
    EXPECT_EQ(text(QStringLiteral("panInfo")), QString());
    EXPECT_EQ(hintOver(QStringLiteral("cmdEsci")), "Esci da questa schermata di lavoro.");
    moveMouseOver(ed->control(QString::fromLatin1(GetParam().panel)));
    EXPECT_EQ(text(QStringLiteral("panInfo")), QString());
}

const HintCase kCases[] = {
    {invoiceKind(),
     {{"cmdNuovo", "Predispone la schermata per l'emissione di una nuova fattura. (Ctrl+N)"},
      {"cmdSalva", "Salva o aggiorna la fattura corrente. (Ctrl+S)"},
      {"cmdRiepTrimestrale", "Visualizza il riepilogo trimestrale delle fatture emesse."},
      {"cmdDatiComputer", "Apri la finestra per l'inserimento dei dati del trasporto."},
      {"chkSaldata", "Contrassegna come fattura saldata."},
      {"imgAvanti_A", "Visualizza i prossimi cinque articoli."},
      {"imgIndietro_B", "Visualizza i cinque articoli precedenti."},
      {"impMag17", "Importa i dati dell'articolo dal magazzino."},
      {"chkEs03", "Contrassegna come articolo esente da IVA."},
      {"impOggi", "Inserisci la data corrente."}},
     "panCliente"},
    {quoteKind(),
     {{"cmdNuovo", "Predispone la schermata per l'emissione di un nuovo preventivo. (Ctrl+N)"},
      {"cmdTrova", "Trova un preventivo in archivio. (Ctrl+F)"},
      {"cmdSospese", "Visualizza il riepilogo dei preventivi in sospeso."},
      {"cmdNumerazione", "Imposta il numero iniziale per la numerazione dei preventivi."},
      {"chkSaldata", "Contrassegna come preventivo in sospeso."},
      {"btnCancDitta", "Cancella i dati della Ditta emittente."},
      {"impCliente", "Importa i dati del Cliente dall'archivio anagrafico."},
      {"imgAvanti_A", "Visualizza i prossimi cinque articoli."},
      {"impMag17", "Importa i dati dell'articolo dal magazzino."}},
     "panCliente"},
    {transportKind(),
     {{"cmdNuovo",
       "Predispone la schermata per l'emissione di un nuovo Documento di Trasporto. (Ctrl+N)"},
      {"cmdSospese", "Visualizza il riepilogo dei DDT relativi ai carichi non ancora consegnati."},
      {"cmdDatiTrasporto", "Apri la finestra per l'inserimento dei dati del trasporto."},
      {"chkSaldata", "Contrassegna come consegnata la merce del Documento di Trasporto."},
      {"btnLogo", "Carica il logo della Ditta emittente."},
      {"btnCodFiscCliente", "Controlla il codice fiscale."},
      {"imgIndietro_F", "Visualizza i cinque articoli precedenti."},
      {"impMag30", "Importa i dati dell'articolo dal magazzino."}},
     "panNumFattura"},
};

INSTANTIATE_TEST_SUITE_P(EachKind, EditorHints, ::testing::ValuesIn(kCases));

} // namespace
