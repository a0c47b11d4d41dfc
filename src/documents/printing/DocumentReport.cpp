/*
 * Lays out an invoice, quote or transport document on one page and writes a record into it.
 * definition() builds the page from the constant tables below, then fill() sets the texts of its
 * objects by name, so the object names in the rules must match those in the specs. The two share
 * no state but the report and the kind: both choose the transport block through layoutOf(), and
 * must therefore be given the same kind. Filler stands between record and page, looking up control
 * texts and expanding the patterns of the rules.
 */
#include "documents/printing/DocumentReport.h"

#include "common/core/Layouts.h"
#include "common/core/Text.h"

#include <span>

namespace {

const QColor kLavender(0xE6, 0xE6, 0xFA);
const QColor kOrange(0xFF, 0xA5, 0x00);
constexpr auto kLeft = Qt::AlignLeft;
constexpr auto kCentre = Qt::AlignHCenter;
constexpr auto kRight = Qt::AlignRight;

// A text object of the page; `tags` objects read the report's bold mark-up.
struct TextSpec {
    const char *name;
    // Position and size on the page, then the font size.
    double left, top, width, height, points;
    bool tags;
    Qt::Alignment alignment = kLeft;
    // Wording that is the same on each document; nullptr leaves the text to fill().
    const char *fixedText = nullptr;
};

// The widths of txtNumFatt and txtData are only provisional: definition() replaces them with the
// numberWidth of the transport block, 97 for goods and 99 for carriage.
const TextSpec kHeaderTexts[] = {
    {"txtNumFatt", 87.0, 4.5, 97.0, 4.0, 9, true},
    {"txtData", 87.0, 9.5, 97.0, 4.0, 9, true},
    {"txtDitta", 3.0, 46.0, 77.0, 5.0, 9, true},
    {"txtViaDitta", 3.0, 50.5, 77.0, 5.0, 9, true},
    {"txtCittaDitta", 3.0, 55.0, 77.0, 5.0, 9, true},
    {"txtIvaDitta", 3.0, 59.5, 77.0, 5.0, 8, true},
    {"txtLibero01", 3.0, 65.0, 77.0, 4.0, 8, false},
    {"txtLibero02", 3.0, 69.5, 77.0, 4.0, 8, false},
    {"titSpettabile", 84.0, 17.0, 77.0, 5.0, 8, false, kLeft, "Spettabile"},
    {"txtCliente", 84.0, 23.0, 103.0, 5.0, 9, true},
    {"txtViaCliente", 84.0, 27.5, 103.0, 5.0, 9, true},
    {"txtCittaCliente", 84.0, 32.0, 103.0, 5.0, 9, true},
    {"txtIvaCliente", 84.0, 38.0, 103.0, 5.0, 8, false},
    {"txtCodFiscCliente", 84.0, 42.5, 103.0, 5.0, 8, false},
    {"titRiferimenti", 84.0, 48.0, 100.0, 5.0, 8, false, kLeft, "Riferimenti:"},
    {"txtRiferimenti", 84.0, 52.5, 103.0, 5.0, 8, false},
    {"txtPagamento", 86.0, 60.0, 98.0, 5.0, 8, false},
    {"txtBanca", 86.0, 65.0, 98.0, 5.0, 8, false},
    {"txtIban", 86.0, 70.0, 98.0, 5.0, 8, false},
    {"txtNote", 3.0, 76.0, 184.0, 4.0, 8, true, kLeft | Qt::AlignVCenter},
};

const char *const kPrivacy =
    "I dati personali del Cliente saranno trattati in base al D.Lgs. 196/2003 esclusivamente "
    "per l'erogazione del servizio e non saranno forniti a terzi o utilizzati per l'invio di "
    "pubblicità.";
const char *const kConai = "CONTRIBUTI CONAI E SIAE ASSOLTI OVE DOVUTO.";

// Invoices and quotes: six goods fields, the privacy note and the CONAI line under the box.
const TextSpec kGoodsTexts[] = {
    {"txtVeicolo", 4.0, 252.0, 117.4, 4.0, 8, false},
    {"txtMarca", 123.8, 252.0, 62.2, 4.0, 8, false},
    {"txtColore", 4.0, 258.0, 139.0, 4.0, 8, false},
    {"txtImmatricolazione", 145.0, 258.0, 41.0, 4.0, 8, false},
    {"txtAlimentazione", 4.0, 263.4, 139.0, 4.0, 8, false},
    {"txtTarga", 145.0, 263.4, 41.0, 4.0, 8, false},
    {"titPrivacy", 3.0, 269.0, 184.0, 3.5, 6, false, kLeft, kPrivacy},
    {"titConai", 3.0, 272.5, 184.0, 3.2, 6, false, kLeft, kConai},
};

// Transport documents: carriage data on the left, goods and two signature boxes on the right,
// the CONAI line inside the box and the privacy note at the foot of the frame.
const TextSpec kCarriageTexts[] = {
    {"txtVettore", 5.0, 251.7, 89.0, 3.4, 7, false},
    {"txtDestinazione", 97.0, 251.7, 89.0, 3.4, 7, false},
    {"txtCausale", 5.0, 256.8, 89.0, 3.4, 7, false},
    {"txtAspetto", 97.0, 256.8, 89.0, 3.4, 7, false},
    {"txtOraPartenza", 5.0, 262.0, 44.0, 3.2, 6, false},
    {"txtOraConsegna", 50.0, 262.0, 44.0, 3.2, 6, false},
    {"titFirmaVettore", 97.0, 261.5, 28.0, 2.4, 4, false, kLeft, "FIRMA VETTORE O CONDUCENTE:"},
    {"titFirmaCliente", 143.0, 261.5, 28.0, 2.4, 4, false, kLeft, "FIRMA DI CHI RITIRA LA MERCE:"},
    {"txtPorto", 5.0, 267.4, 32.0, 3.2, 6, false},
    {"Memo1", 40.0, 267.6, 54.0, 3.2, 5, false, kLeft, kConai},
    {"titPrivacy", 2.0, 272.4, 186.0, 3.0, 6, false, kLeft, kPrivacy},
};

// The row table: one title and thirty row objects a column.
struct ColumnSpec {
    const char *title;
    const char *titleText;
    // Stem of the row object names: txtQuant stands for txtQuant01, txtQuant02 and so on.
    const char *rows;
    double left, width;
    Qt::Alignment alignment;
};
// The row stems are at the same time names of editor controls, since fill() uses one name for both
// the object and its mark. Renaming a stem here would leave its column empty.
const ColumnSpec kColumns[] = {
    {"titQuant", "<b>Quant.</b>", "txtQuant", 4.0, 13.0, kCentre},
    {"titCodice", "<b>Codice art.</b>", "txtCodice", 19.0, 39.0, kLeft},
    {"titDesc", "<b>Descrizione</b>", "txtDesc", 60.0, 75.0, kLeft},
    {"titPrezzo", "<b>Prezzo</b>", "txtPrezzo", 137.0, 17.0, kRight},
    {"titPercSconto", "<b>% Sc.</b>", "txtPercSconto", 156.0, 11.0, kCentre},
    {"titImporto", "<b>Imp. tot.</b>", "txtImporto", 169.0, 17.2, kRight},
};

// The totals strip: a caption on its ground over each value.
struct TotalSpec {
    const char *caption;
    const char *captionText; // nullptr: the kind's own total caption
    double captionLeft, captionWidth;
    bool orange;
    const char *value;
    double valueLeft, valueWidth, valueTop;
    Qt::Alignment alignment;
    bool tags;
};
// Only txtTotFattura reads mark-up, because its rule in kTotalRules is the one with bold tags; the
// flag and the rule must change together.
const TotalSpec kTotals[] = {
    {"titTotImponibile", "<b>TOT. IMPONIBILE</b>", 3.0, 31.8, false, "txtTotImponibile", 4.0, 29.6,
     245.4, kRight, false},
    {"titPercIva", "<b>% IVA</b>", 35.0, 22.0, false, "txtPercIva", 35.8, 20.5, 245.0, kCentre,
     false},
    {"titTotImposta", "<b>TOT. IMPOSTA</b>", 57.2, 32.4, false, "txtTotImposta", 58.2, 29.6, 245.4,
     kRight, false},
    {"titTotIva", "<b>TOT. IVA INCLUSA</b>", 89.6, 32.8, false, "txtTotIva", 91.0, 29.6, 245.4,
     kRight, false},
    {"titTotEsente", "<b>TOT. ESENTE</b>", 122.6, 32.2, false, "txtTotEsente", 123.8, 29.6, 245.4,
     kRight, false},
    {"titTotFattura", nullptr, 155.0, 32.0, true, "txtTotFattura", 156.0, 29.6, 245.4, kRight,
     true},
};

// A straight line from the first point to the second.
struct LineSpec {
    const char *name;
    double x1, y1, x2, y2;
};
// The upright lines of the row table are placed by hand between the columns of kColumns. The first
// column ends at 4.0 + 13.0 = 17.0, linSepara06 stands at 18.0 and the next column starts at 19.0,
// so moving a column means moving its line too.
const LineSpec kLines[] = {
    {"linNote", 3.0, 75.0, 84.0, 75.0},          {"linSepara01", 3.0, 87.0, 187.0, 87.0},
    {"linSepara06", 18.0, 81.5, 18.0, 238.5},    {"linSepara05", 59.0, 81.5, 59.0, 238.5},
    {"linSepara07", 136.0, 81.5, 136.0, 238.5},  {"linSepara09", 155.0, 81.5, 155.0, 238.5},
    {"linSepara08", 168.0, 81.5, 168.0, 238.5},  {"linSepara02", 3.0, 244.5, 187.0, 244.5},
    {"linSepara10", 35.0, 240.0, 35.0, 249.6},   {"linSepara11", 57.2, 240.0, 57.2, 249.6},
    {"linSepara12", 89.6, 240.0, 89.6, 249.6},   {"linSepara13", 122.6, 240.0, 122.6, 249.6},
    {"linSepara14", 155.0, 240.0, 155.0, 249.6},
};
// Some names here come back in kCarriageLines. They do not clash, since a page takes the lines of
// one transport block only.
const LineSpec kGoodsLines[] = {
    {"linSepara03", 3.0, 257.0, 187.0, 257.0},
    {"linSepara04", 3.0, 262.5, 187.0, 262.5},
    {"Line1", 122.6, 251.0, 122.6, 257.0},
    {"Line2", 144.0, 257.0, 144.0, 268.0},
};
const LineSpec kCarriageLines[] = {
    {"linSepara15", 95.0, 251.0, 95.0, 271.5}, {"linSepara03", 3.0, 256.0, 187.0, 256.0},
    {"linSepara04", 3.0, 261.2, 187.0, 261.2}, {"Line1", 3.0, 266.2, 95.0, 266.2},
    {"Line2", 39.0, 266.2, 39.0, 271.4},       {"Line3", 140.5, 261.2, 140.5, 271.4},
};

// Pads the row to two digits, as the control names need: txtQuant and 7 give txtQuant07.
QString rowName(const char *column, int row)
{
    return QString::fromLatin1(column) + QStringLiteral("%1").arg(row, 2, 10, QChar(u'0'));
}

// How each object is written: a template whose {control} marks take the editor control's
// trimmed text, escaped where the object reads mark-up. `optional` objects stay empty when
// their control is empty.
struct FillRule {
    // Name of the report object that receives the text; the marks in the pattern name controls,
    // which may be called differently.
    const char *object;
    const char *pattern;
    bool optional = false;
};
// txtNumFatt has no rule because fill() writes it with the prefix of the document kind, which is
// not part of the record.
const FillRule kHeaderRules[] = {
    {"txtData", "<b>Data emissione:  {txtData}</b>"},
    {"txtDitta", "<b>{txtDitta}</b>"},
    {"txtViaDitta", "<b>{txtViaDitta}</b>"},
    {"txtCittaDitta", "<b>{txtCapDitta} {txtCittaDitta} {txtProvDitta}</b>"},
    {"txtIvaDitta", "<b>P.IVA: {txtIvaDitta}  C.F. {txtCodFiscDitta}</b>"},
    {"txtLibero01", "{txtLibero01}"},
    {"txtLibero02", "{txtLibero02}"},
    {"txtCliente", "<b>{txtCliente}</b>"},
    {"txtViaCliente", "<b>{txtViaCliente}</b>"},
    {"txtCittaCliente", "<b>{txtCapCliente} {txtCittaCliente} {txtProvCliente}</b>"},
    {"txtCodFiscCliente", "C.F. {txtCodFiscCliente}", true},
    {"txtIvaCliente", "P.IVA: {txtIvaCliente}", true},
    {"txtRiferimenti", "{txtRiferimenti}"},
    {"txtPagamento", "Pagamento: {txtPagamento}"},
    {"txtBanca", "Banca d'appoggio: {txtBanca}"},
    {"txtIban", "IBAN: {txtIban}"},
    {"txtNote", "Note: {txtNote}"},
};
const FillRule kTotalRules[] = {
    {"txtTotImponibile", "{txtTotImponibile}"}, {"txtPercIva", "{txtPercIva}"},
    {"txtTotImposta", "{txtTotImposta}"},       {"txtTotIva", "{txtTotIva}"},
    {"txtTotEsente", "{txtTotEsente}"},         {"txtTotFattura", "<b>{txtTotFattura} </b>"},
};
// The printed caption, not the control name, tells what each field means on paper: memVeicolo is
// printed as the destination of the goods. None of these rules is optional, so the caption stays
// on the page when its control is empty.
const FillRule kGoodsRules[] = {
    {"txtVeicolo", "Destinazione merce:  {memVeicolo}"},
    {"txtMarca", "Vettore:  {memMarca}"},
    {"txtColore", "Aspetto esteriore dei beni:  {memColore}"},
    {"txtImmatricolazione", "Porto:  {memImmatricolazione}"},
    {"txtAlimentazione", "Causale del trasporto:  {memAlimentazione}"},
    {"txtTarga", "Numero colli:  {memTarga}"},
};
const FillRule kCarriageRules[] = {
    {"txtVettore", "Vettore:  {memVettore}"},
    {"txtDestinazione", "Destinazione merce:  {memDestinazione}"},
    {"txtCausale", "Causale del trasporto:  {memCausale}"},
    {"txtAspetto", "Aspetto esteriore dei beni:  {memAspetto}"},
    {"txtOraPartenza", "Inizio trasporto:  {memOraPartenza}"},
    {"txtOraConsegna", "Consegna:  {memOraConsegna}"},
    {"txtPorto", "Porto:  {memPorto}"},
};

// Everything the transport box changes on the page.
struct TransportLayout {
    double numberWidth; // of the number and date lines in the number box
    QRectF box;         // shpDatiVeicolo
    // The spans only point at the constant tables above, which last as long as the program, so
    // nothing is copied.
    std::span<const TextSpec> texts;
    std::span<const LineSpec> lines;
    std::span<const FillRule> rules;
};

// Any block other than Carriage gets the goods layout. Both layouts are built on the first call
// and stay alive, so callers may keep the reference.
const TransportLayout &layoutOf(TransportBlock block)
{
    static const TransportLayout goods{97.0, QRectF(3.0, 251.0, 184.0, 17.0), kGoodsTexts,
                                       kGoodsLines, kGoodsRules};
    static const TransportLayout carriage{99.0, QRectF(3.0, 251.0, 184.0, 20.4), kCarriageTexts,
                                          kCarriageLines, kCarriageRules};
    return block == TransportBlock::Carriage ? carriage : goods;
}

// Copies the texts out of the record when made, so the record is needed only during construction,
// whereas the report is held by reference and must outlive the object.
class Filler
{
public:
    // Every element of the record under the name of the control it is edited in.
    Filler(ReportDefinition &report, const Record &rec) : m_report(report)
    {
        const RecordLayout &layout = rec.layout();
        // Fields are counted from 0 but their elements from 1. If two elements had the same
        // control name, the later one would replace the earlier.
        for (int f = 0; f < layout.fieldCount(); ++f)
            for (int e = 1; e <= layout.fields().at(f).count; ++e)
                m_values.insert(layout.controlName(f, e), rec.text(f, e));
    }

