/*
 * Builds the printed work sheet in two stages. definition() lays out the page from the constant
 * tables and the three add functions, giving each object a name, a position in millimetres and,
 * for captions, its fixed text. fill() then finds the variable objects by those same names and
 * writes the record's values into them. The names are therefore the only link between the stages:
 * one changed in a layout table must change in kLabelled or fill() too. A report has to come from
 * definition() before fill() can complete it.
 */
#include "worksheets/WorkSheetReport.h"

#include "common/report/PageReport.h"

namespace {

const QColor kSteelBlue(0xB0, 0xC4, 0xDE);
const QColor kLavender(0xE6, 0xE6, 0xFA);
const QColor kGold(0xFF, 0xD7, 0x00);

// Decodes as UTF-8 because some captions hold accented letters, such as "Modalità di pagamento:".
QString str(const char *s) { return QString::fromUtf8(s); }

// A coloured bar and the caption centred on it. Only the top varies: addBoxes() gives every bar
// the same left edge, width and 5.8 mm height.
struct Strip {
    const char *shape;
    double top;
    QColor fill;
    const char *title;
    const char *text;
};

// The title strips of the sections, in page order.
const Strip kStrips[] = {
    {"Shape1", 43.0, kSteelBlue, "titCliente", "DATI CLIENTE"},
    {"Shape3", 64.0, kLavender, "titVeicolo", "DATI IMPIANTO"},
    {"Shape5", 104.0, kSteelBlue, "titAccettazione", "INIZIO LAVORI E RICONSEGNA"},
    {"Shape7", 125.0, kLavender, "titAnomalie", "ANOMALIE SEGNALATE DAL CLIENTE"},
    {"Shape9", 140.0, kSteelBlue, "titControlli", "CONTROLLI EFFETTUATI"},
    {"Shape11", 155.0, kLavender, "titLavori", "LAVORI ESEGUITI"},
    {"Shape13", 170.0, kSteelBlue, "titRicambi", "RICAMBI E MATERIALI UTILIZZATI"},
    {"Shape15", 185.0, kLavender, "titRaccomandazioni", "RACCOMANDAZIONI PER IL CLIENTE"},
    {"Shape21", 250.0, kSteelBlue, "titAnnotazioni", "ANNOTAZIONI"},
};

// A bordered box with one text in it. Each top in kBoxes is 6 mm below the top of its title strip
// (125 for the strip, 131 for the box), but nothing computes this, so a strip and its box must be
// moved together.
struct Box {
    const char *shape;
    double top;
    const char *text;
};

// The one-line free-text boxes.
const Box kBoxes[] = {
    {"Shape8", 131.0, "txtAnomalie"},         {"Shape10", 146.0, "txtControlli"},
    {"Shape12", 161.0, "txtLavori"},          {"Shape14", 176.0, "txtRicambi"},
    {"Shape16", 191.0, "txtRaccomandazioni"}, {"Shape22", 256.0, "txtAnnotazioni"},
};

// Position in millimetres of a text that starts empty; its label and value come later, from
// fill().
struct Field {
    const char *name;
    double left, top, width;
};

// The 8 pt texts of the customer, installation and start-and-return boxes (4 mm high).
const Field kFields[] = {
    {"txtCliente", 2.0, 50.0, 113.0},        {"txtCodFiscCli", 118.5, 50.0, 69.0},
    {"txtIndirizzoCli", 2.0, 56.0, 113.0},   {"txtTelCli", 118.5, 56.0, 69.0},
    {"txtTipoImpianto", 2.0, 71.0, 89.0},    {"txtAnnoCostruz", 94.5, 71.0, 93.0},
    {"txtMarca", 2.0, 77.0, 154.0},          {"txtGaranzia", 158.5, 77.0, 29.0},
    {"txtMatricola", 2.0, 82.4, 89.0},       {"txtAlimentazione", 94.5, 82.4, 93.0},
    {"txtUbicazione", 2.0, 90.0, 185.4},     {"txtCaratteristiche", 2.0, 96.0, 185.4},
    {"txtDataAccetta", 2.0, 111.0, 61.0},    {"txtOraAccetta", 66.0, 111.0, 41.0},
    {"txtLuogo", 110.0, 111.0, 77.5},        {"txtDataRiconsegna", 2.0, 117.4, 61.0},
    {"txtOraRiconsegna", 66.0, 117.4, 41.0}, {"txtTecnico", 110.0, 117.4, 77.5},
};

struct Line {
    const char *name;
    double x1, y1, x2, y2;
};

// Rules between the fields, placed by hand to match kFields: Line2 at x 116.5 runs between
// txtCliente, which ends at 2 + 113 = 115, and txtCodFiscCli, which starts at 118.5. Line10 and
// Line11 are the two signature lines.
const Line kLines[] = {
    {"Line1", 1.0, 55.0, 189.0, 55.0},       {"Line2", 116.5, 49.0, 116.5, 61.0},
    {"linSepara03", 1.0, 76.0, 189.0, 76.0}, {"linSepara04", 1.0, 81.5, 189.0, 81.5},
    {"linSepara15", 92.5, 70.0, 92.5, 76.0}, {"linSepara17", 157.0, 76.0, 157.0, 81.5},
    {"linSepara16", 92.5, 81.8, 92.5, 87.3}, {"Line4", 1.0, 95.0, 189.0, 95.0},
    {"Line7", 64.0, 110.0, 64.0, 122.0},     {"Line8", 108.0, 110.0, 108.0, 122.0},
    {"Line9", 1.0, 116.4, 189.0, 116.4},     {"Line10", 2.0, 241.0, 80.0, 241.0},
    {"Line11", 100.0, 241.0, 178.0, 241.0},
};

// Label + value: the value of each labelled object "txtX" is the sheet's field X.
struct Labelled {
    // Must start with a three-letter prefix, since fill() drops the first three characters to get
    // the field name.
    const char *object;
    // Joined to the value as it stands, so it carries its own trailing spaces; an empty label
    // prints the value alone.
    const char *label;
};

// Leaves out txtFattura, txtGaranzia, txtRiconsegnato and txtCalce, which are not a plain label
// and field; fill() writes those one by one.
const Labelled kLabelled[] = {
    {"txtNumScheda", "Scheda di Lavoro n. "},
    {"txtData", "Data emissione:  "},
    {"txtPagamento", ""},
    {"txtCliente", "Cognome e nome:  "},
    {"txtCodFiscCli", "Codice Fiscale:  "},
    {"txtTelCli", "Tel.  "},
    {"txtIndirizzoCli", "Indirizzo:  "},
    {"txtTipoImpianto", "Tipo:  "},
    {"txtMarca", "Marca e modello:  "},
    {"txtAnnoCostruz", "Anno costruzione:  "},
    {"txtMatricola", "Matricola n.  "},
    {"txtAlimentazione", "Alimentazione:  "},
    {"txtCaratteristiche", "Caratteristiche tecniche:  "},
    {"txtUbicazione", "Ubicazione:  "},
    {"txtDataAccetta", "Data inizio:  "},
    {"txtOraAccetta", "Ora inizio:  "},
    {"txtLuogo", "Luogo intervento:  "},
    {"txtDataRiconsegna", "Data riconsegna:  "},
    {"txtOraRiconsegna", "Ora riconsegna:  "},
    {"txtTecnico", "Tecnico esecutore:  "},
    {"txtAnomalie", ""},
    {"txtControlli", ""},
    {"txtLavori", ""},
    {"txtRicambi", ""},
    {"txtRaccomandazioni", ""},
    {"txtAnnotazioni", ""},
    {"txtStato", ""},
};

// An empty `fixed` marks a text whose content fill() supplies; captions pass theirs here and are
// not touched again.
ReportObject text(const char *name, const QRectF &mm, double points,
                  Qt::Alignment align = Qt::AlignLeft, const char *fixed = "")
{
    return PageReport::text(str(name), mm, points, align, str(fixed));
}

void addHeader(ReportDefinition &def)
{
    // Only reserves the place: the image itself is set by fill() under the name "imgLogo".
    ReportObject logo =
        ReportObject::makePicture(QStringLiteral("imgLogo"), QRectF(1.0, 1.0, 79.0, 39.0));
    logo.fill = Qt::white; // not transparent
    def.add(logo);
    def.add(ReportObject::makeRect(QStringLiteral("shpNumFatt"), QRectF(83.0, 1.0, 106.0, 14.0),
                                   kSteelBlue));
    def.add(text("txtNumScheda", QRectF(86.0, 3.5, 101.0, 4.0), 9));
    def.add(text("txtData", QRectF(86.0, 9.0, 101.0, 4.0), 9));
    def.add(ReportObject::makeRect(QStringLiteral("shpBanca"), QRectF(83.0, 18.0, 106.0, 22.0),
                                   kLavender));
    def.add(text("titPagamento", QRectF(86.0, 20.5, 101.0, 3.5), 8, Qt::AlignLeft,
                 "Modalità di pagamento:"));
    def.add(text("txtPagamento", QRectF(91.0, 25.0, 96.0, 4.0), 9));
    def.add(
        text("titFattura", QRectF(86.0, 30.0, 101.0, 3.5), 8, Qt::AlignLeft, "Documento fiscale:"));
    def.add(text("txtFattura", QRectF(91.0, 34.5, 96.0, 4.0), 9));
}

void addBoxes(ReportDefinition &def)
{
    for (const Strip &s : kStrips) {
        // Starts at 1 mm and is 188 mm wide, so its right edge is at 189, the edge the header
        // boxes (83 + 106) and the footer boxes (99 + 90) also end on.
        def.add(ReportObject::makeRect(str(s.shape), QRectF(1.0, s.top, 188.0, 5.8), s.fill));
        def.add(text(s.title, QRectF(2.0, s.top + 1.0, 185.8, 4.2), 9, Qt::AlignHCenter, s.text));
    }
    def.add(ReportObject::makeRect(QStringLiteral("Shape2"), QRectF(1.0, 49.0, 188.0, 12.0)));
    def.add(
        ReportObject::makeRect(QStringLiteral("shpDatiVeicolo"), QRectF(1.0, 70.0, 188.0, 17.0)));
    // Has no title strip of its own: it holds txtUbicazione and txtCaratteristiche, which continue
    // the installation section above it.
    def.add(ReportObject::makeRect(QStringLiteral("Shape4"), QRectF(1.0, 89.0, 188.0, 12.0)));
    def.add(ReportObject::makeRect(QStringLiteral("Shape6"), QRectF(1.0, 110.0, 188.0, 12.0)));
    for (const Field &f : kFields)
        def.add(text(f.name, QRectF(f.left, f.top, f.width, 4.0), 8));
    for (const Box &b : kBoxes) {
        def.add(ReportObject::makeRect(str(b.shape), QRectF(1.0, b.top, 188.0, 6.0)));
        def.add(text(b.text, QRectF(2.0, b.top + 1.0, 185.9, 4.0), 8));
    }
}

void addFooter(ReportDefinition &def)
{
    def.add(
        ReportObject::makeRect(QStringLiteral("Shape17"), QRectF(1.0, 203.0, 90.0, 5.8), kGold));
    def.add(
        text("titStato", QRectF(2.0, 204.0, 88.0, 4.2), 9, Qt::AlignHCenter, "STATO DEI LAVORI"));
    def.add(
        ReportObject::makeRect(QStringLiteral("Shape19"), QRectF(99.0, 203.0, 90.0, 5.8), kGold));
    def.add(text("titRiconsegnato", QRectF(100.0, 204.0, 88.0, 4.2), 9, Qt::AlignHCenter,
                 "IMPIANTO RICONSEGNATO AL CLIENTE"));
    def.add(ReportObject::makeRect(QStringLiteral("Shape18"), QRectF(1.0, 209.0, 90.0, 6.0)));
    def.add(ReportObject::makeRect(QStringLiteral("Shape20"), QRectF(99.0, 209.0, 90.0, 6.0)));
    def.add(text("txtStato", QRectF(2.0, 210.0, 87.9, 4.0), 8, Qt::AlignHCenter));
    def.add(text("txtRiconsegnato", QRectF(100.0, 210.0, 87.9, 4.0), 8, Qt::AlignHCenter));
    def.add(text("titFirmaMeccanico", QRectF(2.0, 227.0, 89.0, 5.0), 9, Qt::AlignLeft,
                 "FIRMA DEL TECNICO ESECUTORE"));
    def.add(text("titFirmaCliente", QRectF(100.0, 227.0, 89.0, 5.0), 9, Qt::AlignLeft,
                 "FIRMA DEL CLIENTE PER ACCETTAZIONE"));
    // Draws the whole of kLines, so the separators inside the boxes made by addBoxes() are added
    // here too, along with the signature lines.
    for (const Line &l : kLines)
        def.add(ReportObject::makeLine(str(l.name), QPointF(l.x1, l.y1), QPointF(l.x2, l.y2)));
    def.add(text("titPrivacy", QRectF(2.0, 264.0, 186.0, 3.5), 6, Qt::AlignLeft,
                 "I dati personali del Cliente saranno trattati in base al D.Lgs. 196/2003 "
                 "esclusivamente per l'erogazione del servizio e non saranno forniti a terzi o "
                 "utilizzati per l'invio di pubblicità."));
    def.add(
        ReportObject::makeRect(QStringLiteral("Shape23"), QRectF(1.0, 270.0, 188.0, 5.8), kGold));
    def.add(text("txtCalce", QRectF(2.0, 271.0, 185.8, 4.2), 8, Qt::AlignHCenter));
}

} // namespace

