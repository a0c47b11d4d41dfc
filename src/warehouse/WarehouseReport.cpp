#include "warehouse/WarehouseReport.h"

#include "common/FormBinder.h"
#include "common/ReportOutput.h"
#include "common/Services.h"
#include "common/Text.h"

namespace {

struct RowSource {
    const char *caption;
    const char *control;
};

constexpr RowSource kRows[] = {
    {"Codice articolo:", "txtCodice"},
    {"Tipologia:", "txtTipologia"},
    {"Marca:", "txtMarca"},
    {"Modello:", "txtModello"},
    {"Descrizione:", "txtDescrizione"},
    {"Accessori:", "txtAccessori"},
    {"Fornitore:", "txtFornitore"},
    {"Recapito preferenziale:", "txtRecapiti"},
    {"Data acquisto:", "txtData"},
    {"Documento acquisto:", "txtDocumento"},
    {"Modalità ordine merce:", "txtOrdine"},
    {"Giacenza:", "txtGiacenza"},
    {"Costo:", "txtCosto"},
    {"Valore (costo x giacenza):", "txtValore"},
    {"Preavviso sottoscorta:", "txtSottoscorta"},
    {"Prezzo:", "txtPrezzo"},
    {"Aliquota IVA:", "txtPercIva"},
    {"Prezzo con IVA:", "txtPrezzo_con_Iva"},
    {"Collocazione in magazzino:", "txtCollocazione"},
    {"Altezza:", "memConsumo"},
    {"Larghezza:", "memAderenza"},
    {"Lunghezza:", "memRumore"},
    {"Scadenza:", "memOnde"},
    {"Note:", "txtNote"},
};

constexpr int kThresholdRow = 14;

} // namespace

namespace WarehouseReport {

CardContent content(QWidget *card)
{
    CardContent c{QStringLiteral("SCHEDA ARTICOLO"), {}, CardReport::footer()};
    for (const RowSource &s : kRows) {
        const QString value =
            card ? Text::trim(FormBinder::namedText(card, QString::fromLatin1(s.control)))
                 : QString();
        c.rows.append({QString::fromUtf8(s.caption), value});
    }
    c.rows[kThresholdRow].value += QStringLiteral(" pezzi rimasti");
    return c;
}

void print(QWidget *card) { send(card, ReportTarget::Print); }

void pdf(QWidget *card) { send(card, ReportTarget::Pdf); }

void send(QWidget *card, ReportTarget where)
{
    ReportOutput::send(
        [card] { return ReportPreparer::prepare(CardReport::definition(content(card))); }, where,
        QStringLiteral("Articolo.pdf"), card);
}

} // namespace WarehouseReport
