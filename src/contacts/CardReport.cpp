/*
 * Reads a card window's controls by object name into a CardContent, then lays that content out as
 * a portrait report. customer() and supplier() each hold a table in print order; build() turns it
 * into rows through CardReader, and each function then overwrites the one row whose value is not a
 * plain join of texts. definition() touches no widget: it works from the content alone, so the
 * time in the footer is when the content was built, not when it is laid out.
 */
#include "contacts/CardReport.h"

#include "common/FormBinder.h"
#include "common/ReportLogo.h"
#include "common/Services.h"
#include "common/Text.h"

#include <QCheckBox>
#include <QWidget>

namespace {

const QColor kDarkOrange(0xFF, 0x8C, 0x00);
const QColor kTeal(0x00, 0x80, 0x80);

// A caption with the trimmed text of one control, or of several joined by `separator`.
struct RowSource {
    // Decoded as UTF-8 in row(), because captions such as "Città:" hold accented letters.
    const char *caption;
    // Left empty for a row whose value is filled in by index after build().
    QStringList controls;
    QString separator = QStringLiteral(" ");
};

class CardReader
{
public:
    explicit CardReader(QWidget *card) : m_card(card) {}
    QString text(const QString &control) const
    {
        // A null card reads as empty text here and as "no" in flag(), so a report can still be
        // built from it.
        return m_card ? Text::trim(FormBinder::namedText(m_card, control)) : QString();
    }
    QString flag(const QString &control) const
    {
        // A check box that is not found counts as not ticked.
        const auto *box = m_card ? m_card->findChild<QCheckBox *>(control) : nullptr;
        return box && box->isChecked() ? kFlagYes : kFlagNo;
    }
    CardRow row(const RowSource &s) const
    {
        QStringList parts;
        for (const QString &c : s.controls)
            parts << text(c);
        // The separator stays even when a part is empty: serial number "123" without a year gives
        // "123  Anno costruzione:  ", with nothing after it.
        return {QString::fromUtf8(s.caption), parts.join(s.separator)};
    }

private:
    QWidget *m_card;
};

QStringList one(const char *control) { return {QString::fromLatin1(control)}; }

// N is deduced from the array, so a table can grow without a count to update. The title is read as
// Latin-1, unlike the captions, so keep it to plain letters.
template <size_t N>
CardContent build(const char *title, const CardReader &r, const RowSource (&rows)[N])
{
    CardContent c{QString::fromLatin1(title), {}, CardReport::footer()};
    for (const RowSource &s : rows)
        c.rows.append(r.row(s));
    return c;
}

ReportObject textObject(const QString &name, const QRectF &mm, double points, const QColor &fill,
                        const QColor &colour, Qt::Alignment align)
{
    ReportObject o = ReportObject::makeText(name, mm, points, false, align);
    o.fontFamily = QStringLiteral("Liberation Sans"); // Arial
    o.fill = fill;
    o.color = colour;
    // Without wrapping a long value stays on its single line and cannot run into the row below.
    o.wordWrap = false;
    return o;
}

} // namespace

