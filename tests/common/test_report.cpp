// The report engine: mark-up, object lookup, text layout, pictures, bands splitting across
// pages, and the PDF, image, print and preview outputs.
#include "TestSupport.h"
#include "test_report_tools.h"

#include "common/report/PdfInfo.h"
#include "common/report/ReportRenderer.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QPdfWriter>
#include <QPrintPreviewDialog>
#include <QPrintPreviewWidget>
#include <QPrinter>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTextStream>
#include <gtest/gtest.h>

using Span = ReportMarkup::Span;

namespace {

// The object goes straight on the page, outside the bands, so its coordinates count from the top
// left of the printable area.
ReportDefinition onePage(const ReportObject &o)
{
    ReportDefinition def;
    def.add(o);
    return def;
}

// Prepares a one-object report and returns its first item by value, so the item outlives the local
// report. It takes item 0 of page 0 without checking, so use it only for objects that prepare to
// an item. A text object with empty text does: its item just has no lines.
PreparedItem preparedAlone(const ReportObject &o)
{
    const PreparedReport r = ReportPreparer::prepare(onePage(o));
    return r.pages.at(0).items.at(0);
}

// Text box 5 high at (10, 20) in 9 point type. With the default width of 60 it spans x from 10 to
// 70, the numbers the alignment test relies on. The text is set afterwards as it stands, so any
// tags or entities in it count only when markup is true.
ReportObject text(const QString &value, double width = 60, bool markup = false,
                  Qt::Alignment align = Qt::AlignLeft)
{
    ReportObject o = ReportObject::makeText(QStringLiteral("txtProva"), QRectF(10, 20, width, 5), 9,
                                            markup, align);
    o.text = value;
    return o;
}

// A list printed on landscape pages: title, one long master text, a footer on every page.
ReportDefinition listReport(int lines, const QString &fixedName = QString())
{
    // Landscape A4 with 10 mm margins leaves 277 x 190 to print on. The title band takes 10 and
    // the footer 8, so the footer starts at 182. The page positions expected by the band tests
    // come from these heights: change one and those tests must follow.
    ReportDefinition def;
    def.name = QStringLiteral("Riepilogo dati");
    def.orientation = QPageLayout::Landscape;
    // Each band is filled before the next addBand call, so no band reference is still in use while
    // the list of bands grows.
    ReportBand &title = def.addBand(ReportBandKind::Title, QStringLiteral("Titolo"), 10);
    title.add(ReportObject::makeText(QStringLiteral("txtTitolo"), QRectF(0, 0, 277, 7), 9)).text =
        QStringLiteral("Elenco clienti");
    ReportBand &data = def.addBand(ReportBandKind::MasterData, QStringLiteral("MasterData"), 8);
    ReportObject list =
        ReportObject::makeText(QStringLiteral("txtRiepilogo"), QRectF(0, 2, 277, 4), 8);
    list.fontFamily = QStringLiteral("Liberation Mono");
    // Stretching lets the box grow from its height of 4 to hold its lines and lets the text
    // continue on the next page. Without it the box would keep its fixed height.
    list.stretch = true;
    QStringList all;
    for (int i = 1; i <= lines; ++i)
        all << QStringLiteral("Riga %1 del riepilogo").arg(i, 3, 10, QChar(u'0'));
    list.text = all.join(u'\n');
    data.add(list);
    // An optional rectangle without stretch, in the same band as the long text. It shows what
    // happens to a fixed object when its band splits: it belongs to the first part only.
    if (!fixedName.isEmpty())
        data.add(ReportObject::makeRect(fixedName, QRectF(0, 0, 277, 1)));
    ReportBand &foot = def.addBand(ReportBandKind::PageFooter, QStringLiteral("Piede"), 8);
    foot.add(ReportObject::makeText(QStringLiteral("txtPagina"), QRectF(0, 1, 277, 6), 8)).text =
        QStringLiteral("Stampa eseguita in data 12/12/2026");
    return def;
}

// Returns pointers into the page's own items, so the page must outlive the result and must not be
// changed meanwhile. Unlike a lookup that gives a single item, this one lets a test count how
// often a name occurs.
QList<const PreparedItem *> allNamed(const PreparedPage &page, const QString &name)
{
    QList<const PreparedItem *> out;
    for (const PreparedItem &i : page.items)
        if (i.name() == name)
            out << &i;
    return out;
}

} // namespace

TEST(ReportMarkup, ReadsOnlyBoldAndItalicTagsAndThreeEntities)
{
    // Each case pairs a source string with the exact list of spans, given as text, bold and
    // italic.
    struct Case {
        QString markup;
        QList<Span> spans;
    };
    // Tags count in either case, and text after a closing tag starts a span of its own. A lone
    // less-than sign and the u and br tags stay as plain text. Entities are decoded once only: an
    // escaped ampersand followed by "lt;" gives an ampersand and "lt;", not a less-than sign.
    // Empty input gives no spans at all, rather than one empty span.
    const QList<Case> cases = {
        {"<b>Quant.</b>", {{"Quant.", true, false}}},
        {"<b>Fattura n. </b>12", {{"Fattura n. ", true, false}, {"12", false, false}}},
        {"<i>a</i><B>b</B>", {{"a", false, true}, {"b", true, false}}},
        {"Note: a&lt;5 &amp; b&gt;2", {{"Note: a<5 & b>2", false, false}}},
        {"a<5 <u>x</u> <br>", {{"a<5 <u>x</u> <br>", false, false}}},
        {"&amp;lt; &quot;x&quot;", {{"&lt; \"x\"", false, false}}},
        {"", {}},
    };
    for (const Case &c : cases)
        EXPECT_EQ(ReportMarkup::parse(c.markup), c.spans) << c.markup.toStdString();
}

