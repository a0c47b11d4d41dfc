/*
 * Turns one schedule card into a titled list of label and value rows and sends it to the printer
 * or the preview. content builds the rows without sending anything; output builds them afresh at
 * each call, so both targets get the same layout.
 */
#include "schedule/ScheduleReport.h"

#include "common/report/CardPrinting.h"
#include "common/report/PageReport.h"

namespace {

QStringList one(const char *field) { return {QString::fromLatin1(field)}; }

QStringList fields(std::initializer_list<const char *> names)
{
    QStringList out;
    for (const char *n : names)
        out << QString::fromLatin1(n);
    return out;
}

} // namespace

namespace ScheduleReport {

CardContent content(const Record &card)
{
    // The rows are printed in this order. The date draws on three fields and the time on two, with
    // a colon handed along for the time; the other rows name one field each.
    const QVector<CardRowSource> sources{
        {"Data scadenza:", fields({"Giorno", "Mese", "Anno"})},
        {"Ora appuntamento:", fields({"OreApp", "MinutiApp"}), QStringLiteral(":")},
        {"Giorni preavviso:", one("Avviso")},
        {"Pagatore:", one("Pagatore")},
        {"Codice fiscale:", one("CodFisc")},
        {"Recapito preferenziale:", one("Recapito")},
        {"Codice articolo:", one("Codice")},
        {"Tipologia:", one("Tipologia")},
        {"Marca e modello:", one("Marca")},
        {"Descrizione:", one("Descrizione")},
        {"Accessori:", one("Accessori")},
        {"Fornitore:", one("Fornitore")},
        {"Beneficiario:", one("Beneficiario")},
        {"Causale scadenza:", one("Dettagli")},
        {"Modalità di pagamento:", one("Officina")},
        {"Importo in euro:", one("Costo")},
        {"Estremi ricevuta:", one("Contatto")},
        {"Note:", one("Note")},
    };
    CardContent c{QStringLiteral("SCHEDA SCADENZA / APPUNTAMENTO"), CardReport::rows(card, sources),
                  PageReport::printedAt()};
    // The two flags go through CardReport::flag and not the plain field rows, so they follow the
    // notes.
    c.rows.append({QStringLiteral("Appuntamento da confermare:"),
                   CardReport::flag(card, QStringLiteral("DaConfermare"))});
    c.rows.append({QStringLiteral("Pagamento effettuato:"),
                   CardReport::flag(card, QStringLiteral("Effettuata"))});
    // Blank rows bring a shorter card up to 24: 20 rows would gain 4. A longer list is left whole,
    // never cut.
    while (c.rows.size() < 24)
        c.rows.append({QStringLiteral(" "), QStringLiteral(" ")});
    return c;
}

void output(const Record &card, Output where, QWidget *parent)
{
    CardPrinting::send(content(card), where == Print ? ReportTarget::Print : ReportTarget::Preview,
                       QString(), parent);
}

} // namespace ScheduleReport
