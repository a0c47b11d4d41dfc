/*
 * Holds the title and body of the work-sheet help as UTF-8 byte arrays and turns them into QString
 * on request. The header's extern declarations have to be seen first: a const array at namespace
 * scope would otherwise be local to this file, and other files could not link to it.
 */
#include "worksheets/WorkSheetHelp.h"

namespace WorkSheetHelp {

const char kTitle[] = "Emissione Schede di Lavoro.";

// The compiler joins the pieces into one string, so a piece that ends in mid-sentence needs its
// trailing space, and a paragraph ends with CR LF CR LF except the last. The text quotes button
// captions such as "Stampa riepilogo", and lists the columns of the summary lines, so it has to
// change along with them.
const char kText[] =
    "La Scheda di Lavoro registra ogni intervento tecnico di riparazione o di manutenzione "
    "eseguito sull'impianto di un Cliente: l'impianto, il Cliente, quando e dove è stato "
    "eseguito il lavoro e da chi, le anomalie riscontrate e i lavori svolti.\r\n\r\n"
    "Le schede emesse permettono di ottenere in ogni momento il riepilogo, per intervallo di "
    "tempo, degli incassi ricevuti per gli interventi eseguiti.\r\n\r\n"
    "Per ogni scheda si annotano lo stato dei lavori, gli estremi della ricevuta o della "
    "fattura con l'importo incassato e, con la casella Riconsegnato, l'avvenuta riconsegna "
    "dell'impianto al Cliente; il pulsante dedicato elenca gli impianti non ancora "
    "riconsegnati.\r\n\r\n"
    "Per emettere una nuova scheda premere Nuovo, compilare i campi e premere Salva: sono "
    "richiesti la marca e il modello dell'impianto, il nome del Cliente, il numero e la data "
    "della scheda. Per aggiornare una scheda, richiamarla con le frecce o con Trova, "
    "modificarla e premere di nuovo Salva.\r\n\r\n"
    "Il numero della scheda viene proposto automaticamente premendo Nuovo; il numero iniziale "
    "della numerazione si imposta con il pulsante Numerazione.\r\n\r\n"
    "I dati del Cliente e dell'impianto si importano con un clic dall'archivio anagrafico; "
    "ogni scheda può essere stampata, vista in anteprima o salvata in formato PDF.\r\n\r\n"
    "La ricerca multicriterio trova le schede in archivio combinando più campi; con il "
    "pulsante Allega si possono collegare a ogni scheda fino a tre file di qualsiasi tipo, "
    "archiviati con il successivo Salva.\r\n\r\n"
    "La finestra di riepilogo si apre dalla seconda riga della schermata di scelta dell'anno, "
    "indicando l'anno solare di interesse.\r\n\r\n"
    "Per richiedere un riepilogo indicare il nome del Cliente e/o il numero di matricola "
    "dell'impianto e l'intervallo di tempo, quindi premere il pulsante Visualizza "
    "riepilogo.\r\n\r\n"
    "Il riepilogo elenca le schede emesse nell'intervallo con numero e data, Cliente, "
    "telefono, marca e modello dell'impianto e importo, e ne riporta il totale.\r\n\r\n"
    "Lasciando in bianco il nome del Cliente e la matricola si ottiene il riepilogo di tutti "
    "i Clienti, che può essere stampato con il pulsante Stampa riepilogo.";

QString title() { return QString::fromUtf8(kTitle); }

// The text has accented letters such as "è", which take two bytes in UTF-8; decoding it as Latin-1
// would show two wrong characters for each.
QString text() { return QString::fromUtf8(kText); }

} // namespace WorkSheetHelp