// Round trip for text typed by users: what escape or bold writes, parse must give back as one
// single span with the same characters. The fourth sample is already an entity, so it survives
// only if escaping also covers the ampersand; otherwise it would come back as a less-than sign.
TEST(ReportMarkup, EscapedUserTextReadsBackExactly)
{
    for (const QString t :
         {"<b>Rossi</b>", "a<5", "A & B", "&lt;", "<i>", "Caffè € >", "Tubo 1/2\" &quot;"}) {
        EXPECT_EQ(ReportMarkup::parse(ReportMarkup::escape(t)), (QList<Span>{{t, false, false}}));
        EXPECT_EQ(ReportMarkup::parse(ReportMarkup::bold(t)), (QList<Span>{{t, true, false}}));
    }
}

TEST(ReportDefinition, FindsObjectsByNameOnThePageAndInBands)
{
    // Two places are searched here: the title text lives inside a band, while the logo added below
    // sits directly on the page.
    ReportDefinition def = listReport(3);
    def.add(ReportObject::makePicture(QStringLiteral("imgLogo"), QRectF(0, 0, 10, 10)));
    EXPECT_TRUE(def.setText(QStringLiteral("txtTitolo"), QStringLiteral("Nuovo titolo")));
    EXPECT_EQ(def.find(QStringLiteral("txtTitolo"))->text, QStringLiteral("Nuovo titolo"));
    // A setter answers false both for an unknown name and for an object of the other kind: no text
    // on a picture, no picture on a text.
    EXPECT_FALSE(def.setText(QStringLiteral("imgLogo"), QStringLiteral("x")));
    EXPECT_FALSE(def.setText(QStringLiteral("txtManca"), QStringLiteral("x")));
    EXPECT_FALSE(def.setPicture(QStringLiteral("txtTitolo"), QImage(2, 2, QImage::Format_RGB32)));
    EXPECT_TRUE(def.setPicture(QStringLiteral("imgLogo"), QImage(2, 2, QImage::Format_RGB32)));
    // The size is that of the turned sheet, width before height. Taking 10 off each side gives 297
    // - 20 = 277 and 210 - 20 = 190.
    EXPECT_EQ(def.pageSize(), QSizeF(297, 210));
    EXPECT_EQ(def.printableSize(), QSizeF(277, 190));
}

// The same string is laid out twice. Without markup the tags and the entity must print literally
// and nothing turns bold; with it they are interpreted, and the line becomes a bold span followed
// by a regular one further to the right.
TEST(ReportLayout, MarkupOnlyInObjectsThatAllowIt)
{
    const PreparedItem plain = preparedAlone(text(QStringLiteral("<b>Rossi</b> a&lt;5")));
    EXPECT_EQ(plain.text(), QStringLiteral("<b>Rossi</b> a&lt;5"));
    EXPECT_FALSE(plain.allBold());
    const PreparedItem marked =
        preparedAlone(text(QStringLiteral("<b>Rossi</b> a&lt;5"), 60, true));
    EXPECT_EQ(marked.text(), QStringLiteral("Rossi a<5"));
    ASSERT_EQ(marked.lines.at(0).size(), 2);
    EXPECT_TRUE(marked.lines.at(0).at(0).bold);
    EXPECT_FALSE(marked.lines.at(0).at(1).bold);
    EXPECT_GT(marked.lines.at(0).at(1).origin.x(), marked.lines.at(0).at(0).origin.x());
}

TEST(ReportLayout, LongTextIsCutAtTheBoxEdgeWithoutWrap)
{
    // 24 characters repeated six times make 144, far too wide for a box of 40. The result must be
    // one line holding a non-empty beginning of the text, with no mark added where it is cut,
    // since the original has to start with it.
    const QString longText = QString(QStringLiteral("Descrizione molto lunga ")).repeated(6);
    const PreparedItem cut = preparedAlone(text(longText, 40));
    ASSERT_EQ(cut.lines.size(), 1);
    EXPECT_FALSE(cut.text().isEmpty());
    EXPECT_LT(cut.text().size(), longText.size());
    EXPECT_TRUE(longText.startsWith(cut.text()));
    // A text that fits stays whole, and newlines start new lines.
    EXPECT_EQ(preparedAlone(text(QStringLiteral("Breve"), 40)).text(), QStringLiteral("Breve"));
    // The carriage return and line feed pair counts as one break, so this gives three lines and
    // not four.
    EXPECT_EQ(preparedAlone(text(QStringLiteral("a\r\nb\nc"), 40)).lines.size(), 3);
    // Empty text gives no line at all, so code that takes the first line of an item must check for
    // this.
    EXPECT_TRUE(preparedAlone(text(QString(), 40)).lines.isEmpty());
}

TEST(ReportLayout, WordWrapBreaksBetweenWordsInsideTheBox)
{
    // Twenty words separated by single blanks; the trim drops the blank after the last one so that
    // the rebuilt text can match exactly.
    const QString longText = QString(QStringLiteral("parola ")).repeated(20).trimmed();
    ReportObject o = text(longText, 30);
    o.wordWrap = true;
    const PreparedItem item = preparedAlone(o);
    EXPECT_GT(item.lines.size(), 2);
    QStringList rebuilt;
    for (const QString &line : item.text().split(u'\n'))
        rebuilt << line;
    // Joining the lines with one blank gives the original back, so the layout drops the blank at
    // each break and neither loses nor repeats a word.
    EXPECT_EQ(rebuilt.join(u' '), longText);
    // Each line must stand lower than the one before it, since y grows downwards.
    for (int i = 1; i < item.lines.size(); ++i)
        EXPECT_GT(item.lines.at(i).at(0).origin.y(), item.lines.at(i - 1).at(0).origin.y());
}