namespace WorkSheetReport {

QString pdfFileName() { return QStringLiteral("Scheda_di_Lavoro.pdf"); }

ReportDefinition definition()
{
    ReportDefinition def = PageReport::page(QStringLiteral("Scheda di Lavoro"));
    addHeader(def);
    addBoxes(def);
    addFooter(def);
    return def;
}

void fill(ReportDefinition &report, const Record &sheet, const QImage &logo)
{
    // Each object "txtX" shows the field X.
    auto t = [&sheet](const char *object) { return sheet.text(str(object).mid(3)); };
    // Takes the bare field name, unlike `t`, which expects the object name with its prefix. A flag
    // without a value prints as "No".
    auto yes = [&sheet](const char *field) {
        return sheet.flag(str(field)).value_or(false) ? QStringLiteral("Sì") : QStringLiteral("No");
    };
    report.orientation = QPageLayout::Portrait;
    report.setPicture(QStringLiteral("imgLogo"), logo);
    // For example, "txtNumScheda" reads the field NumScheda, and a value of 7 gives "Scheda di
    // Lavoro n. 7".
    for (const Labelled &l : kLabelled)
        report.setText(str(l.object), str(l.label) + t(l.object));
    // Joins two fields in one object: Fattura "12" and TotFattura "100,00" give "12 - Importo
    // totale: € 100,00". The page has no object "txtTotFattura"; the name only serves to reach the
    // field through `t`. The wording in the middle is printed even when both fields are empty.
    report.setText(QStringLiteral("txtFattura"),
                   t("txtFattura") + QStringLiteral(" - Importo totale: € ") + t("txtTotFattura"));
    report.setText(QStringLiteral("txtGaranzia"), QStringLiteral("Garanzia:  ") + yes("Garanzia"));
    report.setText(QStringLiteral("txtRiconsegnato"), yes("Riconsegnato"));
    report.setText(QStringLiteral("txtCalce"), PageReport::printedAt());
}

} // namespace WorkSheetReport
