/*
 * Builds the tooltip table that the invoice and transport-document variants start from, keyed by
 * control name, before they insert their own commands.
 */
#include "documents/editor/DocumentVariant.h"

QHash<QString, QString> DocumentVariant::sharedHints()
{
    QHash<QString, QString> h{
        {"cmdGuida", "Visualizza la pagina della guida sensibile al contesto."},
        {"cmdEsci", "Esci da questa schermata di lavoro."},
        {"cmdCalcola", "Effettua il calcolo dei totali."},
        {"btnCancDitta", "Cancella i dati della Ditta emittente."},
        {"btnLogo", "Carica il logo della Ditta emittente."},
        {"btnIvaDitta", "Controlla il numero di partita IVA."},
        {"btnCodFiscDitta", "Controlla il codice fiscale."},
        {"impCliente", "Importa i dati del Cliente dall'archivio anagrafico."},
        {"btnIvaCliente", "Controlla il numero di partita IVA."},
        {"btnCodFiscCliente", "Controlla il codice fiscale."},
        {"impOggi", "Inserisci la data corrente."}};
    // Six letters with two arrows each add twelve entries, from imgAvanti_A and imgIndietro_A to
    // imgAvanti_F and imgIndietro_F.
    for (const char *letter : {"A", "B", "C", "D", "E", "F"}) {
        h.insert(QStringLiteral("imgAvanti_") + QLatin1String(letter),
                 QStringLiteral("Visualizza i prossimi cinque articoli."));
        h.insert(QStringLiteral("imgIndietro_") + QLatin1String(letter),
                 QStringLiteral("Visualizza i cinque articoli precedenti."));
    }
    // Returned by value, so a variant can replace a shared hint by inserting the same name without
    // changing another variant's table.
    return h;
}