// The address has no blank to break at and is wider than the box of 25, so it has to be split
// between characters. The bold label before it checks that each piece keeps the style of the span
// it came from.
TEST(ReportLayout, WordWrapBreaksAWordWiderThanTheBoxAndKeepsStyles)
{
    const QString word = QStringLiteral("https://www.quorvana.example/assistenza/moduli/123");
    ReportObject o = text(QStringLiteral("<b>Sito:</b> ") + ReportMarkup::escape(word), 25, true);
    o.wordWrap = true;
    const PreparedItem item = preparedAlone(o);
    ASSERT_GT(item.lines.size(), 2);
    // The address does not start beside the label: the first line holds the label alone, and the
    // blank that followed it is dropped at the break.
    EXPECT_EQ(item.lines.at(0).size(), 1);
    EXPECT_EQ(item.lines.at(0).at(0).text, QStringLiteral("Sito:"));
    EXPECT_TRUE(item.lines.at(0).at(0).bold);
    QString rest;
    for (int i = 1; i < item.lines.size(); ++i)
        for (const PreparedSpan &s : item.lines.at(i)) {
            EXPECT_FALSE(s.bold);
            rest += s.text;
        }
    // The pieces put end to end give the address again, so breaking it adds no hyphen and loses no
    // character.
    EXPECT_EQ(rest, word);
}

TEST(ReportLayout, AlignmentPlacesTheLineInItsBox)
{
    // Gives the origin of the only span of the line, so both the horizontal and the vertical
    // placement can be compared.
    auto x = [](Qt::Alignment a) {
        return preparedAlone(text(QStringLiteral("12,50"), 60, false, a)).lines.at(0).at(0).origin;
    };
    const QPointF left = x(Qt::AlignLeft), centre = x(Qt::AlignHCenter), right = x(Qt::AlignRight);
    EXPECT_DOUBLE_EQ(left.x(), 10.0);
    EXPECT_GT(centre.x(), left.x());
    EXPECT_GT(right.x(), centre.x());
    // The free width goes half to the left when centred and wholly to the left when aligned right,
    // so the two steps are equal. With a text 10 wide in the box of 60, the free width is 50 and
    // the origins would be 10, 35 and 60.
    EXPECT_NEAR(centre.x() - left.x(), right.x() - centre.x(), 1e-6);
    EXPECT_LT(right.x(), 70.0);
    // The call without a vertical flag places the text at the top, so centring vertically has to
    // move it down.
    EXPECT_GT(x(Qt::AlignLeft | Qt::AlignVCenter).y(), left.y());
}

// The scale is the smaller of box width over picture width and box height over picture height. For
// 200 x 100 pixels in a box of 77 x 38 that is the smaller of 0.385 and 0.38, giving 76 x 38. The
// 770 x 190 picture is limited by its width instead: 0.1 gives 77 x 19. The space left over stays
// at the right or at the bottom.
TEST(ReportLayout, PictureIsScaledIntoItsBoxKeepingProportionsAtTheTopLeft)
{
    struct Case {
        QSize pixels;
        QRectF expected;
    };
    const QList<Case> cases = {
        {{200, 100}, QRectF(3, 4, 76, 38)},
        {{100, 200}, QRectF(3, 4, 19, 38)},
        {{770, 190}, QRectF(3, 4, 77, 19)},
    };
    for (const Case &c : cases) {
        ReportObject o = ReportObject::makePicture(QStringLiteral("imgLogo"), QRectF(3, 4, 77, 38));
        o.picture = QImage(c.pixels, QImage::Format_RGB32);
        const QRectF r = preparedAlone(o).pictureRect;
        EXPECT_NEAR(r.x(), c.expected.x(), 1e-9);
        EXPECT_NEAR(r.y(), c.expected.y(), 1e-9);
        EXPECT_NEAR(r.width(), c.expected.width(), 1e-9);
        EXPECT_NEAR(r.height(), c.expected.height(), 1e-9);
    }
    // An object without a picture still prepares to an item, but with an empty rectangle.
    EXPECT_TRUE(preparedAlone(ReportObject::makePicture(QStringLiteral("img"), QRectF(0, 0, 5, 5)))
                    .pictureRect.isEmpty());
}

TEST(ReportBands, MasterDataSplitsAcrossPagesKeepingEveryLineInOrder)
{
    const int lines = 150;
    const PreparedReport r = ReportPreparer::prepare(listReport(lines, QStringLiteral("shpRiga")));
    // At least three pages are needed, so that there is a first page, one in the middle that is
    // split at both ends, and a last one.
    ASSERT_GE(r.pages.size(), 3);
    const double footerTop = 190 - 8;
    QStringList seen;
    for (int p = 0; p < r.pages.size(); ++p) {
        const PreparedPage &page = r.pages.at(p);
        EXPECT_EQ(page.size, QSizeF(297, 210));
        // The title band and the fixed rectangle appear on the first page only; the pages that
        // continue the list repeat neither.
        EXPECT_EQ(allNamed(page, QStringLiteral("txtTitolo")).size(), p == 0 ? 1 : 0);
        EXPECT_EQ(allNamed(page, QStringLiteral("shpRiga")).size(), p == 0 ? 1 : 0);
        const auto footer = allNamed(page, QStringLiteral("txtPagina"));
        ASSERT_EQ(footer.size(), 1);
        EXPECT_DOUBLE_EQ(footer.at(0)->rect().top(), footerTop + 1);
        const auto fragments = allNamed(page, QStringLiteral("txtRiepilogo"));
        ASSERT_EQ(fragments.size(), 1);
        const PreparedItem &f = *fragments.at(0);
        // On the first page the list starts below the title: 10 plus its own offset of 2 in the
        // band. On later pages the band starts at the top but the offset is kept, hence 2.
        EXPECT_DOUBLE_EQ(f.rect().top(), p == 0 ? 12.0 : 2.0);
        // The small tolerance allows for rounding when line heights are added up. The list may
        // touch the footer but not run into it.
        EXPECT_LE(f.rect().bottom(), footerTop + 1e-6);
        EXPECT_LE(f.lines.last().at(0).origin.y(), f.rect().bottom());
        seen << f.text().split(u'\n');
    }
    // The count is checked before the lines are compared, so a line lost or printed twice at a
    // page break stops the test here and the indexes below stay valid.
    ASSERT_EQ(seen.size(), lines);
    for (int i = 0; i < lines; ++i)
        EXPECT_EQ(seen.at(i),
                  QStringLiteral("Riga %1 del riepilogo").arg(i + 1, 3, 10, QChar(u'0')));
    // The last page is not left empty.
    EXPECT_FALSE(allNamed(r.pages.last(), QStringLiteral("txtRiepilogo")).at(0)->lines.isEmpty());
}