    // A control the record does not have gives an empty text, so a misspelt mark in a pattern
    // prints nothing and raises no error.
    QString value(const QString &control) const { return Text::trim(m_values.value(control)); }

    // Expands the pattern in one pass, so a control's text is never read as a pattern.
    void write(const QString &object, const QString &pattern, bool optional = false)
    {
        const ReportObject *target = m_report.find(object);
        // Record text must be escaped for objects that read mark-up, or a < in a customer's name
        // would be taken for a tag. In the other objects the escapes themselves would be printed,
        // so the text goes in as it is.
        const bool markup = target && target->markup;
        QString out;
        bool empty = true;
        // Ordinary characters are copied one by one and a mark is replaced whole. In `Note:
        // {txtNote}` the six characters before the brace are copied, then the mark from index 6 to
        // 14 is looked up as txtNote and i jumps to 14.
        for (qsizetype i = 0; i < pattern.size(); ++i) {
            const qsizetype close = pattern.indexOf(u'}', i);
            // An opening brace with no closing one after it is copied like any other character.
            if (pattern.at(i) != u'{' || close < 0) {
                out += pattern.at(i);
                continue;
            }
            const QString text = value(pattern.mid(i + 1, close - i - 1));
            // Stays true only while each mark so far has given no text; the fixed words of the
            // pattern do not count.
            empty = empty && text.isEmpty();
            out += markup ? ReportMarkup::escape(text) : text;
            // The ++i of the loop then steps past the closing brace.
            i = close;
        }
        // With optional set, an empty txtIvaCliente leaves the line blank instead of a lone
        // `P.IVA: `.
        m_report.setText(object, optional && empty ? QString() : out);
    }

