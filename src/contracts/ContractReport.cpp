/*
 * Lays out the printed page of a maintenance contract and fills it with a contract's values.
 * Tables of texts, boxes and lines give each object a name and a position; definition() turns them
 * into a report whose variable texts are still empty. fill() then writes the values by those
 * names, reading them through a lookup such as the one recordValues() makes, and shrinks the
 * wrapped texts last. Many objects bear the name of the card control they print, so a renamed
 * control must be renamed in the tables too.
 */
#include "contracts/ContractReport.h"

#include "common/core/Text.h"
#include "common/report/ReportPreparer.h"

#include <QFontMetricsF>
#include <QWidget>

namespace {

const QColor kLavender(0xE6, 0xE6, 0xFA);
const QColor kSteelBlue(0xB0, 0xC4, 0xDE);

// Bits joined in TextSpec::flags. A text without Center is set at the left, one without Middle at
// the top of its box.
enum Flags : unsigned {
    Markup = 1u << 0,
    Wrap = 1u << 1, // wrapped and shrunk to fit its box
    Center = 1u << 2,
    Middle = 1u << 3, // vertically centred
};

// One text of the page: its name, its box in millimetres, its size before any shrinking, and its
// flags.
struct TextSpec {
    const char *name;
    double x, y, w, h;
    double points;
    unsigned flags;
    // Stays empty for the objects whose text fill() writes; a new entry left without text needs a
    // line there too, or it prints blank.
    const char *text = ""; // fixed text of the definition
};

// Starting sizes in points. Being whole numbers, they come down to exactly 3 in the quarter-point
// steps of shrinkToFit().
constexpr double kBody = 8, kCaption = 9, kSign = 7, kPrivacy = 6;

const char kPremise[] =
    "Premesso che scopo del presente contratto è quello di fornire all'Utente le prestazioni "
    "tecnico-professionali di seguito specificate affinché l'Utente medesimo possa rispettare "
    "gli obblighi di legge previsti per la manutenzione periodica degli impianti,";

// Set in a box 13 mm high and flagged Wrap, so a longer wording is printed smaller rather than
// needing a new box.
const char kPrivacyNotice[] =
    "TUTELA DEI DATI PERSONALI: i dati personali dell'Utente raccolti con il presente contratto "
    "sono trattati per la sua esecuzione e per tutta la sua durata, e possono essere comunicati "
    "ai soggetti che collaborano strettamente con il Manutentore e ai suoi dipendenti incaricati "
    "degli interventi. Titolare del trattamento è il Manutentore, al quale l'Utente può "
    "rivolgersi in ogni momento per accedere ai propri dati, farli correggere, integrare, "
    "cancellare o bloccarne il trattamento. Con la firma che segue l'Utente acconsente al "
    "trattamento dei propri dati personali e dichiara di conoscere i diritti riconosciutigli "
    "dagli articoli da 7 a 10 del codice in materia di protezione dei dati personali.";

// The article numbers are those of the clauses on the back of the sheet, so the two have to change
// together.
const char kApproval[] =
    "L'Utente dichiara di aver letto e approvato il presente contratto e tutti gli articoli "
    "delle clausole riportate a tergo, e specificatamente gli artt. 1, 2, 3, 4, 5, 6, 7, 8, 9 "
    "e 10.";

// The texts of the page, top to bottom (mm inside the margins).
const TextSpec kTexts[] = {
    {"txtTitolo", 83, 1, 106, 6.8, kCaption, Markup | Center | Middle},
    {"titNumContratto", 84, 10, 32, 9, kCaption, Middle, "CONTRATTO N."},
    {"txtNumContratto", 117, 10, 71, 9, kCaption, Markup | Wrap | Middle},
    {"titData", 84, 21, 32, 8, kCaption, Middle, "Data stipula:"},
    {"txtData", 117, 21, 71, 8, kCaption, Markup | Wrap | Middle},
    {"titLuogo", 84, 31, 32, 8, kCaption, Middle, "Luogo stipula:"},
    {"txtLuogo", 117, 31, 71, 8, kCaption, Markup | Wrap | Middle},
    {"titTesto01", 1, 42, 188, 5, kCaption, 0, "Il presente contratto è stipulato tra la Ditta:"},
    {"txtDitta", 2.5, 47.5, 185, 13, kBody, Markup | Wrap},
    {"titTesto02", 1, 63, 188, 5, kCaption, 0, "e l'Utente:"},
    {"txtUtente", 2.5, 68.5, 185, 13, kBody, Markup | Wrap},
    {"titTesto03", 1, 84, 188, 8, kBody, Wrap, kPremise},
    {"txtParti", 1, 94, 188, 5, kCaption, Markup | Center},
    {"titTesto04", 2, 100, 186, 5.8, kCaption, Middle,
     "Il presente contratto regolamenta le operazioni di manutenzione dell'impianto o "
     "apparecchio di seguito indicato:"},
    {"titTipoImpianto", 2, 107, 11, 5, kBody, Markup},
    {"txtTipoImpianto", 13, 107, 56, 5, kBody, Wrap},
    {"titMarca", 70.8, 107, 30, 5, kBody, Markup},
    {"txtMarca", 101, 107, 87, 5, kBody, Wrap},
    {"titMatricola", 2, 112.5, 22, 5, kBody, Markup},
    {"txtMatricola", 24, 112.5, 45, 5, kBody, Wrap},
    {"titAnnoCostruz", 70.8, 112.5, 23, 5, kBody, Markup},
    {"txtAnnoCostruz", 94, 112.5, 27, 5, kBody, Wrap},
    {"titAlimentazione", 123, 112.5, 24, 5, kBody, Markup},
    {"txtAlimentazione", 147, 112.5, 41, 5, kBody, Wrap},
    {"titCaratteristiche", 2, 118, 39, 5.5, kBody, Markup},
    {"txtCaratteristiche", 41, 118, 147, 5.5, kBody, Wrap},
    {"titUbicazione", 2, 124, 21, 5.5, kBody, Markup},
    {"txtUbicazione", 23, 124, 165, 5.5, kBody, Wrap},
    {"titTesto06", 2, 134, 186, 5.8, kCaption, Middle,
     "Operazioni previste e comprese nella quota di contratto:"},
    {"txtOpInc01", 2, 141, 186, 5, kBody, Wrap},
    {"txtOpInc02", 2, 146.3, 186, 5, kBody, Wrap},
    {"txtOpInc03", 2, 151.6, 186, 5, kBody, Wrap},
    {"txtOpInc04", 2, 156.9, 186, 5, kBody, Wrap},
    {"titTesto07", 2, 165, 186, 5.8, kCaption, Middle,
     "Operazioni escluse dalla quota di contratto:"},
    {"txtOpEsc01", 2, 172, 186, 5, kBody, Wrap},
    {"txtOpEsc02", 2, 177.3, 186, 5, kBody, Wrap},
    {"txtOpEsc03", 2, 182.6, 186, 5, kBody, Wrap},
    {"txtOpEsc04", 2, 187.9, 186, 5, kBody, Wrap},
    {"titTotale", 2, 196.5, 33, 5, kBody, Markup | Middle},
    {"txtTotale", 35, 196.5, 28, 5, kBody, Wrap | Middle},
    {"titPeriodicita", 64.8, 196.5, 32, 5, kBody, Markup | Middle},
    {"txtPeriodicita", 97, 196.5, 34, 5, kBody, Wrap | Middle},
    {"titImpCanone", 132.8, 196.5, 28, 5, kBody, Markup | Middle},
    {"txtImpCanone", 161, 196.5, 27, 5, kBody, Wrap | Middle},
    {"titDurata", 2, 202.5, 29, 5, kBody, Markup | Middle},
    {"txtDurata", 31, 202.5, 32, 5, kBody, Wrap | Middle},
    {"titPagamento", 65, 202.5, 39, 5, kBody, Markup | Middle},
    {"txtPagamento", 104, 202.5, 84, 5, kBody, Wrap | Middle},
    {"txtConfermato", 1, 209, 188, 10, kBody, Markup | Middle},
    {"titFirmaMeccanico", 2, 222, 78, 4, kSign, Center, "FIRMA DELL'UTENTE"},
    {"titFirmaCliente", 100, 222, 78, 4, kSign, Center, "FIRMA DEL MANUTENTORE"},
    {"titTesto13", 2, 227.5, 186, 13, kPrivacy, Wrap, kPrivacyNotice},
    {"titTesto14", 2, 251, 78, 4, kSign, Center, "FIRMA DELL'UTENTE"},
    {"titTesto15", 1, 255, 188, 10, kBody, Middle | Wrap, kApproval},
    {"titTesto16", 2, 269, 78, 4, kSign, Center, "FIRMA DELL'UTENTE"},
    {"txtPagina", 146, 269, 42.8, 4, kSign, Markup | Center},
};

// A rectangle of the page with its fill; the frames that must not colour the page are given a
// transparent one.
struct BoxSpec {
    const char *name;
    double x, y, w, h;
    QColor fill;
};

// The frames are fitted by hand to the texts they hold. The four included operations, for example,
// run from 141 to 161.9 mm and their frame from 140 to 162.5, so moving a row means checking its
// frame and its lines.
const BoxSpec kBoxes[] = {
    {"shpTitolo", 83, 1, 106, 6.8, kLavender},
    {"shpNumContratto", 83, 10, 106, 9, kSteelBlue},
    {"shpData", 83, 21, 106, 8, kSteelBlue},
    {"shpLuogo", 83, 31, 106, 8, kSteelBlue},
    {"shpDitta", 1, 47, 188, 14, Qt::transparent},
    {"shpUtente", 1, 68, 188, 14, Qt::transparent},
    {"shpTesto04", 1, 100, 188, 5.8, kLavender},
    {"shpImpianto", 1, 106, 188, 24, Qt::transparent},
    {"shpTesto06", 1, 134, 188, 5.8, kSteelBlue},
    {"shpComprese", 1, 140, 188, 22.5, Qt::transparent},
    {"shpTesto07", 1, 165, 188, 5.8, kSteelBlue},
    {"shpEscluse", 1, 171, 188, 22.5, Qt::transparent},
    {"shpTermini", 1, 196, 188, 12, Qt::transparent},
    {"shpPrivacy", 1, 227, 188, 14, Qt::transparent},
};

struct LineSpec {
    const char *name;
    double x1, y1, x2, y2;
};

// The dividers follow the number of values in each row. In the terms, the line at 64 crosses both
// rows, from 196 to 208, while the one at 131.8 stops at 202, because the upper row holds three
// values and the lower one two.
const LineSpec kLines[] = {
    {"linImpianto1", 1, 112, 189, 112},      {"linImpianto2", 1, 117.5, 189, 117.5},
    {"linImpianto3", 1, 123.5, 189, 123.5},  {"linImpiantoV1", 70, 106, 70, 117.5},
    {"linImpiantoV2", 122, 112, 122, 117.5}, {"linTermini", 1, 202, 189, 202},
    {"linTerminiV1", 64, 196, 64, 208},      {"linTerminiV2", 131.8, 196, 131.8, 202},
    {"linFirma1", 2, 221, 80, 221},          {"linFirma2", 100, 221, 178, 221},
    {"linFirma3", 2, 250, 80, 250},          {"linFirma4", 2, 268, 80, 268},
};

// The captions of the installation and the terms, printed bold.
const std::pair<const char *, const char *> kCaptions[] = {
    {"titTipoImpianto", "Tipo:"},           {"titMarca", "Marca e modello:"},
    {"titMatricola", "Matricola n."},       {"titAlimentazione", "Alimentazione:"},
    {"titAnnoCostruz", "Anno costruz."},    {"titCaratteristiche", "Caratteristiche tecniche:"},
    {"titUbicazione", "Ubicazione:"},       {"titDurata", "Durata contratto:"},
    {"titTotale", "Totale corrispettivo:"}, {"titPeriodicita", "Periodicità canone:"},
    {"titImpCanone", "Importo canone:"},    {"titPagamento", "Modalità di pagamento:"},
};

// Values printed as the card shows them.
const char *const kPlainValues[] = {
    "txtTipoImpianto",    "txtMarca",       "txtMatricola", "txtAlimentazione", "txtAnnoCostruz",
    "txtCaratteristiche", "txtUbicazione",  "txtOpInc01",   "txtOpInc02",       "txtOpInc03",
    "txtOpInc04",         "txtOpEsc01",     "txtOpEsc02",   "txtOpEsc03",       "txtOpEsc04",
    "txtDurata",          "txtPeriodicita", "txtPagamento",
};

// The tables keep their texts as UTF-8 bytes; the accented letters need this conversion.
QString s(const char *text) { return QString::fromUtf8(text); }

// Turns a table row into a report object, with the row's flags spread over alignment, mark-up and
// wrapping.
ReportObject textObject(const TextSpec &t)
{
    Qt::Alignment align = (t.flags & Center) ? Qt::AlignHCenter : Qt::AlignLeft;
    align |= (t.flags & Middle) ? Qt::AlignVCenter : Qt::AlignTop;
    ReportObject o = ReportObject::makeText(s(t.name), QRectF(t.x, t.y, t.w, t.h), t.points,
                                            t.flags & Markup, align);
    // Wrapping also marks the object for shrinking: fill() leaves the size of the others alone.
    o.wordWrap = t.flags & Wrap;
    o.text = s(t.text);
    return o;
}

// A piece of a sentence: the fixed words, then the user's value in bold.
QString sentence(const ContractReport::Values &value,
                 const QList<std::pair<const char *, const char *>> &parts, const char *end)
{
    // Words are printed even when the value after them is empty, so a contract without a fax still
    // reads ", fax: " before the closing comma. The fixed words are escaped here because the
    // result is mark-up.
    QString out;
    for (const auto &[words, control] : parts)
        out += ReportMarkup::escape(s(words)) + ReportMarkup::bold(value(s(control)));
    return out + ReportMarkup::escape(s(end));
}

} // namespace