TEST(ReportBands, ShortMasterDataStaysOnOnePageAndGrowsToItsLines)
{
    const PreparedReport r = ReportPreparer::prepare(listReport(5));
    ASSERT_EQ(r.pages.size(), 1);
    const PreparedItem *list = r.pages.at(0).find(QStringLiteral("txtRiepilogo"));
    ASSERT_TRUE(list);
    EXPECT_EQ(list->lines.size(), 5);
    // The box was defined 4 high, and five lines must make it grow to more than 12.
    EXPECT_GT(list->rect().height(), 4.0 * 3);
    // A list without lines must still give one page, not an empty report.
    EXPECT_EQ(ReportPreparer::prepare(listReport(0)).pages.size(), 1);
}

TEST(ReportBands, SecondBandThatDoesNotFitStartsOnANewPage)
{
    ReportDefinition def = listReport(10);
    // Fill the first page almost to the footer, then a band with two stretch lines.
    def.bands[1].height = 190 - 8 - 10 - 1;
    // With stretching off, the ten lines cannot change the height just set.
    def.bands[1].objects[0].stretch = false;
    // This band is added after the footer band, yet it is laid out with the data: the footer's
    // place comes from its kind, not from the order of adding.
    ReportBand &more = def.addBand(ReportBandKind::MasterData, QStringLiteral("Altro"), 4);
    ReportObject o = ReportObject::makeText(QStringLiteral("txtAltro"), QRectF(0, 0, 100, 3), 8);
    o.stretch = true;
    o.text = QStringLiteral("uno\ndue");
    more.add(o);
    const PreparedReport r = ReportPreparer::prepare(def);
    ASSERT_EQ(r.pages.size(), 2);
    EXPECT_FALSE(r.pages.at(0).find(QStringLiteral("txtAltro")));
    const PreparedItem *moved = r.pages.at(1).find(QStringLiteral("txtAltro"));
    ASSERT_TRUE(moved);
    EXPECT_EQ(moved->text(), QStringLiteral("uno\ndue"));
    // The band moves whole to the new page and starts at its very top, as the title is not
    // repeated there.
    EXPECT_DOUBLE_EQ(moved->rect().top(), 0.0);
}

TEST(ReportRenderer, PdfHoldsEveryPageTitleAndText)
{
    TestFolder folder;
    ReportDefinition def = listReport(150);
    def.creator = QStringLiteral("Ostravel Software");
    const PreparedReport r = ReportPreparer::prepare(def);
    const QString path = folder.file(QStringLiteral("Lista.pdf"));
    ASSERT_TRUE(ReportRenderer::writePdf(r, path));
    const QString info = pdfInfo(path);
    // The blanks are part of the text compared: pdfinfo lines up its values in a column.
    EXPECT_TRUE(info.contains(QStringLiteral("Pages:           %1").arg(r.pages.size())))
        << info.toStdString();
    // The landscape sheet in points: 297 / 25.4 x 72 is about 842, and 210 / 25.4 x 72 is about
    // 595.
    EXPECT_TRUE(info.contains(QStringLiteral("842 x 595 pts (A4)"))) << info.toStdString();
    EXPECT_TRUE(info.contains(QStringLiteral("Title:           Riepilogo dati")));
    EXPECT_TRUE(info.contains(QStringLiteral("Creator:         Ostravel Software")));
    // The subject is taken from the report's name, the same text as the title. No author has been
    // set yet, so that entry reads as empty.
    EXPECT_EQ(pdfInfoEntry(path, QStringLiteral("Subject")), QStringLiteral("Riepilogo dati"));
    EXPECT_EQ(pdfInfoEntry(path, QStringLiteral("Author")), QString());
    // Subject and author are in the information dictionary and in the XMP packet.
    def.author = QStringLiteral("Ostravel <Software>");
    // The angle brackets in the author must be escaped in the XMP packet, which is XML, but read
    // back plain from the information dictionary.
    ASSERT_TRUE(ReportRenderer::writePdf(ReportPreparer::prepare(def), path));
    EXPECT_EQ(pdfInfoEntry(path, QStringLiteral("Subject")), QStringLiteral("Riepilogo dati"));
    EXPECT_EQ(pdfInfoEntry(path, QStringLiteral("Author")), QStringLiteral("Ostravel <Software>"));
    const QString meta = pdfTool(QStringLiteral("pdfinfo"), {QStringLiteral("-meta"), path});
    EXPECT_TRUE(meta.contains(QStringLiteral("<dc:description><rdf:Alt><rdf:li "
                                             "xml:lang='x-default'>Riepilogo dati</rdf:li>")))
        << meta.toStdString();
    EXPECT_TRUE(meta.contains(QStringLiteral("<rdf:li>Ostravel &lt;Software&gt;</rdf:li>")));
    EXPECT_TRUE(meta.contains(QStringLiteral("<xmp:CreatorTool>Ostravel Software<")));
    const QString text = pdfText(path);
    EXPECT_TRUE(text.contains(QStringLiteral("Elenco clienti")));
    EXPECT_TRUE(text.contains(QStringLiteral("Riga 001 del riepilogo")));
    EXPECT_TRUE(text.contains(QStringLiteral("Riga 150 del riepilogo")));
    // One footer on each page, so the number of occurrences equals the number of pages.
    EXPECT_EQ(text.count(QStringLiteral("Stampa eseguita in data 12/12/2026")), r.pages.size());

    // Writing again replaces the file; a folder in the way fails and stays.
    ASSERT_TRUE(ReportRenderer::writePdf(ReportPreparer::prepare(listReport(2)), path));
    EXPECT_FALSE(pdfText(path).contains(QStringLiteral("Riga 150")));
    QDir().mkpath(folder.file(QStringLiteral("Occupato.pdf")));
    EXPECT_FALSE(ReportRenderer::writePdf(r, folder.file(QStringLiteral("Occupato.pdf"))));
    EXPECT_TRUE(QFileInfo(folder.file(QStringLiteral("Occupato.pdf"))).isDir());
}

