#include "warehouse/TfrmTrovaMagazzino.h"

#include "common/Layouts.h"

namespace {

ListCriterion criterion(const char *edit, const char *caption, const char *field)
{
    return {QString::fromLatin1(edit), QString::fromUtf8(caption), QString::fromLatin1(field)};
}

ListSpec itemSearch()
{
    ListSpec s;
    s.layout = &Layouts::warehouse();
    s.line = TfrmTrovaMagazzino::lineLayout();
    s.caption = QStringLiteral(" Trova articoli in magazzino");
    s.reportTitle = QStringLiteral("Riepilogo articoli in magazzino");
    s.counterPrefix = QStringLiteral("Il presente elenco contiene ");
    s.criteria = TfrmTrovaMagazzino::criteria();
    return s;
}

} // namespace

QVector<ListCriterion> TfrmTrovaMagazzino::criteria()
{
    return {
        criterion("txtCodice", "Codice articolo:", "Codice"),
        criterion("txtTipologia", "Tipologia:", "Tipologia"),
        criterion("txtMarca", "Marca:", "Marca"),
        criterion("txtModello", "Modello:", "Modello"),
        criterion("txtDescrizione", "Descrizione:", "Descrizione"),
        criterion("txtAccessori", "Accessori:", "Accessori"),
        criterion("txtFornitore", "Fornitore:", "Fornitore"),
        criterion("txtDocumento", "Estremi documento di acquisto:", "Documento"),
        criterion("txtCollocazione", "Collocazione in magazzino:", "Collocazione"),
        criterion("txtNote", "Note:", "Note"),
    };
}

namespace {

FieldCopy to(const char *control, const char *field)
{
    return {QString::fromLatin1(control), {QString::fromLatin1(field)}};
}

} // namespace

TfrmTrovaMagazzino::TfrmTrovaMagazzino(QWidget *parent) : ListWindow(itemSearch(), parent)
{
}

ListLineLayout TfrmTrovaMagazzino::lineLayout()
{
    return ListLineLayout(
        Layouts::warehouse(),
        {LinePiece::column(QStringLiteral("Codice"), 30), LinePiece::literal(QStringLiteral("  ")),
         LinePiece::joined({QStringLiteral("Marca"), QStringLiteral("Modello")},
                           QStringLiteral(" "), 40),
         LinePiece::literal(QStringLiteral("  Costo: ")),
         LinePiece::column(QStringLiteral("Costo"), 12),
         LinePiece::literal(QStringLiteral("  Giacenza: ")),
         LinePiece::column(QStringLiteral("Giacenza"), 12),
         LinePiece::literal(QStringLiteral("  Note: ")), LinePiece::tail(QStringLiteral("Note"))});
}

const QVector<CallerRoute> &TfrmTrovaMagazzino::routes()
{
    static const QVector<CallerRoute> table{
        {QStringLiteral("magazzino"), {}, true},
        {QStringLiteral("scadenzario"),
         {to("txtCodice", "Codice"),
          to("txtTipologia", "Tipologia"),
          {QStringLiteral("txtMarca"), {QStringLiteral("Marca"), QStringLiteral("Modello")}},
          to("txtAccessori", "Accessori"),
          to("txtDescrizione", "Descrizione"),
          to("txtFornitore", "Fornitore")}},
    };
    return table;
}

void TfrmTrovaMagazzino::loadChosen(const Record &rec, int number)
{
    ListTarget::route(routes(), callerWord(), rec, number, ListTarget::callerOf(this));
}
