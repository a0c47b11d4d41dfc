/*
 * Assembles the data that turns the common document editor into the invoice editor.
 * invoiceVariant() collects texts, layout, toolbar order, hints and window commands in one value,
 * and the constructor passes it to the base class. Beyond finding, printing and exporting,
 * invoices can take over a quote and open monthly, quarterly and yearly summaries. The steps are
 * not freely movable, since later ones read the caller word, the layout and the shared hints set
 * by earlier ones.
 */
#include "documents/editor/TfrmFatture.h"

#include "common/core/Caption.h"
#include "common/core/Layouts.h"
#include "common/dialogs/TfrmLogo.h"
#include "common/dialogs/TfrmNumerazione.h"
#include "documents/editor/DocumentHelp.h"
#include "documents/editor/DocumentImports.h"
#include "documents/editor/TfrmDatiVeicolo.h"
#include "documents/lists/TfrmExpFatture.h"
#include "documents/lists/TfrmRiepAnnuale.h"
#include "documents/lists/TfrmRiepMensile.h"
#include "documents/lists/TfrmRiepTrimestrale.h"
#include "documents/lists/TfrmSospese.h"
#include "documents/lists/TfrmTrovaFatture.h"
#include "documents/printing/TfrmAnteprimaFat.h"
#include "documents/printing/TfrmCrea_PDF_Fat.h"
#include "documents/printing/TfrmStampaFat.h"

DocumentVariant TfrmFatture::invoiceVariant()
{
    DocumentVariant v;
    v.objectName = QStringLiteral("frmFatture");
    v.designCaption = Caption::of(QStringLiteral("Archivio Fatture"));
    v.callerWord = QStringLiteral("fatture");
    v.numberingSection = QStringLiteral("Numerazione Fatture");
    // Has to be set before the dialogs table: transportData() takes the object behind this pointer
    // and keeps its address, and a null pointer would be dereferenced there.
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
    // lblPosizione puts the position label between the back and forward buttons. cmdDatiComputer
    // is absent because transportCommand, left at its default here, names it as the button of the
    // customer panel.
    v.commandBar = QStringList{
        "cmdNuovo",       "cmdSalva",           "cmdTrova",       "cmdSospese",     "cmdImporta",
        "cmdAnteprima",   "cmdStampa",          "cmdPDF",         "cmdPrimo",       "cmdIndietro",
        "lblPosizione",   "cmdAvanti",          "cmdUltimo",      "cmdNumerazione", "cmdEsporta",
        "cmdRiepMensile", "cmdRiepTrimestrale", "cmdRiepAnnuale", "cmdGuida",       "cmdEsci"};
    // Assigning this after the loop below would discard the invoice's own hints.
    v.hints = DocumentVariant::sharedHints();
    const QList<QPair<const char *, const char *>> own{
        {"cmdNuovo", "Predispone la schermata per l'emissione di una nuova fattura."},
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
        {"cmdDatiComputer", "Apri la finestra per l'inserimento dei dati del trasporto."}};
    // Names are plain ASCII, while the hint texts are decoded as UTF-8, which also allows accented
    // letters.
    for (const auto &[name, hint] : own)
        v.hints.insert(QString::fromLatin1(name), QString::fromUtf8(hint));
    using D = DialogCommand;
    // Each key is the name of the control that starts the command. cmdImporta and impCliente also
    // copy the chosen record into the editor, and cmdDatiComputer brings back the applied texts; a
    // command made by D::of creates its window and adds no copying of its own.
    v.dialogs = {{"cmdTrova", D::of<TfrmTrovaFatture>()},
                 {"cmdSospese", D::of<TfrmSospese>()},
                 {"cmdImporta", DocumentImports::quote()},
                 {"cmdAnteprima", D::of<TfrmAnteprimaFat>()},
                 {"cmdStampa", D::of<TfrmStampaFat>()},
                 {"cmdPDF", D::of<TfrmCrea_PDF_Fat>()},
                 {"cmdNumerazione",
                  D::of<TfrmNumerazione>(v.callerWord, "Impostazione inizio numerazione fatture")},
                 {"cmdEsporta", D::of<TfrmExpFatture>()},
                 {"cmdRiepMensile", D::of<TfrmRiepMensile>()},
                 {"cmdRiepTrimestrale", D::of<TfrmRiepTrimestrale>()},
                 {"cmdRiepAnnuale", D::of<TfrmRiepAnnuale>()},
                 {"cmdDatiComputer", DocumentImports::transportData<TfrmDatiVeicolo>(*v.layout)},
                 {"impCliente", DocumentImports::customer()},
                 {"btnLogo", D::of<TfrmLogo>()}};
    return v;
}

// The variant is built afresh for each editor, so the editors share no hints or commands table,
// only the layout it points to.
TfrmFatture::TfrmFatture(QWidget *parent) : DocumentEditor(invoiceVariant(), parent) {}