TEST(ReportRenderer, DeviceThatCannotBeginIsReportedNotDrawn)
{
    const PreparedReport r = ReportPreparer::prepare(listReport(3));
    QPrinter printer; // no printer system here: a PDF printer without a file
    printer.setOutputFileName(QString());
    // The check runs only when the printer falls back to PDF output. On a machine with a real
    // printer, beginning to draw could succeed and start a print job.
    if (printer.outputFormat() == QPrinter::PdfFormat)
        EXPECT_FALSE(ReportRenderer::drawAll(r, printer, printer.resolution() / 25.4));
    // The folder does not exist, so the writer cannot open its file and painting cannot begin. The
    // last argument of drawAll is the scale in dots per millimetre: 1200 dpi, for example, is
    // about 47.2.
    QPdfWriter writer(QStringLiteral("/nonexistent-folder/x.pdf"));
    EXPECT_FALSE(ReportRenderer::drawAll(r, writer, writer.resolution() / 25.4));
}

TEST(ReportRenderer, PageImageDrawsGroundsInsideTheMargins)
{
    ReportDefinition def;
    // The 10 mm margin is added to the object's position, so this ground covers 20 to 40 mm across
    // and 20 to 30 mm down the sheet, or pixels 200 to 400 and 200 to 300.
    def.add(ReportObject::makeRect(QStringLiteral("shp"), QRectF(10, 10, 20, 10),
                                   QColor(0xE6, 0xE6, 0xFA)));
    ReportObject t = ReportObject::makeText(QStringLiteral("txt"), QRectF(50, 10, 40, 10), 20);
    t.text = QStringLiteral("MMMM");
    def.add(t);
    const QImage img = ReportRenderer::pageImage(ReportPreparer::prepare(def), 0, 254); // 10 px/mm
    ASSERT_EQ(img.size(), QSize(2100, 2970));
    EXPECT_EQ(img.pixelColor(250, 250), QColor(0xE6, 0xE6, 0xFA)); // (20 mm, 20 mm) on the sheet
    // This pixel lies 15 mm from both edges, inside the margins but before the ground begins. It
    // would be coloured if the margins were not added.
    EXPECT_EQ(img.pixelColor(150, 150), QColor(Qt::white));
    // Counts dark pixels in the area of the text box: 50 + 10 = 60 mm gives x from 600 to 1000,
    // and 10 + 10 = 20 mm gives y from 200 to 300. The limit is low, so the test proves that
    // glyphs are drawn without depending on the font's exact shapes.
    int dark = 0;
    for (int y = 200; y < 300; ++y)
        for (int x = 600; x < 1000; ++x)
            dark += img.pixelColor(x, y).lightness() < 100;
    EXPECT_GT(dark, 100);
    // The report has one page, so index 1 is past the end and gives a null image.
    EXPECT_TRUE(ReportRenderer::pageImage(ReportPreparer::prepare(def), 1, 100).isNull());
}

namespace {

// A small page with one word-wrapped text, as the report windows' sentences are.
PreparedReport sentencePage(const QString &text, bool markup)
{
    // An 80 x 80 sheet with margins of 5 leaves 70 x 70, so the text box takes the full printable
    // width.
    ReportDefinition def;
    def.paperSize = QSizeF(80, 80);
    def.margins = QMarginsF(5, 5, 5, 5);
    ReportObject o =
        ReportObject::makeText(QStringLiteral("txtFrase"), QRectF(0, 0, 70, 10), 8, markup);
    o.wordWrap = true;
    o.text = text;
    def.add(o);
    return ReportPreparer::prepare(def);
}

} // namespace

