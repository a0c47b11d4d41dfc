/*
 * Turns the general document editor into the quote editor purely through data. quoteVariant
 * collects the captions, messages, command bar, hints and dialogs, and the constructor passes the
 * result to the base class. Commands are tied together by object name: the same string places a
 * command on the bar, finds its hint and selects its dialog, so a renamed command must be changed
 * in each of these tables.
 */
#include "documents/editor/TfrmPreventivi.h"

#include "common/core/Caption.h"
#include "common/core/Layouts.h"
#include "common/dialogs/TfrmLogo.h"
#include "common/dialogs/TfrmNumerazione.h"
#include "documents/editor/DocumentHelp.h"
#include "documents/editor/DocumentImports.h"
#include "documents/editor/TfrmDatiVeicolo.h"
#include "documents/lists/TfrmExpPreventivi.h"
#include "documents/lists/TfrmSospesi.h"
#include "documents/lists/TfrmTrovaPreventivi.h"
#include "documents/printing/TfrmAnteprimaPrev.h"
#include "documents/printing/TfrmCrea_PDF_Prev.h"
#include "documents/printing/TfrmStampaPrev.h"

// Builds a new value on each call, without touching an editor, so it can run before the base class
// is constructed. Some later steps read fields set earlier, which makes the order of the
// assignments matter.
DocumentVariant TfrmPreventivi::quoteVariant()
{
    DocumentVariant v;
    v.objectName = QStringLiteral("frmPreventivi");
    v.designCaption = Caption::of(QStringLiteral("Archivio Preventivi"));
    v.callerWord = QStringLiteral("preventivi");
    v.numberingSection = QStringLiteral("Numerazione Preventivi");
    // Must be set before the dialog table, which dereferences this pointer for the transport data.
    // It points to the shared layout and does not own it.
    v.layout = &Layouts::document();
    v.numberCaption = QStringLiteral("Preventivo n.");
    v.totalCaption = QStringLiteral("TOTALE PREVENTIVO:");
    // Ticked means pending: stored as "Sì", which the pending-quote list looks for.
    v.flagCaption = QStringLiteral("In sospeso");
    v.flagHint = QStringLiteral("Contrassegna come preventivo in sospeso.");
    v.msgNumberMissing = QStringLiteral(
        "Attenzione: per salvare la scheda è necessario indicare il numero del preventivo.");
    v.msgDateMissing = QStringLiteral(
        "Attenzione: per salvare la scheda è necessario indicare la data del preventivo.");
    v.helpText = DocumentHelp::text();
    // The names are in bar order: lblPosizione, for example, sits between cmdIndietro and
    // cmdAvanti. cmdDatiComputer, impCliente and btnLogo have dialogs below although they are not
    // on this bar.
    v.commandBar = QStringList{"cmdNuovo",       "cmdSalva",     "cmdTrova",  "cmdSospese",
                               "cmdAnteprima",   "cmdStampa",    "cmdPDF",    "cmdPrimo",
                               "cmdIndietro",    "lblPosizione", "cmdAvanti", "cmdUltimo",
                               "cmdNumerazione", "cmdEsporta",   "cmdGuida",  "cmdEsci"};
    // The shared hints go in first, so that a quote hint for the same command replaces the shared
    // one. cmdGuida and cmdEsci get no hint of their own below and depend on this set.
    v.hints = DocumentVariant::sharedHints();
    const QList<QPair<const char *, const char *>> own{
        {"cmdNuovo", "Predispone la schermata per l'emissione di un nuovo preventivo."},
        {"cmdSalva", "Salva o aggiorna il preventivo corrente."},
        {"cmdTrova", "Trova un preventivo in archivio."},
        {"cmdSospese", "Visualizza il riepilogo dei preventivi in sospeso."},
        {"cmdAnteprima", "Visualizza l'anteprima di stampa del preventivo corrente."},
        {"cmdStampa", "Stampa il preventivo corrente."},
        {"cmdPDF", "Esporta il preventivo corrente in formato PDF."},
        {"cmdPrimo", "Visualizza il primo preventivo in archivio."},
        {"cmdIndietro", "Visualizza il preventivo precedente in archivio."},
        {"cmdAvanti", "Visualizza il preventivo successivo in archivio."},
        {"cmdUltimo", "Visualizza l'ultimo preventivo in archivio."},
        {"cmdNumerazione", "Imposta il numero iniziale per la numerazione dei preventivi."},
        {"cmdEsporta", "Esporta i preventivi in archivio in un file di Microsoft Excel."},
        {"cmdDatiComputer", "Apri la finestra per l'inserimento dei dati del trasporto."}};
    // The hints are decoded as UTF-8, so accented letters may be used in them; the command names
    // are plain ASCII, for which Latin-1 is enough.
    for (const auto &[name, hint] : own)
        v.hints.insert(QString::fromLatin1(name), QString::fromUtf8(hint));

    using D = DialogCommand;
    // Links a control's name to the window it opens. Commands such as cmdNuovo, cmdSalva and the
    // four record movers have no entry, because they open no dialog from this table. The numbering
    // dialog reuses callerWord, which must be filled by now.
    v.dialogs = {
        {"cmdTrova", D::of<TfrmTrovaPreventivi>()},
        {"cmdSospese", D::of<TfrmSospesi>()},
        {"cmdAnteprima", D::of<TfrmAnteprimaPrev>()},
        {"cmdStampa", D::of<TfrmStampaPrev>()},
        {"cmdPDF", D::of<TfrmCrea_PDF_Prev>()},
        {"cmdNumerazione",
         D::of<TfrmNumerazione>(v.callerWord, "Impostazione inizio numerazione preventivi")},
        {"cmdEsporta", D::of<TfrmExpPreventivi>()},
        {"cmdDatiComputer", DocumentImports::transportData<TfrmDatiVeicolo>(*v.layout)},
        {"impCliente", DocumentImports::customer()},
        {"btnLogo", D::of<TfrmLogo>()}};
    return v;
}

TfrmPreventivi::TfrmPreventivi(QWidget *parent) : DocumentEditor(quoteVariant(), parent) {}
