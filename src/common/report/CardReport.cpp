/*
 * Turns a record into a one-page card in two steps. A table of row sources, one per card, goes
 * through rows() and comes out as captions and joined values, which with a title and the time of
 * printing make a CardContent; definition() then lays that content out at fixed millimetre
 * positions. Other cards can join at either step, with sources of their own or a finished
 * CardContent.
 */
#include "common/report/CardReport.h"

#include "common/report/PageReport.h"
#include "common/report/ReportLogo.h"

namespace {

const QColor kDarkOrange(0xFF, 0x8C, 0x00);
const QColor kTeal(0x00, 0x80, 0x80);

QStringList one(const char *field) { return {QString::fromLatin1(field)}; }

QStringList two(const char *first, const char *second)
{
    return {QString::fromLatin1(first), QString::fromLatin1(second)};
}

// A caption or value of the card page: one line, never wrapped.
ReportObject textObject(const QString &name, const QRectF &mm, double points, const QColor &fill,
                        const QColor &colour, Qt::Alignment align)
{
    ReportObject o = PageReport::text(name, mm, points, align);
    o.fill = fill;
    o.color = colour;
    o.wordWrap = false;
    return o;
}

} // namespace

namespace CardReport {

QVector<CardRow> rows(const Record &rec, const QVector<CardRowSource> &sources)
{
    QVector<CardRow> out;
    for (const CardRowSource &s : sources) {
        QString value;
        if (s.flag) {
            // A flag row reads only its first field and ignores separator, prefix and suffix.
            // value(0) yields an empty name when the list is empty, where at(0) would assert.
            value = flag(rec, s.fields.value(0));
        } else {
            QStringList parts;
            for (const QString &f : s.fields)
                parts << rec.text(f);
            // Prefix, separator and suffix are added whatever the fields hold, and empty texts
            // still take part in the join. With Carta "1234" and ScadeCarta "05/30" the customer's
            // row reads "N. 1234  -  Scadenza: 05/30".
            value = s.prefix + parts.join(s.separator) + s.suffix;
        }
        // Captions are read as UTF-8 because some hold accented letters, as in "Modalità"; the
        // field names are plain ASCII, so Latin-1 is enough for them.
        out.append({QString::fromUtf8(s.caption), value});
    }
    return out;
}

QString flag(const Record &rec, const QString &field)
{
    return rec.flag(field).value_or(false) ? kFlagYes : kFlagNo;
}

CardContent customer(const Record &rec)
{
    // Order matters: entry k is printed in row k. The page has 24 rows and this table fills them
    // exactly, so a further entry would not be printed. The values in braces follow CardRowSource:
    // caption, fields, separator, prefix, suffix.
    const QVector<CardRowSource> sources{
        {"Cognome e nome:", one("Cliente")},
        {"Data di nascita:", one("DataNasc")},
        {"Comune di nascita:", two("ComuneNasc", "ProvNasc")},
        {"Sesso:", one("Sesso")},
        {"Recapito preferenziale:", one("Recapito")},
        {"Indirizzo di residenza:", one("IndirizzoRes")},
        {"Comune di residenza:", two("ComuneRes", "ProvRes")},
        {"Modalità pagamento:", one("Estremi")},
        {"Tel. casa:", one("TelCasa")},
        {"Tel. ufficio:", one("TelUff")},
        {"Tel. cellulare:", one("TelCel")},
        {"Fax:", one("Fax")},
        {"E-mail:", one("Email")},
        {"Codice fiscale:", one("CodFisc")},
        {"Partita IVA:", one("PartitaIva")},
        {"Carta di credito:", two("Carta", "ScadeCarta"), QStringLiteral("  -  Scadenza: "),
         QStringLiteral("N. ")},
        {"IBAN:", one("Iban")},
        {"Tipo impianto:", two("TipoImpianto", "DataScade"),
         QStringLiteral("  Scadenza manutenzione:  ")},
        {"Marca e modello:", one("Marca")},
        {"N. matricola:", two("Matricola", "AnnoCostruz"), QStringLiteral("  Anno costruzione:  ")},
        {"Alimentazione:", one("Alimentazione")},
        {"Caratteristiche tecniche:", one("Caratteristiche")},
        {"Questioni in sospeso:", one("Questioni")},
        {"Note:", one("Note")},
    };
    return {QStringLiteral("SCHEDA ANAGRAFICA CLIENTE"), rows(rec, sources),
            PageReport::printedAt()};
}

CardContent supplier(const Record &rec)
{
    // Also 24 entries. The three empty braces in the "Da ricontattare:" row only fill the places
    // before its flag.
    const QVector<CardRowSource> sources{
        {"Denominazione Ditta:", one("Ditta")},
        {"Titolare o responsabile:", one("Titolare")},
        {"Recapito preferenziale:", one("Recapito")},
        {"Indirizzo:", one("IndirizzoRes")},
        {"Città:", one("ComuneRes")},
        {"Provincia:", one("ProvRes")},
        {"CAP:", one("CapRes")},
        {"Modalità pagamento:", one("Pagamento")},
        {"Tel. casa:", one("TelCasa")},
        {"Tel. ufficio:", one("TelUff")},
        {"Tel. cellulare:", one("TelCel")},
        {"Fax:", one("Fax")},
        {"E-mail:", one("Email")},
        {"Codice fiscale:", one("CodFisc")},
        {"Partita IVA:", one("PartitaIva")},
        {"Carta di credito n.", one("Carta")},
        {"Scadenza carta di credito:", one("ScadeCarta")},
        {"IBAN:", one("Iban")},
        {"Articoli forniti:", one("Articoli")},
        {"Offerte e sconti:", one("Offerte")},
        {"Modalità di ordine merce:", one("Ordine")},
        {"Questioni in sospeso:", one("Questioni")},
        {"Da ricontattare:", one("Ricontatta"), {}, {}, {}, true},
        {"Note:", one("Note")},
    };
    return {QStringLiteral("SCHEDA ANAGRAFICA FORNITORE"), rows(rec, sources),
            PageReport::printedAt()};
}

ReportDefinition definition(const CardContent &content)
{
    ReportDefinition def = PageReport::page(QStringLiteral("Scheda informativa"));

    // add() returns a reference to the stored copy, which the next add() may leave dangling as the
    // list grows, so each text or picture is set in the same statement.
    def.add(ReportObject::makePicture(QStringLiteral("imgLogo"), QRectF(3, 3, 17, 13))).picture =
        ReportLogo::defaultPicture();
    def.add(textObject(QStringLiteral("txtTitolo"), QRectF(23, 3, 165, 9), 16, kDarkOrange,
                       Qt::white, Qt::AlignCenter))
        .text = content.title;
    def.add(
        ReportObject::makeLine(QStringLiteral("linSepara01"), QPointF(23, 16), QPointF(188, 16)));
    // Row n starts at 24 + 10 * (n - 1) mm: row 1 at 24, row 24 at 254, ending at 260, clear of
    // the line at 265. A 25th row would start at 264 and run into it.
    for (int n = 1; n <= 24; ++n) {
        const double top = 24 + 10 * (n - 1);
        const QString nn = QStringLiteral("%1").arg(n, 2, 10, QLatin1Char('0'));
        // Short content leaves the remaining rows with empty texts, but their objects are still
        // added, teal caption boxes included.
        const CardRow row = n <= content.rows.size() ? content.rows.at(n - 1) : CardRow{};
        def.add(textObject(QStringLiteral("titCampo") + nn, QRectF(3, top, 52, 6), 9, kTeal,
                           Qt::white, Qt::AlignLeft | Qt::AlignVCenter))
            .text = row.caption;
        def.add(textObject(QStringLiteral("txtCampo") + nn, QRectF(60, top, 128, 6), 10,
                           Qt::transparent, Qt::black, Qt::AlignLeft | Qt::AlignVCenter))
            .text = row.value;
    }
    def.add(
        ReportObject::makeLine(QStringLiteral("linSepara02"), QPointF(3, 265), QPointF(188, 265)));
    def.add(textObject(QStringLiteral("txtCalce"), QRectF(3, 269, 185, 6), 10, kDarkOrange,
                       Qt::white, Qt::AlignCenter))
        .text = content.footer;
    return def;
}

} // namespace CardReport
