/*
 * Describes the supplier card as a table and ties its buttons to search, call-back list, export
 * and printing, leaving the rest to CardWindow. The constructor gives the table from spec() to the
 * base and then binds handlers by control name. Unlike the customer card it adds no check of its
 * own before saving, but it extends clearCard() to reset the province list.
 */
#include "contacts/TfrmFornitori.h"

#include "common/core/Layouts.h"
#include "common/kit/CardInput.h"
#include "common/report/CardPrinting.h"
#include "contacts/CardContacts.h"
#include "contacts/TfrmExpFornitori.h"
#include "contacts/TfrmRicontattaFor.h"
#include "contacts/TfrmTrovaFornitori.h"

#include <QComboBox>

namespace {

using namespace CardInput;
using K = CardFieldKind;

// Used here by txtProvRes alone; keep it equal to the customer card's set if provinces are to be
// entered alike on both cards.
constexpr unsigned kProvince = Upper | Trim | OnRelease | OnLeave;

// The pieces are joined as they stand, so the blanks at their ends matter. The text says that only
// the company name is required, which matches the single needs() among the fields listed in
// spec(); a further required field would call for a change here.
const char kHelp[] =
    "L'Anagrafica Fornitori raccoglie i dati delle ditte che forniscono merci e servizi; dalle "
    "schede di magazzino si possono importare con un clic la denominazione, il recapito e la "
    "modalità di ordine del fornitore di ogni articolo.\r\n\r\n"
    "Ogni scheda contiene la denominazione della ditta, il titolare o responsabile, il "
    "recapito preferenziale, la sede, i numeri di telefono e fax, l'indirizzo e-mail, il "
    "codice fiscale, la partita IVA, la carta di credito, l'IBAN, la modalità di pagamento, "
    "gli articoli forniti, le offerte e gli sconti, la modalità di ordine della merce, le "
    "questioni in sospeso e le note.\r\n\r\n"
    "Per registrare un nuovo fornitore premere Nuovo, compilare la scheda e premere Salva: "
    "l'unico dato richiesto è la denominazione della ditta. Le frecce in basso scorrono le "
    "schede in archivio e Trova cerca una scheda; una scheda modificata e salvata di nuovo "
    "sostituisce quella archiviata.\r\n\r\n"
    "Duplica copia la scheda corrente, senza allegati, in una nuova scheda: è utile quando "
    "lo stesso fornitore tratta più linee di prodotti e si vuole una scheda per ciascuna. "
    "Dopo le modifiche premere Salva per archiviarla.\r\n\r\n"
    "La casella \"Da ricontattare\" segnala un fornitore con questioni ancora da definire; il "
    "pulsante Ricontatta elenca tutti i fornitori da richiamare.\r\n\r\n"
    "La ricerca permette di combinare più filtri, ad esempio parte della denominazione e la "
    "città: vengono elencate le schede che soddisfano tutti i campi compilati.\r\n\r\n"
    "I pulsanti accanto al codice fiscale, alla partita IVA, alla carta di credito e "
    "all'IBAN ne controllano la correttezza; il pulsante accanto all'indirizzo e-mail apre il "
    "programma di posta.\r\n\r\n"
    "Con il pulsante Allega si possono collegare alla scheda fino a tre file, ad esempio il "
    "listino prezzi del fornitore; gli allegati vengono archiviati con il successivo Salva."
    "\r\n\r\n"
    "Ogni scheda può essere stampata, vista in anteprima o salvata in formato PDF; il "
    "pulsante Esporta copia tutte le schede in archivio in un file di Microsoft Excel.";

// Built once, on first use, and then shared by each supplier window; the static lifetime keeps the
// reference held by a window valid.
const CardSpec &spec()
{
    // Numbers after a caption are row, first column and span. Row 2 gives txtRecapito columns 0
    // and 1, and txtIndirizzoRes, with 2 and 4, columns 2 to 5, filling the six. When the span is
    // left out the field takes one column, as txtCapRes does. Rows 5 and 6 are left to the shared
    // contact fields, because "Forniture" starts at row 7.
    static const CardSpec s{
        &Layouts::supplier(),
        "Anagrafica Fornitori",
        CardContacts::commands("Visualizza l'elenco dei Fornitori da ricontattare."),
        QVector<CardField>{
            {"hdrDitta", "Dati della Ditta", 0, 0, 6, 0, K::Heading},
            CardField{"txtDitta", "Denominazione Ditta:", 1, 0, 3}.needs(
                "Attenzione: per salvare la scheda è necessario indicare la denominazione della "
                "Ditta fornitrice."),
            {"txtTitolare", "Titolare o responsabile:", 1, 3, 3},
            {"txtRecapito", "Recapito preferenziale:", 2, 0, 2},
            {"txtIndirizzoRes", "Via / Piazza e numero civico:", 2, 2, 4},
            {"txtProvRes", "Prov.", 3, 0, 1, kProvince, K::Province},
            {"txtComuneRes", "Città:", 3, 1, 2},
            {"txtCapRes", "CAP:", 3, 3},
            // the payment terms are a sentence: a row of their own
            {"txtPagamento", "Modalità di pagamento:", 4, 0, 6},
        } + CardContacts::contactFields(5) +
            QVector<CardField>{
                {"hdrForniture", "Forniture", 7, 0, 6, 0, K::Heading},
                {"txtArticoli", "Articoli forniti:", 8, 0, 6},
                {"txtOfferte", "Offerte e sconti:", 9, 0, 6},
                {"txtOrdine", "Modalità di ordine merce:", 10, 0, 6},
                {"txtQuestioni", "Questioni in sospeso:", 11, 0, 6},
                {"txtNote", "Note:", 12, 0, 6},
                {"chkRicontatta", "Da ricontattare", 13, 0, 2, 0, K::Check},
            },
        {{"chkRicontatta", "Annota che il Fornitore è da ricontattare per questioni in sospeso."}},
        "fornitori",
        "Anagrafica Fornitori.",
        kHelp,
    };
    return s;
}

} // namespace