// The preview draws at the screen's resolution, where each glyph's advance is rounded to whole
// pixels: the words must still stand where the layout (the PDF's) put them, each blank
// between two words a blank on screen too.
TEST(ReportRenderer, WordsKeepTheBlankBetweenThemAtScreenResolution)
{
    // The blank sits in a different place each time: inside one plain span, where a bold span
    // meets a regular one, and inside one bold span.
    const QList<QPair<QString, bool>> texts = {
        {QStringLiteral("Termoidraulica Forlì"), false},
        {QStringLiteral("<b>Termoidraulica</b> Forlì"), true},
        {QStringLiteral("<b>Termoidraulica Forlì S.n.c.</b>"), true},
    };
    for (const auto &[text, markup] : texts) {
        const PreparedReport r = sentencePage(text, markup);
        const auto join = ReportTest::wordJoin(r.pages.first(), QStringLiteral("Termoidraulica"),
                                               QStringLiteral("Forlì"));
        ASSERT_TRUE(join) << qPrintable(text);
        // The width of the blank as the layout set it, from where it starts to where the next word
        // starts. It is the measure against which every resolution is judged.
        const double blank = join->nextAt.x() - join->blankAt.x();
        ASSERT_GT(blank, 0.5);
        // The drawn blank may lose up to 40 percent, because positions fall on whole pixels: at 72
        // dpi one pixel is about 0.35 mm. A blank of 0.8 mm must therefore still measure at least
        // 0.48.
        for (const double dpi : {72.0, 96.0, 110.0, 120.0, 144.0, 300.0})
            EXPECT_GE(ReportTest::blankBetween(r, *join, dpi), 0.6 * blank)
                << qPrintable(text) << " at " << dpi << " dpi";
    }
}

// The PDF's information dictionary carries what the writer has no setter for; every
// cross-reference entry still points at its object, as an independent reading finds.
TEST(PdfInfo, SubjectAndAuthorGoIntoTheInformationDictionaryWithTheOffsetsMoved)
{
    TestFolder folder;
    ReportDefinition def = listReport(40);
    // Brackets and the backslash have a meaning in PDF literal strings, the euro sign is outside
    // Latin-1, and the emoji needs two UTF-16 units. The name must come through all of them
    // unchanged, as title and as subject.
    def.name = QStringLiteral("Riepilogo (prova) \\ più € 😀");
    def.author = QStringLiteral("Ostravel Software");
    def.creator = QStringLiteral("Ostravel Software");
    const QByteArray pdf = ReportRenderer::pdfBytes(ReportPreparer::prepare(def));
    ASSERT_FALSE(pdf.isEmpty());

    // Reads the table's position from the end of the file, as a PDF reader does. The pattern is
    // tied to the end, so only the last startxref counts.
    const QRegularExpressionMatch start =
        QRegularExpression(QStringLiteral("startxref\\s+(\\d+)\\s+%%EOF\\s*$"))
            .match(QString::fromLatin1(pdf));
    ASSERT_TRUE(start.hasMatch());
    const qsizetype xref = start.captured(1).toLongLong();
    ASSERT_EQ(pdf.mid(xref, 5), "xref\n");
    // After the keyword come the number of the first object and the count of entries, then three
    // fields for each entry: offset, generation and kind.
    QTextStream table(pdf.mid(xref + 5));
    int first = 0, count = 0;
    table >> first >> count;
    // Guards against a table that could not be read: with a count of zero the loop below would
    // check nothing.
    ASSERT_GT(count, 10);
    int used = 0;
    for (int i = 0; i < count; ++i) {
        // The offsets are read as strings because they are padded with zeros, and QTextStream
        // would take a number with a leading zero as octal. toLongLong reads them as decimal.
        QString offset, generation, kind;
        table >> offset >> generation >> kind;
        if (kind != QStringLiteral("n"))
            continue;
        ++used;
        // An entry in use must point at the exact byte where its object begins, for instance "7 0
        // obj" for object 7. An offset not moved along with the longer information dictionary
        // would land elsewhere.
        const QByteArray head = QByteArray::number(first + i) + " 0 obj";
        EXPECT_EQ(pdf.mid(offset.toLongLong(), head.size()), head) << "object " << first + i;
    }
    // Only one entry is not in use: number 0, which the PDF format reserves as the head of the
    // free list.
    EXPECT_EQ(used, count - 1);

    const QString path = folder.file(QStringLiteral("Riepilogo.pdf"));
    ASSERT_TRUE(ReportRenderer::writePdf(ReportPreparer::prepare(def), path));
    QProcess info;
    info.start(QStringLiteral("pdfinfo"), {path});
    ASSERT_TRUE(info.waitForFinished(30000));
    EXPECT_EQ(info.readAllStandardError(), QByteArray()); // no repaired table, no syntax error
    EXPECT_EQ(pdfInfoEntry(path, QStringLiteral("Subject")), def.name);
    EXPECT_EQ(pdfInfoEntry(path, QStringLiteral("Title")), def.name);
    EXPECT_EQ(pdfInfoEntry(path, QStringLiteral("Author")), def.author);
    EXPECT_EQ(pdfInfoEntry(path, QStringLiteral("Creator")), def.creator);
    EXPECT_TRUE(pdfText(path).contains(QStringLiteral("Riga 040 del riepilogo")));
}

