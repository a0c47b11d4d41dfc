/*
 * Describes the transport-document editor as data: transportVariant() fills in the texts, archive
 * layout, command bar, hints and window commands, and the constructor hands the result to
 * DocumentEditor. A command is tied together by its control name alone, so the same string has to
 * be used in the bar, in the hints and, when it opens a window, in dialogs. The layout and the
 * caller word have to be set before the dialogs table, which reads both while it is being built.
 */
#include "documents/editor/TfrmDDT.h"

#include "common/core/Caption.h"
#include "common/core/Layouts.h"
#include "common/dialogs/TfrmLogo.h"
#include "common/dialogs/TfrmNumerazione.h"
#include "documents/editor/DocumentHelp.h"
#include "documents/editor/DocumentImports.h"
#include "documents/editor/TfrmDatiTrasporto.h"
#include "documents/lists/TfrmExpDDT.h"
#include "documents/lists/TfrmSospesiDDT.h"
#include "documents/lists/TfrmTrovaDDT.h"
#include "documents/printing/TfrmAnteprimaDDT.h"
#include "documents/printing/TfrmCrea_PDF_DDT.h"
#include "documents/printing/TfrmStampaDDT.h"

DocumentVariant TfrmDDT::transportVariant()
{
    DocumentVariant v;
    v.objectName = QStringLiteral("frmDDT");
    v.designCaption = Caption::of(QStringLiteral("Archivio Documenti di Trasporto"));
    v.callerWord = QStringLiteral("ddt");
    v.numberingSection = QStringLiteral("Numerazione Documenti di Trasporto");
    // Keeps a pointer, not a copy, and the transport-data command below keeps the same address.
    // The layout therefore has to outlive the editor and its commands.
    v.layout = &Layouts::ddt();
    v.numberCaption = QStringLiteral("DDT n.");
    v.totalCaption = QStringLiteral("TOTALE DDT:");
    v.flagCaption = QStringLiteral("Consegnato");
    v.flagHint =
        QStringLiteral("Contrassegna come consegnata la merce del Documento di Trasporto.");
    // Replaces the default cmdDatiComputer. The name has to match the key used for the hint and
    // the dialog below, or the lookup by name would find neither.
    v.transportCommand = QStringLiteral("cmdDatiTrasporto");
    v.transportCaption = QStringLiteral("Dati trasporto");
    v.msgNumberMissing = QStringLiteral("Attenzione: per salvare la scheda è necessario indicare "
                                        "il numero del Documento di Trasporto.");
    v.msgDateMissing = QStringLiteral("Attenzione: per salvare la scheda è necessario indicare "
                                      "la data del Documento di Trasporto.");
    v.helpText = DocumentHelp::text();
    // Commands without an entry in dialogs, such as cmdNuovo or cmdPrimo, open no window through
    // that table.
    v.commandBar = QStringList{"cmdNuovo",       "cmdSalva",     "cmdTrova",  "cmdSospese",
                               "cmdAnteprima",   "cmdStampa",    "cmdPDF",    "cmdPrimo",
                               "cmdIndietro",    "lblPosizione", "cmdAvanti", "cmdUltimo",
                               "cmdNumerazione", "cmdEsporta",   "cmdGuida",  "cmdEsci"};
    v.hints = DocumentVariant::sharedHints();
    const QList<QPair<const char *, const char *>> own{
        {"cmdNuovo", "Predispone la schermata per l'emissione di un nuovo Documento di Trasporto."},
        {"cmdSalva", "Salva o aggiorna il Documento di Trasporto corrente."},
        {"cmdTrova", "Trova un Documento di Trasporto in archivio."},
        {"cmdSospese",
         "Visualizza il riepilogo dei DDT relativi ai carichi non ancora consegnati."},
        {"cmdAnteprima", "Visualizza l'anteprima di stampa del Documento di Trasporto corrente."},
        {"cmdStampa", "Stampa il Documento di Trasporto corrente."},
        {"cmdPDF", "Esporta il Documento di Trasporto corrente in formato PDF."},
        {"cmdPrimo", "Visualizza il primo Documento di Trasporto in archivio."},
        {"cmdIndietro", "Visualizza il Documento di Trasporto precedente in archivio."},
        {"cmdAvanti", "Visualizza il Documento di Trasporto successivo in archivio."},
        {"cmdUltimo", "Visualizza l'ultimo Documento di Trasporto in archivio."},
        {"cmdNumerazione",
         "Imposta il numero iniziale per la numerazione dei Documenti di Trasporto."},
        {"cmdEsporta",
         "Esporta i Documenti di Trasporto in archivio in un file di Microsoft Excel."},
        {"cmdDatiTrasporto", "Apri la finestra per l'inserimento dei dati del trasporto."}};
    // insert() overwrites, so an own hint wins over a shared one of the same name; the shared
    // table therefore has to be taken first.
    for (const auto &[name, hint] : own)
        v.hints.insert(QString::fromLatin1(name), QString::fromUtf8(hint));

    using D = DialogCommand;
    // D::of picks the constructor call at compile time from what the window's constructor accepts,
    // so a changed constructor can lead to other arguments without any change here. The caller
    // word is copied into the numbering command and the layout lives outside v, so no command
    // refers back to v after it is returned.
    v.dialogs = {{"cmdTrova", D::of<TfrmTrovaDDT>()},
                 {"cmdSospese", D::of<TfrmSospesiDDT>()},
                 {"cmdAnteprima", D::of<TfrmAnteprimaDDT>()},
                 {"cmdStampa", D::of<TfrmStampaDDT>()},
                 {"cmdPDF", D::of<TfrmCrea_PDF_DDT>()},
                 {"cmdNumerazione",
                  D::of<TfrmNumerazione>(v.callerWord,
                                         "Impostazione inizio numerazione Documenti di Trasporto")},
                 {"cmdEsporta", D::of<TfrmExpDDT>()},
                 {"cmdDatiTrasporto", DocumentImports::transportData<TfrmDatiTrasporto>(*v.layout)},
                 {"impCliente", DocumentImports::customer()},
                 {"btnLogo", D::of<TfrmLogo>()}};
    return v;
}

// transportVariant() is static, so it can run here before any part of the editor has been built.
TfrmDDT::TfrmDDT(QWidget *parent) : DocumentEditor(transportVariant(), parent) {}