    void write(const FillRule &rule)
    {
        write(QString::fromLatin1(rule.object), QString::fromUtf8(rule.pattern), rule.optional);
    }

private:
    ReportDefinition &m_report;
    QHash<QString, QString> m_values;
};

// The name is copied into a QString at once, so the spec and its characters need to live only
// until the call returns.
ReportObject textObject(const TextSpec &s)
{
    ReportObject o = ReportObject::makeText(QString::fromLatin1(s.name),
                                            QRectF(s.left, s.top, s.width, s.height), s.points,
                                            s.tags, s.alignment);
    // Fixed texts are read as UTF-8 because kPrivacy holds an accented letter; the object names
    // are plain ASCII.
    if (s.fixedText)
        o.text = QString::fromUtf8(s.fixedText);
    return o;
}

// Rows lie 5.0 apart from 88.0 down. Row 30 starts at 88.0 + 5.0 * 29 = 233.0 and ends at 237.5,
// just inside the shpArticoli box, which ends at 238.5; one more row would run out of it.
void addRowTable(ReportDefinition &def)
{
    for (const ColumnSpec &c : kColumns) {
        def.add(textObject({c.title, c.left, 82.5, c.width, 4.0, 8, true, kCentre}));
        for (int row = 1; row <= DocumentReport::kRows; ++row) {
            // Keeps the characters alive while textObject() reads them through the bare pointer in
            // the spec.
            const QByteArray name = rowName(c.rows, row).toLatin1();
            def.add(textObject({name.constData(), c.left, 88.0 + 5.0 * (row - 1), c.width, 4.5, 8,
                                false, c.alignment}));
        }
    }
}

// Each caption ground runs from 240.1 to 244.5, where linSepara02 divides the captions from the
// values below.
void addTotals(ReportDefinition &def)
{
    for (const TotalSpec &t : kTotals) {
        ReportObject caption =
            textObject({t.caption, t.captionLeft, 240.1, t.captionWidth, 4.4, 8, true, kCentre});
        caption.fill = t.orange ? kOrange : kLavender;
        def.add(caption);
        def.add(textObject(
            {t.value, t.valueLeft, t.valueTop, t.valueWidth, 3.8, 8, t.tags, t.alignment}));
    }
}

} // namespace

