/*
 * Holds the Italian help for the document areas as fixed text in the program: one heading line and
 * one body built from twelve paragraphs. Nothing is read from a file or from settings and no state
 * is kept, so the two functions can be called in any order and give the same text on each call.
 * The invoice and the transport-document variants both put the body into their helpText, so one
 * wording has to suit both.
 */
#include "documents/editor/DocumentHelp.h"

#include <QStringList>

namespace DocumentHelp {

// The body of text() does not begin with this line, so a window that wants a heading has to ask
// for it separately.
QString title()
{
    return QStringLiteral("Compilazione, archiviazione e stampa dei documenti fiscali.");
}

// The paragraphs describe how the editors behave, for example that numbering starts at 1 in an
// empty archive, but nothing ties them to that code. A change to such a rule, to a button's
// caption or to a setting's name has to be carried over here by hand.
QString text()
{
    // The compiler joins neighbouring literals with nothing between them, so a line that breaks
    // inside a sentence must keep its closing space: "Ogni " and "documento" give "Ogni
    // documento", and without the space the words would run together. The order of the list is the
    // reading order.
    const QStringList paragraphs{
        QStringLiteral(
            "Rudadava Quorvana 3.0 mette a disposizione tre ambienti dedicati ai documenti: "
            "l'emissione delle fatture, dei preventivi e dei documenti di trasporto. Ogni "
            "documento può essere stampato su carta, visualizzato in anteprima oppure esportato "
            "in formato PDF per essere inviato per posta elettronica. Ogni ambiente si apre "
            "scegliendo l'anno solare dell'archivio: i documenti di ciascun anno sono conservati "
            "in un archivio separato nella cartella di installazione del programma."),
        QStringLiteral(
            "Le fatture riportano il logo della Ditta emittente e sono archiviate per anno "
            "solare. Per le fatture sono disponibili il grafico statistico degli incassi mensili "
            "e i riepiloghi annuale, trimestrale e mensile delle fatture emesse, con il totale "
            "imponibile, l'imposta e il totale dei documenti di ciascun periodo."),
        QStringLiteral(
            "I preventivi si compilano allo stesso modo delle fatture e possono essere "
            "trasformati in fattura in qualsiasi momento importandoli dall'ambiente di "
            "emissione delle fatture: i dati del Cliente, le righe, gli importi e le note del "
            "preventivo vengono copiati nella fattura, che può poi essere completata e salvata."),
        QStringLiteral(
            "I documenti di trasporto hanno una numerazione progressiva propria; consentono "
            "l'importazione degli articoli dal magazzino e dei Clienti dall'archivio anagrafico, "
            "il riepilogo dei carichi non ancora consegnati e l'indicazione dei dati del "
            "trasporto (vettore, destinazione, causale, aspetto dei beni, porto, orari). I dati "
            "del trasporto si inseriscono nell'apposita finestra e vengono archiviati insieme al "
            "documento."),
        QStringLiteral(
            "Il logo della Ditta si imposta con l'apposito pulsante; il numero iniziale della "
            "numerazione automatica si imposta con il pulsante di numerazione. Il calcolo dei "
            "totali e dell'IVA è automatico: premere Calcola. Tutti gli importi sono calcolati "
            "in euro con supporto fino a quattro cifre dopo la virgola e arrotondamento del "
            "totale ai due centesimi. Gli articoli esenti da IVA si contrassegnano con la "
            "casella Es. della riga."),
        QStringLiteral(
            "I dati della Ditta emittente vengono salvati automaticamente alla chiusura della "
            "schermata e riproposti alla successiva apertura. Il pulsante Importa consente di "
            "copiare nella fattura tutti i dati di un preventivo archiviato."),
        QStringLiteral(
            "Premendo Nuovo il programma assegna al documento il numero successivo calcolato "
            "in base ai documenti già archiviati nell'anno (1 se l'archivio è vuoto) oppure a "
            "partire dal numero iniziale impostato con la funzione di numerazione. Per "
            "modificare un documento archiviato basta richiamarlo, apportare le modifiche e "
            "premere Salva."),
        QStringLiteral(
            "La numerazione può essere semplicemente progressiva per anno (1, 2, 3...) oppure "
            "accompagnata dall'anno solare (1/2017, 2/2017...), secondo l'impostazione "
            "Indicazione Anno Solare del file delle impostazioni."),
        QStringLiteral(
            "Del Cliente si possono indicare la partita IVA o il codice fiscale, che il "
            "programma permette di controllare. In calce a ogni documento stampato compare "
            "l'informativa sul trattamento dei dati personali."),
        QStringLiteral(
            "La casella Saldata indica le fatture già pagate; il riepilogo delle fatture "
            "sospese elenca quelle non ancora saldate. Per ogni riga è possibile indicare una "
            "percentuale di sconto."),
        QStringLiteral(
            "La ricerca consente di trovare i documenti combinando più criteri; i riepiloghi "
            "mostrano gli importi delle fatture emesse nel periodo scelto."),
        QStringLiteral(
            "Il grafico degli incassi mensili, a torta o a barre tridimensionali, riporta gli "
            "importi IVA inclusa arrotondati all'euro. L'archivio dell'anno può essere "
            "esportato in un file di Microsoft Excel.")};
    // The separator goes only between entries, so twelve paragraphs get eleven separators and the
    // text neither starts nor ends with a line break. The first CR LF ends the paragraph and the
    // second leaves an empty line.
    return paragraphs.join(QStringLiteral("\r\n\r\n"));
}

} // namespace DocumentHelp