// The entries are added all or nothing: when the bytes do not have the expected shape, they come
// back exactly as given rather than half changed.
TEST(PdfInfo, AFileNotShapedAsExpectedComesBackUnchanged)
{
    const QList<PdfInfo::Entry> subject = {{"Subject", QStringLiteral("Fattura")}};
    const QByteArray pdf = ReportRenderer::pdfBytes(ReportPreparer::prepare(listReport(2)));
    // The line feed before the word keeps this from matching the end of "startxref".
    const qsizetype xref = pdf.lastIndexOf("\nxref\n");
    QByteArray updated = pdf;
    // If the writer's output ever lost this exact text, the replacement would do nothing and the
    // bytes would stay a normal PDF. The loop below would then fail, because a normal PDF does get
    // changed.
    updated.replace("trailer\n<<", "trailer\n<<\n/Prev 9");
    QByteArray noInfo = pdf;
    noInfo.replace("/Info 1 0 R", "/Info 99 0 R");
    QByteArray badEntry = pdf; // an offset that is no number
    // Steps back from the first entry in use to the last digit of its offset and overwrites that
    // digit.
    badEntry[pdf.indexOf(" 00000 n", xref) - 1] = 'x';
    const QList<QByteArray> odd = {"",
                                   "%PDF-1.4 precedente",
                                   pdf.left(pdf.size() / 2),
                                   updated,
                                   noInfo,
                                   badEntry,
                                   QByteArray(pdf).replace("startxref", "startXref")};
    for (const QByteArray &bytes : odd)
        EXPECT_EQ(PdfInfo::withEntries(bytes, subject), bytes) << bytes.left(40).toStdString();
    // An entry with an empty value adds nothing. The next check is the counterpart: the same PDF
    // with a real value does change, so the equalities above do not hold merely because nothing is
    // ever written.
    EXPECT_EQ(PdfInfo::withEntries(pdf, {{"Subject", QString()}}), pdf);
    EXPECT_NE(PdfInfo::withEntries(pdf, subject), pdf);
    // Text is written as hexadecimal UTF-16, high byte first, after the byte order mark FEFF: A is
    // 0041 and è is 00E8.
    EXPECT_EQ(PdfInfo::textString(QStringLiteral("Aè")), "<FEFF004100E8>");
}

TEST(ReportOutputs, PdfExportAsksAndOpensOnlyOnYes)
{
    TestFolder folder;
    FakeMessages messages;
    RecordingDesktop desktop;
    const PreparedReport r = ReportPreparer::prepare(listReport(3));

    // The answers are set before the export, as the question is asked during the call. Answering
    // no declines only the opening: the PDF has been written by then and is checked below.
    messages.answers = {MsgAnswer::No};
    EXPECT_EQ(ReportOutput::exportPdf(r, QStringLiteral("Cliente.pdf")),
              ReportOutput::PdfResult::Declined);
    ASSERT_EQ(messages.count(), 1);
    EXPECT_EQ(messages.lastKind(), MsgKind::Question);
    EXPECT_EQ(messages.lastText(),
              QStringLiteral("L'esportazione della scheda in PDF è terminata con successo.\r\n\r\n"
                             "Si vuole aprire il file?"));
    EXPECT_TRUE(desktop.opened.isEmpty());
    EXPECT_TRUE(folder.read(QStringLiteral("Cliente.pdf")).startsWith("%PDF"));

    messages.answers = {MsgAnswer::Yes};
    EXPECT_EQ(ReportOutput::exportPdf(r, QStringLiteral("Cliente.pdf")),
              ReportOutput::PdfResult::Opened);
    ASSERT_EQ(desktop.opened.size(), 1);
    // A bare file name is given, and the file opened is the one in the test folder.
    EXPECT_EQ(desktop.opened.at(0),
              QUrl::fromLocalFile(folder.file(QStringLiteral("Cliente.pdf"))));
}

TEST(ReportOutputs, PdfThatCannotBeWrittenShowsTheErrorNeverTheQuestion)
{
    TestFolder folder;
    FakeMessages messages;
    RecordingDesktop desktop;
    // A folder with the PDF's own name stands in the way, so the file cannot be created.
    QDir().mkpath(folder.file(QStringLiteral("Cliente.pdf")));
    EXPECT_EQ(ReportOutput::exportPdf(ReportPreparer::prepare(listReport(3)),
                                      QStringLiteral("Cliente.pdf")),
              ReportOutput::PdfResult::Failed);
    ASSERT_EQ(messages.count(), 1);
    EXPECT_EQ(messages.lastKind(), MsgKind::Error);
    // The text is compared character by character, including the order of its line break
    // characters, which differs from that of the question.
    EXPECT_EQ(messages.lastText(),
              QStringLiteral("Attenzione: il sistema non permette di creare il file PDF.\n\r\n\r"
                             "Accertarsi che il file non sia aperto in un altro programma."));
    EXPECT_TRUE(desktop.opened.isEmpty());
}

// A PDF that the system cuts short (a size limit, a full disk) is the same failure: the
// error, never the question, and the earlier PDF kept whole.
TEST(ReportOutputs, PdfCutShortShowsTheErrorAndKeepsTheEarlierFile)
{
    TestFolder folder;
    FakeMessages messages;
    RecordingDesktop desktop;
    const QByteArray earlier = "%PDF-1.4 precedente";
    folder.write(QStringLiteral("Cliente.pdf"), earlier);
    {
        // The limit lasts only for this block, so the checks after it run without it. The earlier
        // file is 19 bytes long and fits well within 1000; the new PDF does not.
        FileSizeLimit limit(1000);
        EXPECT_EQ(ReportOutput::exportPdf(ReportPreparer::prepare(listReport(3)),
                                          QStringLiteral("Cliente.pdf")),
                  ReportOutput::PdfResult::Failed);
    }
    // The whole list of messages is compared, so a question shown before or after the error would
    // fail here too.
    EXPECT_EQ(messages.texts(), QStringList{ReportMessages::kPdfFailed});
    EXPECT_EQ(folder.read(QStringLiteral("Cliente.pdf")), earlier);
    EXPECT_TRUE(desktop.opened.isEmpty());
}