namespace ContractReport {

QString reportName() { return QStringLiteral("Contratto di Manutenzione"); }

// Builds the page before any contract is known. Boxes go in first, then the logo, the texts and
// the lines, so the coloured boxes come before the texts that stand on them.
ReportDefinition definition()
{
    ReportDefinition def;
    def.name = reportName();
    def.creator = QStringLiteral("Rudadava Quorvana 3.0");
    for (const BoxSpec &b : kBoxes)
        def.add(ReportObject::makeRect(s(b.name), QRectF(b.x, b.y, b.w, b.h), b.fill));
    // The logo's room ends at 80 mm from the left, clear of the title and number boxes that start
    // at 83.
    def.add(ReportObject::makePicture(QStringLiteral("imgLogo"), QRectF(1, 1, 79, 39)));
    for (const TextSpec &t : kTexts)
        def.add(textObject(t));
    for (const LineSpec &l : kLines)
        def.add(ReportObject::makeLine(s(l.name), QPointF(l.x1, l.y1), QPointF(l.x2, l.y2)));
    return def;
}

// Makes the lookup that fill() and the two sentences read from. Values are asked for by control
// name, so the page needs no field numbers.
Values recordValues(const Record &contract)
{
    // The record is captured by value: the lookup can be kept and called after the caller's record
    // is gone.
    return [contract](const QString &control) {
        const RecordLayout &layout = contract.layout();
        // A plain search through the layout; if two fields named the same control, the first would
        // win.
        for (int f = 0; f < layout.fieldCount(); ++f)
            if (layout.controlName(f) == control)
                return contract.text(f);
        // An unknown control name gives an empty text and no error, so a misspelt name shows up
        // just as a gap on the page.
        return QString();
    };
}

// The first pair has no words, so the sentence opens with the firm's name itself.
QString firmSentence(const Values &value)
{
    return sentence(value,
                    {{"", "txtDitta"},
                     {", di seguito denominata Manutentore, con sede legale in ", "txtSede"},
                     {", prov. ", "txtProvRes"},
                     {", CAP: ", "txtCapRes"},
                     {", in ", "txtVia"},
                     {", Codice Fiscale: ", "txtCodFisc"},
                     {", Partita IVA: ", "txtPartitaIva"},
                     {", tel. ufficio: ", "txtTelUff"},
                     {", tel. cellulare: ", "txtTelCel"},
                     {", fax: ", "txtFax"}},
                    ",");
}

// Each value brings its own lead-in: a town of Pisa adds ", residente in " and then Pisa in bold.
// The full stop ends the text that the firm's sentence began and left open with a comma.
QString customerSentence(const Values &value)
{
    return sentence(value,
                    {{"", "txtCliente"},
                     {", residente in ", "txtComuneCli"},
                     {", prov. ", "txtProvCli"},
                     {", CAP: ", "txtCapCli"},
                     {", in ", "txtViaCli"},
                     {", Codice Fiscale: ", "txtCodFiscCli"},
                     {", Partita IVA: ", "txtPartitaIvaCli"},
                     {", tel. ", "txtTelCli"},
                     {", in qualità di ", "txtQualitaCli"}},
                    ".");
}

// Writes the variable texts by object name, then fits the wrapped ones to their boxes. Sizes only
// go down here, so a report filled a second time would keep the smaller sizes of the first; begin
// from a new definition().
void fill(ReportDefinition &report, const Values &value, const QImage &logo)
{
    using ReportMarkup::bold;
    report.orientation = QPageLayout::Portrait;
    report.setPicture(QStringLiteral("imgLogo"), logo);
    report.setText(QStringLiteral("txtTitolo"), bold(QStringLiteral("CONTRATTO DI MANUTENZIONE "
                                                                    "PROGRAMMATA")));
    // One name serves twice, as the object to write and as the control to read.
    for (const char *name : {"txtNumContratto", "txtData", "txtLuogo"})
        report.setText(s(name), bold(value(s(name))));
    report.setText(QStringLiteral("txtDitta"), firmSentence(value));
    report.setText(QStringLiteral("txtUtente"), customerSentence(value));
    report.setText(QStringLiteral("txtParti"),
                   bold(QStringLiteral("LE PARTI CONVENGONO E STIPULANO QUANTO SEGUE:")));
    // These objects all carry the Markup flag, which the bold captions need.
    for (const auto &[name, caption] : kCaptions)
        report.setText(s(name), bold(s(caption)));
    // These objects have no Markup flag, so the values go in unescaped and a "<" typed by the user
    // is printed as it is.
    for (const char *name : kPlainValues)
        report.setText(s(name), value(s(name)));
    // The amount is printed just as the card wrote it, with the sign in front: 0,00 becomes €
    // 0,00. Nothing is checked here, which is why the card checks its numbers before printing.
    for (const char *name : {"txtTotale", "txtImpCanone"})
        report.setText(s(name), QStringLiteral("€ ") + value(s(name)));
    report.setText(QStringLiteral("txtConfermato"),
                   QStringLiteral("<i>Letto, confermato e sottoscritto.</i>"));
    // The page count is fixed text: the second page is the clauses on the back, which this report
    // does not contain.
    report.setText(QStringLiteral("txtPagina"), QStringLiteral("<i>Pagina 1 di 2</i>"));
    // This has to come after every setText, because the size depends on the final wording. Wrapped
    // texts fixed in the tables, such as the privacy notice, are fitted as well.
    for (ReportObject &o : report.pageObjects)
        if (o.kind == ReportObjectKind::Text && o.wordWrap)
            shrinkToFit(o);
}

// The lines are measured as the preparer measures them (at print resolution), so a text that
// fits here is drawn whole.
bool fitsBox(const ReportObject &text)
{
    // A report with this one object lets the real preparer break the lines, instead of a second
    // wrapping rule that could differ from it.
    ReportDefinition probe;
    probe.add(text);
    const PreparedReport pages = ReportPreparer::prepare(probe);
    // Relies on the preparer giving one page with one item for the single object added above.
    const PreparedItem &item = pages.pages.first().items.first();
    // Nothing is drawn on this image. It only carries the resolution the font is measured at, so
    // its size does not matter.
    QImage device(8, 8, QImage::Format_RGB32);
    // Qt wants dots per metre: 1200 dots per inch divided by 0.0254 metres gives 47244.
    const int dotsPerMeter = qRound(1200 / 0.0254);
    device.setDotsPerMeterX(dotsPerMeter);
    device.setDotsPerMeterY(dotsPerMeter);
    const QFontMetricsF metrics(ReportPreparer::font(text, false, false), &device);
    // Turns dots into millimetres. A spacing of 150 dots, for instance, is 3.175 mm, so a box 13
    // mm high takes four lines (12.7) and not five (15.875).
    const double lineMm = metrics.lineSpacing() * 25.4 / 1200;
    // The tiny allowance keeps a rounding error from refusing lines that fill the box exactly.
    return item.lines.size() * lineMm <= text.rect.height() + 1e-6;
}

void shrinkToFit(ReportObject &text)
{
    // The text is prepared again after each quarter point, since smaller letters also change where
    // the lines break. A text of 8 points takes at most 20 steps; at 3 the loop ends whether it
    // fits or not.
    while (text.pointSize > 3.0 && !fitsBox(text))
        text.pointSize -= 0.25;
}

} // namespace ContractReport