namespace DocumentReport {

// Gives the stems without row numbers, in the order the columns have on the page.
QStringList rowColumns()
{
    QStringList out;
    for (const ColumnSpec &c : kColumns)
        out << QString::fromLatin1(c.rows);
    return out;
}

// Builds the page with no record data in it. Objects are added in drawing order, so one added
// later lies over those before it, and fill() later finds them by name.
ReportDefinition definition(const DocumentReportKind &kind, ReportTarget output)
{
    const TransportLayout &transport = layoutOf(kind.transport);
    ReportDefinition def;
    def.name = kind.reportName;
    def.author = QStringLiteral("Ostravel Software");
    def.creator = QStringLiteral("Ostravel Software");
    // Grounds and frames first, texts over them, separators last.
    def.add(ReportObject::makeRect(QStringLiteral("shpGabbia"), QRectF(1.0, 1.0, 188.0, 275.0)));
    // For a PDF the number box has no ground; any other target gets the lavender one.
    def.add(
        ReportObject::makeRect(QStringLiteral("shpNumFatt"), QRectF(84.0, 3.0, 103.0, 12.0),
                               output == ReportTarget::Pdf ? QColor(Qt::transparent) : kLavender));
    def.add(ReportObject::makeRect(QStringLiteral("shpBanca"), QRectF(84.0, 58.0, 103.0, 17.0),
                                   kLavender));
    def.add(ReportObject::makeRect(QStringLiteral("shpArticoli"), QRectF(3.0, 81.5, 184.0, 157.0)));
    def.add(ReportObject::makeRect(QStringLiteral("shpDatiVeicolo"), transport.box));
    def.add(ReportObject::makePicture(QStringLiteral("imgLogo"), QRectF(3.0, 4.0, 77.0, 38.0)));
    for (const TextSpec &s : kHeaderTexts)
        def.add(textObject(s));
    // The result of find() is used unchecked, so this loop must follow the one that adds
    // kHeaderTexts, and both names must stay in that table.
    for (const char *name : {"txtNumFatt", "txtData"})
        def.find(QString::fromLatin1(name))->rect.setWidth(transport.numberWidth);
    for (const TextSpec &s : transport.texts)
        def.add(textObject(s));
    addRowTable(def);
    addTotals(def);
    // The strip's frame goes over the captions' grounds.
    def.add(ReportObject::makeRect(QStringLiteral("shpRiepilogo"), QRectF(3.0, 240.0, 184.0, 9.5)));
    // The explicit span gives both elements of the braced list the same type, which the loop needs
    // to accept them.
    for (const auto &lines : {std::span<const LineSpec>(kLines), transport.lines})
        for (const LineSpec &l : lines)
            def.add(ReportObject::makeLine(QString::fromLatin1(l.name), QPointF(l.x1, l.y1),
                                           QPointF(l.x2, l.y2)));
    return def;
}

// Uses the same test as layoutOf(), so the record layout has the controls that the transport rules
// of the kind name. Invoices and quotes share one layout.
const RecordLayout &recordLayout(const DocumentReportKind &kind)
{
    return kind.transport == TransportBlock::Carriage ? Layouts::ddt() : Layouts::document();
}

// Expects a report made by definition() for the same kind, and a record whose layout is the one
// recordLayout() gives. Its control texts reach the page through Filler, which trims them.
void fill(ReportDefinition &report, const DocumentReportKind &kind, const Record &document,
          const QImage &logo)
{
    Filler f(report, document);
    report.orientation = QPageLayout::Portrait;
    report.setPicture(QStringLiteral("imgLogo"), logo);
    // Number and prefix are escaped apart from the bold tags, since this object reads mark-up and
    // only the tags may act as such.
    report.setText(QStringLiteral("txtNumFatt"),
                   QStringLiteral("<b>") + ReportMarkup::escape(kind.numberPrefix) +
                       ReportMarkup::escape(f.value(QStringLiteral("txtNumFatt"))) +
                       QStringLiteral("</b>"));
    for (const FillRule &r : kHeaderRules)
        f.write(r);
    // The titles hold no marks, so they bypass the pattern expansion.
    for (const ColumnSpec &c : kColumns)
        report.setText(QString::fromLatin1(c.title), QString::fromUtf8(c.titleText));
    for (const ColumnSpec &c : kColumns)
        for (int row = 1; row <= kRows; ++row) {
            // Object and control have the same name, so txtPrezzo03 is written with the pattern
            // {txtPrezzo03}; an unused row simply gets an empty text.
            const QString name = rowName(c.rows, row);
            f.write(name, u'{' + name + u'}');
        }
    // titTotFattura has no caption of its own in the table and takes the one of the document kind,
    // made bold to match the others.
    for (const TotalSpec &t : kTotals)
        report.setText(QString::fromLatin1(t.caption), t.captionText
                                                           ? QString::fromUtf8(t.captionText)
                                                           : ReportMarkup::bold(kind.totalCaption));
    for (const FillRule &r : kTotalRules)
        f.write(r);
    // Only the rules of the block that definition() placed are run, as the objects of the other
    // block are not on the page.
    for (const FillRule &r : layoutOf(kind.transport).rules)
        f.write(r);
}

} // namespace DocumentReport