// A PDF whose name is a symbolic link (to a file elsewhere, or to nothing) is refused with the
// PDF error, never the question: the file pointed at keeps its bytes and nothing is made where
// a dangling link points.
TEST(ReportOutputs, APdfNameThatIsALinkShowsTheErrorAndWritesNothing)
{
    TestFolder folder;
    FakeMessages messages;
    RecordingDesktop desktop;
    // The targets lie in a second temporary folder, so a write that followed a link would show up
    // outside the export folder.
    QTemporaryDir elsewhere;
    const QString outside = elsewhere.path() + QStringLiteral("/altro.pdf");
    const QString nowhere = elsewhere.path() + QStringLiteral("/nuovo.pdf");
    ASSERT_TRUE(writeFile(outside, "altro"));
    ASSERT_TRUE(QFile::link(outside, folder.file(QStringLiteral("Cliente.pdf"))));
    ASSERT_TRUE(QFile::link(nowhere, folder.file(QStringLiteral("Fornitore.pdf"))));
    // The first link leads to an existing file, the second to a path where nothing exists. Both
    // must fail alike, each with its own error message.
    for (const char *name : {"Cliente.pdf", "Fornitore.pdf"})
        EXPECT_EQ(ReportOutput::exportPdf(ReportPreparer::prepare(listReport(3)),
                                          QString::fromLatin1(name)),
                  ReportOutput::PdfResult::Failed);
    EXPECT_EQ(messages.texts(),
              (QStringList{ReportMessages::kPdfFailed, ReportMessages::kPdfFailed}));
    EXPECT_EQ(messages.lastKind(), MsgKind::Error);
    QFile o(outside);
    ASSERT_TRUE(o.open(QIODevice::ReadOnly));
    EXPECT_EQ(o.readAll(), "altro");
    EXPECT_FALSE(QFileInfo::exists(nowhere));
    EXPECT_TRUE(desktop.opened.isEmpty());
}

TEST(ReportOutputs, PrintingWithoutAPrinterWarnsAndPrintsNothing)
{
    FakeMessages messages;
    RecordingOutput output;
    output.printResult = ReportOutput::PrintResult::NoPrinter;
    EXPECT_FALSE(ReportOutput::printReport(ReportPreparer::prepare(listReport(3)), nullptr));
    ASSERT_EQ(messages.count(), 1);
    EXPECT_EQ(messages.lastKind(), MsgKind::Warning);
    EXPECT_EQ(messages.lastText(), ReportMessages::kNoPrinter);
    // The report did reach the output, once, and it was the output that answered that there is no
    // printer. No preview is opened in its place.
    EXPECT_EQ(output.printed.size(), 1);
    EXPECT_TRUE(output.previewed.isEmpty());
}

// A program folder without the printer module has no printer: printing and the preview say
// so, nothing crashes.
TEST(ReportOutputs, WithoutThePrinterModuleThereIsNoPrinter)
{
    // Declared first, so it is destroyed last and the module stays away for the whole test.
    WithoutModules none;
    FakeMessages messages;
    const PreparedReport r = ReportPreparer::prepare(listReport(3));
    EXPECT_FALSE(ReportOutput::printReport(r, nullptr));
    EXPECT_EQ(messages.texts(), QStringList{ReportMessages::kNoPrinter});
    // Without the module there is no dialog to build, and the null result is what the caller must
    // check for.
    EXPECT_EQ(PrinterOutput::makePreview(r, nullptr), nullptr);
    messages.clear();
    ReportOutput::previewReport(r, nullptr);
    // The preview reports the general print failure, whereas printing above names the missing
    // printer.
    EXPECT_EQ(messages.texts(), QStringList{ReportMessages::kPrintFailed});
}

TEST(ReportOutputs, PrintResultsThroughTheSeam)
{
    FakeMessages messages;
    RecordingOutput output;
    const PreparedReport r = ReportPreparer::prepare(listReport(3));
    struct Case {
        ReportOutput::PrintResult result;
        bool ok;
        QString message;
    };
    // Cancelling counts as success and stays silent, since the user chose it. Only the last two
    // results return false, each with its own message.
    const QList<Case> cases = {
        {ReportOutput::PrintResult::Printed, true, {}},
        {ReportOutput::PrintResult::Cancelled, true, {}},
        {ReportOutput::PrintResult::NoPrinter, false, ReportMessages::kNoPrinter},
        {ReportOutput::PrintResult::Failed, false, ReportMessages::kPrintFailed},
    };
    for (const Case &c : cases) {
        // Cleared each time, so the count below concerns this case alone.
        messages.clear();
        output.printResult = c.result;
        EXPECT_EQ(ReportOutput::printReport(r, nullptr), c.ok);
        EXPECT_EQ(messages.count(), c.message.isEmpty() ? 0 : 1);
        if (!c.message.isEmpty())
            EXPECT_EQ(messages.lastText(), c.message);
    }
    // One call for each of the four cases: a failed or cancelled print is not tried again.
    EXPECT_EQ(output.printed.size(), 4);
}

TEST(ReportOutputs, PreviewWindowIsModalAndShowsEveryPreparedPage)
{
    const PreparedReport r = ReportPreparer::prepare(listReport(150));
    // Made without a parent, so the test owns the dialog and the pointer deletes it.
    std::unique_ptr<QDialog> made(PrinterOutput::makePreview(r, nullptr));
    auto *dialog = qobject_cast<QPrintPreviewDialog *>(made.get());
    // The cast gives null both when no dialog was made and when it is of another class, so this
    // one check covers the two.
    ASSERT_NE(dialog, nullptr) << "the printer module beside the program";
    EXPECT_TRUE(dialog->isModal());
    // Shown rather than executed: a modal exec would block here until someone closed the window.
    dialog->show();
    QCoreApplication::processEvents();
    auto *view = dialog->findChild<QPrintPreviewWidget *>();
    ASSERT_TRUE(view);
    // Makes the widget ask for its pages again, so the count below comes from a drawing that has
    // been completed.
    view->updatePreview();
    EXPECT_EQ(view->pageCount(), r.pages.size());
    EXPECT_EQ(view->orientation(), QPageLayout::Landscape);
    EXPECT_EQ(view->zoomMode(), QPrintPreviewWidget::FitInView); // the whole page in view
    dialog->close();
}
