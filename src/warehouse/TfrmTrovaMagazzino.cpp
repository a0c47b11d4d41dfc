/*
 * Describes the item search to the shared picker window, which gets everything through itemSearch:
 * the archive layout, the line format, the captions and the criteria. The line format and the
 * criteria are public statics, so other windows can use them without opening a search.
 */
#include "warehouse/TfrmTrovaMagazzino.h"

#include "common/core/Layouts.h"

namespace {

// The caption is read as UTF-8 so that accented letters would survive; the edit and field names
// are plain ASCII, for which Latin-1 is enough.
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
    // Each entry ties an edit's object name and its caption to a field of the archive; the field
    // name must match the layout's spelling.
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

TfrmTrovaMagazzino::TfrmTrovaMagazzino(QWidget *parent) : PickerWindow(itemSearch(), parent) {}

ListLineLayout TfrmTrovaMagazzino::lineLayout()
{
    // The pieces are written in this order, with make and model joined by one space: "Alfa" and
    // "X1" give "Alfa X1". The notes come last, as the one field piece without a number beside it.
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