namespace CardReport {

QString footer()
{
    // The clock is read once for both parts, so date and time cannot fall on different sides of
    // midnight.
    const QDateTime now = Clock::now();
    return QStringLiteral("Stampa eseguita in data ") + dateToText(now.date()) +
           QStringLiteral(" alle ore ") + now.time().toString(QStringLiteral("HH:mm:ss"));
}

CardContent customer(QWidget *card)
{
    const CardReader r(card);
    const RowSource rows[] = {
        {"Cognome e nome:", one("txtCliente")},
        {"Data di nascita:", one("txtDataNasc")},
        {"Comune di nascita:", {QStringLiteral("txtComuneNasc"), QStringLiteral("txtProvNasc")}},
        {"Sesso:", one("txtSesso")},
        {"Recapito preferenziale:", one("txtRecapito")},
        {"Indirizzo di residenza:", one("txtIndirizzoRes")},
        {"Comune di residenza:", {QStringLiteral("txtComuneRes"), QStringLiteral("txtProvRes")}},
        {"Modalità pagamento:", one("txtEstremi")},
        {"Tel. casa:", one("txtTelCasa")},
        {"Tel. ufficio:", one("txtTelUff")},
        {"Tel. cellulare:", one("txtTelCel")},
        {"Fax:", one("txtFax")},
        {"E-mail:", one("txtEmail")},
        {"Codice fiscale:", one("txtCodFisc")},
        {"Partita IVA:", one("txtPartitaIva")},
        {"Carta di credito:", {}},
        {"IBAN:", one("txtIban")},
        {"Tipo impianto:",
         {QStringLiteral("txtTipoImpianto"), QStringLiteral("txtDataScade")},
         QStringLiteral("  Scadenza manutenzione:  ")},
        {"Marca e modello:", one("txtMarca")},
        {"N. matricola:",
         {QStringLiteral("txtMatricola"), QStringLiteral("txtAnnoCostruz")},
         QStringLiteral("  Anno costruzione:  ")},
        {"Alimentazione:", one("txtAlimentazione")},
        {"Caratteristiche tecniche:", one("txtCaratteristiche")},
        {"Questioni in sospeso:", one("txtQuestioni")},
        {"Note:", one("txtNote")},
    };
    CardContent c = build("SCHEDA ANAGRAFICA CLIENTE", r, rows);
    // Index 15 is the "Carta di credito:" row, counted from 0; inserting or removing a row above
    // it means changing this number. "N. " and "Scadenza: " are printed even when both edits are
    // empty.
    c.rows[15].value = QStringLiteral("N. ") + r.text(QStringLiteral("txtCarta")) +
                       QStringLiteral("  -  Scadenza: ") + r.text(QStringLiteral("txtScadeCarta"));
    return c;
}

CardContent supplier(QWidget *card)
{
    const CardReader r(card);
    const RowSource rows[] = {
        {"Denominazione Ditta:", one("txtDitta")},
        {"Titolare o responsabile:", one("txtTitolare")},
        {"Recapito preferenziale:", one("txtRecapito")},
        {"Indirizzo:", one("txtIndirizzoRes")},
        {"Città:", one("txtComuneRes")},
        {"Provincia:", one("txtProvRes")},
        {"CAP:", one("txtCapRes")},
        {"Modalità pagamento:", one("txtPagamento")},
        {"Tel. casa:", one("txtTelCasa")},
        {"Tel. ufficio:", one("txtTelUff")},
        {"Tel. cellulare:", one("txtTelCel")},
        {"Fax:", one("txtFax")},
        {"E-mail:", one("txtEmail")},
        {"Codice fiscale:", one("txtCodFisc")},
        {"Partita IVA:", one("txtPartitaIva")},
        {"Carta di credito n.", one("txtCarta")},
        {"Scadenza carta di credito:", one("txtScadeCarta")},
        {"IBAN:", one("txtIban")},
        {"Articoli forniti:", one("txtArticoli")},
        {"Offerte e sconti:", one("txtOfferte")},
        {"Modalità di ordine merce:", one("txtOrdine")},
        {"Questioni in sospeso:", one("txtQuestioni")},
        {"Da ricontattare:", {}},
        {"Note:", one("txtNote")},
    };
    CardContent c = build("SCHEDA ANAGRAFICA FORNITORE", r, rows);
    // Index 22 is "Da ricontattare:", which needs a check box's state and not a text. It moves
    // with any row added or removed above it.
    c.rows[22].value = r.flag(QStringLiteral("chkRicontatta"));
    return c;
}

ReportDefinition definition(const CardContent &content)
{
    ReportDefinition def;
    def.name = QStringLiteral("Scheda informativa");
    def.author = QStringLiteral("Ostravel Software");
    def.creator = QStringLiteral("Ostravel Software");
    def.orientation = QPageLayout::Portrait;

    // The picture here, and the texts below, are set through what add() returns, which therefore
    // has to refer to the stored object. Title, values, lines and footer share the right edge at
    // 188 mm, for example 23 + 165 and 60 + 128.
    def.add(ReportObject::makePicture(QStringLiteral("imgLogo"), QRectF(3, 3, 17, 13))).picture =
        ReportLogo::defaultPicture();
    def.add(textObject(QStringLiteral("txtTitolo"), QRectF(23, 3, 165, 9), 16, kDarkOrange,
                       Qt::white, Qt::AlignCenter))
        .text = content.title;
    def.add(
        ReportObject::makeLine(QStringLiteral("linSepara01"), QPointF(23, 16), QPointF(188, 16)));
    // The page has 24 fixed row slots. Missing rows give empty objects, and rows past the 24th
    // would not be printed, so a longer table needs a new layout.
    for (int n = 1; n <= 24; ++n) {
        // Rows are 10 mm apart: the first starts at 24 and the 24th at 24 + 230 = 254. With a
        // height of 6 it ends at 260, just above the closing line at 265.
        const double top = 24 + 10 * (n - 1);
        // Two digits with a leading zero, so row 3 gives titCampo03 and txtCampo03.
        const QString nn = QStringLiteral("%1").arg(n, 2, 10, QLatin1Char('0'));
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
