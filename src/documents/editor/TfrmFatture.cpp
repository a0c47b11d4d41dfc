#include "documents/editor/TfrmFatture.h"

#include "common/Layouts.h"
#include "contacts/TfrmTrovaClienti.h"
#include "documents/editor/DocumentHelp.h"
#include "documents/editor/TfrmDatiVeicolo.h"
#include "documents/editor/TfrmImportaPreventivi.h"
#include "documents/lists/TfrmExpFatture.h"
#include "documents/lists/TfrmRiepAnnuale.h"
#include "documents/lists/TfrmRiepMensile.h"
#include "documents/lists/TfrmRiepTrimestrale.h"
#include "documents/lists/TfrmSospese.h"
#include "documents/lists/TfrmTrovaFatture.h"
#include "documents/printing/TfrmAnteprimaFat.h"
#include "documents/printing/TfrmCrea_PDF_Fat.h"
#include "documents/printing/TfrmStampaFat.h"
#include "shell/TfrmLogo.h"
#include "shell/TfrmNumerazione.h"

TfrmFatture *frmFatture = nullptr;

namespace {

template <class D>
DialogCommand open(QString word = {}, QString caption = {},
                   QList<QPair<QString, QString>> copies = {}) {
    return {[](QWidget *owner) -> QDialog * { return new D(owner); }, std::move(word),
            std::move(caption), std::move(copies)};
}

} // namespace

DocumentVariant TfrmFatture::invoiceVariant() {
    DocumentVariant v;
    v.objectName = QStringLiteral("frmFatture");
    v.designCaption = QStringLiteral(" Rudadava Quorvana 3.0 - Archivio Fatture");
    v.callerWord = QStringLiteral("fatture");
    v.rowWordPrefix = QStringLiteral("fat_art_");
    v.numberingSection = QStringLiteral("Numerazione Fatture");
    v.layout = &Layouts::document();
    v.numberCaption = QStringLiteral("Fattura n.");
    v.totalCaption = QStringLiteral("TOTALE FATTURA:");
    v.flagCaption = QStringLiteral("Saldata");
    v.flagHint = QStringLiteral("Contrassegna come fattura saldata.");
    v.msgNumberMissing = QStringLiteral(
        "Attenzione: per salvare la scheda è necessario indicare il numero della fattura.");
    v.msgDateMissing = QStringLiteral(
        "Attenzione: per salvare la scheda è necessario indicare la data della fattura.");
    v.helpText = DocumentHelp::text();
    v.commandBar = QStringList{
        "cmdNuovo",       "cmdSalva",           "cmdTrova",       "cmdSospese",     "cmdImporta",
        "cmdAnteprima",   "cmdStampa",          "cmdPDF",         "cmdPrimo",       "cmdIndietro",
        "lblPosizione",   "cmdAvanti",          "cmdUltimo",      "cmdNumerazione", "cmdEsporta",
        "cmdRiepMensile", "cmdRiepTrimestrale", "cmdRiepAnnuale", "cmdGuida",       "cmdEsci"};
    v.hints = {{"cmdNuovo", "Predispone la schermata per l'emissione di una nuova fattura."},
               {"cmdSalva", "Salva o aggiorna la fattura corrente."},
               {"cmdTrova", "Trova una fattura in archivio."},
               {"cmdSospese", "Visualizza il riepilogo delle fatture non saldate."},
               {"cmdImporta", "Importa dati da preventivo."},
               {"cmdAnteprima", "Visualizza l'anteprima di stampa della fattura corrente."},
               {"cmdStampa", "Stampa la fattura corrente."},
               {"cmdPDF", "Esporta la fattura corrente in formato PDF."},
               {"cmdPrimo", "Visualizza la prima fattura in archivio."},
               {"cmdIndietro", "Visualizza la fattura precedente in archivio."},
               {"cmdAvanti", "Visualizza la fattura successiva in archivio."},
               {"cmdUltimo", "Visualizza l'ultima fattura in archivio."},
               {"cmdNumerazione", "Imposta il numero iniziale per la numerazione delle fatture."},
               {"cmdEsporta", "Esporta le fatture in archivio in un file di Microsoft Excel."},
               {"cmdRiepMensile", "Visualizza il riepilogo mensile delle fatture emesse."},
               {"cmdRiepTrimestrale", "Visualizza il riepilogo trimestrale delle fatture emesse."},
               {"cmdRiepAnnuale", "Visualizza il riepilogo annuale delle fatture emesse."},
               {"cmdGuida", "Visualizza la pagina della guida sensibile al contesto."},
               {"cmdEsci", "Esci da questa schermata di lavoro."},
               {"cmdDatiComputer", "Apri la finestra per l'inserimento dei dati del trasporto."},
               {"cmdCalcola", "Effettua il calcolo dei totali."},
               {"btnCancDitta", "Cancella i dati della Ditta emittente."},
               {"btnLogo", "Carica il logo della Ditta emittente."},
               {"btnIvaDitta", "Controlla il numero di partita IVA."},
               {"btnCodFiscDitta", "Controlla il codice fiscale."},
               {"impCliente", "Importa i dati del Cliente dall'archivio anagrafico."},
               {"btnIvaCliente", "Controlla il numero di partita IVA."},
               {"btnCodFiscCliente", "Controlla il codice fiscale."},
               {"impOggi", "Inserisci la data corrente."}};
    for (const QString letter : {"A", "B", "C", "D", "E", "F"}) {
        v.hints.insert("imgAvanti_" + letter, "Visualizza i prossimi cinque articoli.");
        v.hints.insert("imgIndietro_" + letter, "Visualizza i cinque articoli precedenti.");
    }
    const QList<QPair<QString, QString>> year{{"lblAnno", "lblAnno"}};
    const QList<QPair<QString, QString>> transport{{"txtVeicolo", "memVeicolo"},
                                                   {"txtMarca", "memMarca"},
                                                   {"txtColore", "memColore"},
                                                   {"txtImmatricolazione", "memImmatricolazione"},
                                                   {"txtAlimentazione", "memAlimentazione"},
                                                   {"txtTarga", "memTarga"}};
    v.dialogs = {{"cmdTrova", open<TfrmTrovaFatture>(v.callerWord)},
                 {"cmdSospese", open<TfrmSospese>()},
                 {"cmdImporta", open<TfrmImportaPreventivi>(v.callerWord)},
                 {"cmdAnteprima", open<TfrmAnteprimaFat>()},
                 {"cmdStampa", open<TfrmStampaFat>()},
                 {"cmdPDF", open<TfrmCrea_PDF_Fat>()},
                 {"cmdNumerazione",
                  open<TfrmNumerazione>(v.callerWord, "Impostazione inizio numerazione fatture")},
                 {"cmdEsporta", open<TfrmExpFatture>()},
                 {"cmdRiepMensile", open<TfrmRiepMensile>({}, {}, year)},
                 {"cmdRiepTrimestrale", open<TfrmRiepTrimestrale>({}, {}, year)},
                 {"cmdRiepAnnuale", open<TfrmRiepAnnuale>()},
                 {"cmdDatiComputer", open<TfrmDatiVeicolo>(v.callerWord, {}, transport)},
                 {"impCliente", open<TfrmTrovaClienti>(v.callerWord)},
                 {"btnLogo", open<TfrmLogo>()}};
    return v;
}

TfrmFatture::TfrmFatture(QWidget *parent) : DocumentEditor(invoiceVariant(), parent) {}