TfrmFornitori::TfrmFornitori(QWidget *parent) : CardWindow(spec(), parent)
{
    setObjectName(QStringLiteral("frmFornitori"));
    onClick(QStringLiteral("cmdTrova"), [this] { cmdTrovaClick(); });
    onClick(QStringLiteral("cmdRicontatta"), [this] { cmdRicontattaClick(); });
    onClick(QStringLiteral("cmdEsporta"), [this] { cmdEsportaClick(); });
    // Print, preview and PDF share one call and differ in the target alone, so a change to the
    // supplier report reaches all three. The record is asked for at the click.
    onClick(QStringLiteral("cmdStampa"),
            [this] { CardPrinting::supplierCard(currentRecord(), ReportTarget::Print, this); });
    onClick(QStringLiteral("cmdAnteprima"),
            [this] { CardPrinting::supplierCard(currentRecord(), ReportTarget::Preview, this); });
    onClick(QStringLiteral("cmdPDF"),
            [this] { CardPrinting::supplierCard(currentRecord(), ReportTarget::Pdf, this); });
}

// The supplier card also drops the province chosen from the list.
void TfrmFornitori::clearCard()
{
    // setCurrentIndex(-1) leaves the list with no entry selected, whereas index 0 would select the
    // first province. qobject_cast gives null when the control is not a combo box, and the reset
    // is then skipped.
    if (auto *province = qobject_cast<QComboBox *>(control(QStringLiteral("txtProvRes"))))
        province->setCurrentIndex(-1);
    // The base must still run, since this override deals with the province selection only; without
    // the call the other fields would keep the previous supplier's data.
    CardWindow::clearCard();
}

void TfrmFornitori::cmdTrovaClick()
{
    // An empty result means that nothing was chosen, and the card on screen is left alone.
    if (const auto chosen = PickerWindow::pick<TfrmTrovaFornitori>(this))
        loadChosen(chosen->record, chosen->number);
}

// The card is passed a second time, after its role as first argument, as for the customer
// call-back list.
void TfrmFornitori::cmdRicontattaClick() { CardDialogs::open<TfrmRicontattaFor>(this, this); }

// Only the card window itself is passed: the export takes its settings from
// TfrmExpFornitori::exportSpec() and gets no record from here.
void TfrmFornitori::cmdEsportaClick() { CardDialogs::open<TfrmExpFornitori>(this); }
