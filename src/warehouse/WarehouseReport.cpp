/*
 * Builds the printable card of one item and sends it to the chosen target. content pairs each
 * caption with a field of the record and adds the heading and the print time; send passes that on
 * with the file name for a PDF.
 */
#include "warehouse/WarehouseReport.h"

#include "common/report/CardPrinting.h"
#include "common/report/PageReport.h"

namespace {

// A row's source takes a list of fields; this wraps a single name.
QStringList one(const char *field) { return {QString::fromLatin1(field)}; }

} // namespace

namespace WarehouseReport {

CardContent content(const Record &item)
{
    // Rows follow this order. Go by the field name, not the caption: "Altezza:" reads Consumo,
    // "Larghezza:" Aderenza, "Lunghezza:" Rumore and "Scadenza:" Onde. The Sottoscorta row also
    // carries the text " pezzi rimasti".
    const QVector<CardRowSource> sources{
        {"Codice articolo:", one("Codice")},
        {"Tipologia:", one("Tipologia")},
        {"Marca:", one("Marca")},
        {"Modello:", one("Modello")},
        {"Descrizione:", one("Descrizione")},
        {"Accessori:", one("Accessori")},
        {"Fornitore:", one("Fornitore")},
        {"Recapito preferenziale:", one("Recapiti")},
        {"Data acquisto:", one("Data")},
        {"Documento acquisto:", one("Documento")},
        {"Modalità ordine merce:", one("Ordine")},
        {"Giacenza:", one("Giacenza")},
        {"Costo:", one("Costo")},
        {"Valore (costo x giacenza):", one("Valore")},
        {"Preavviso sottoscorta:", one("Sottoscorta"), {}, {}, QStringLiteral(" pezzi rimasti")},
        {"Prezzo:", one("Prezzo")},
        {"Aliquota IVA:", one("PercIva")},
        {"Prezzo con IVA:", one("Prezzo_con_Iva")},
        {"Collocazione in magazzino:", one("Collocazione")},
        {"Altezza:", one("Consumo")},
        {"Larghezza:", one("Aderenza")},
        {"Lunghezza:", one("Rumore")},
        {"Scadenza:", one("Onde")},
        {"Note:", one("Note")},
    };
    return {QStringLiteral("SCHEDA ARTICOLO"), CardReport::rows(item, sources),
            PageReport::printedAt()};
}

void send(const Record &item, ReportTarget where, QWidget *parent)
{
    CardPrinting::send(content(item), where, QStringLiteral("Articolo.pdf"), parent);
}

} // namespace WarehouseReport
