#include "shell/ShellPictures.h"

#include "common/kit/WindowPictures.h"

#include <QFile>
#include <QFontMetricsF>
#include <QHash>
#include <QImage>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>
#include <QRawFont>
#include <QResource>
#include <QTransform>

#include <algorithm>

// The logo's face is compiled into the shell library, which is static.
static QByteArray logoFontData()
{
    Q_INIT_RESOURCE(LogoFont);
    QFile file(QStringLiteral(":/fonts/DejaVuSans-Bold.ttf"));
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

namespace ShellPictures {

namespace {

using WindowPictures::blank;
using WindowPictures::font;

struct AreaLook {
    QColor colour;
    QString symbol;
};

// Symbols from DejaVu Sans, which the program installs with its fonts.
AreaLook lookOf(const QString &key)
{
    static const QHash<QString, AreaLook> looks = {
        {QStringLiteral("Clienti"), {QColor(36, 113, 163), QStringLiteral("\u263A")}},
        {QStringLiteral("Fornitori"), {QColor(118, 68, 138), QStringLiteral("\u2692")}},
        {QStringLiteral("Magazzino"), {QColor(183, 119, 13), QStringLiteral("\u25A6")}},
        {QStringLiteral("Inventario"), {QColor(160, 64, 0), QStringLiteral("\u2611")}},
        {QStringLiteral("Fatture"), {QColor(20, 143, 119), QStringLiteral("\u20AC")}},
        {QStringLiteral("Preventivi"), {QColor(40, 116, 166), QStringLiteral("\u270E")}},
        {QStringLiteral("DDT"), {QColor(112, 123, 124), QStringLiteral("\u2709")}},
        {QStringLiteral("Interventi"), {QColor(203, 67, 53), QStringLiteral("\u2699")}},
        {QStringLiteral("Contratti"), {QColor(30, 132, 73), QStringLiteral("\u270D")}},
        {QStringLiteral("Scadenzario"), {QColor(125, 60, 152), QStringLiteral("calendar")}},
    };
    return looks.value(key, AreaLook{QColor(80, 80, 80), QStringLiteral("?")});
}

void roundedTile(QPainter &p, const QRectF &r, const QColor &colour, qreal radius)
{
    QLinearGradient g(r.topLeft(), r.bottomLeft());
    g.setColorAt(0, colour.lighter(140));
    g.setColorAt(1, colour.darker(115));
    p.setPen(QPen(colour.darker(150), 2));
    p.setBrush(g);
    p.drawRoundedRect(r, radius, radius);
}

// A wall calendar: two rings, a header band and a grid of days.
void drawCalendar(QPainter &p, const QRectF &r)
{
    p.save();
    p.setPen(QPen(Qt::white, r.width() * 0.05));
    p.setBrush(Qt::NoBrush);
    p.drawRoundedRect(r, 4, 4);
    p.setBrush(Qt::white);
    p.drawRect(QRectF(r.left(), r.top(), r.width(), r.height() * 0.22));
    p.setPen(Qt::NoPen);
    const qreal cw = r.width() / 5, ch = (r.height() * 0.78) / 4;
    for (int row = 0; row < 3; ++row)
        for (int col = 0; col < 4; ++col)
            p.drawRect(QRectF(r.left() + cw * (col + 0.6),
                              r.top() + r.height() * 0.22 + ch * (row + 0.5), cw * 0.55, ch * 0.5));
    p.setPen(QPen(Qt::white, r.width() * 0.07, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(r.left() + r.width() * 0.28, r.top() - r.height() * 0.1),
               QPointF(r.left() + r.width() * 0.28, r.top() + r.height() * 0.08));
    p.drawLine(QPointF(r.right() - r.width() * 0.28, r.top() - r.height() * 0.1),
               QPointF(r.right() - r.width() * 0.28, r.top() + r.height() * 0.08));
    p.restore();
}

// The power symbol: an open ring with a bar through its gap.
void drawPower(QPainter &p, const QRectF &r)
{
    p.save();
    p.setPen(QPen(Qt::white, r.width() * 0.12, Qt::SolidLine, Qt::RoundCap));
    p.setBrush(Qt::NoBrush);
    p.drawArc(r, 120 * 16, -240 * 16);
    p.drawLine(QPointF(r.center().x(), r.top() - r.height() * 0.1), r.center());
    p.restore();
}

// A symbol text, or one of the symbols drawn here ("calendar", "power").
void drawSymbol(QPainter &p, const QRectF &box, const QString &symbol, int pixelSize)
{
    const qreal side = box.height() * 0.5;
    const QRectF square(box.center() - QPointF(side / 2, side / 2), QSizeF(side, side));
    if (symbol == QLatin1String("calendar"))
        drawCalendar(p, square);
    else if (symbol == QLatin1String("power"))
        drawPower(p, square);
    else {
        p.setFont(font(pixelSize, true));
        p.drawText(box, Qt::AlignCenter, symbol);
    }
}

// The logo's texts are drawn with a face of their own, DejaVu Sans Bold, built into the program
// (src/shell/resources/fonts, with its licence): never with the fonts the machine has, so the
// logo drawn when the program was built, the one drawn by the program and the one drawn after
// other fonts of the same names were installed are the same pixels. The texts are filled as the
// face's outlines, unhinted, whatever the machine's font settings say.
const QRawFont &logoFace()
{
    // Loaded once, at the size of its own design units, and kept to the end of the program
    // (a font outliving the application would be freed after the font engines).
    static const QRawFont *face = [] {
        const QByteArray data = logoFontData();
        auto *loaded = new QRawFont(data, 1000, QFont::PreferNoHinting);
        Q_ASSERT(loaded->isValid());
        return loaded;
    }();
    return *face;
}

// A text as the logo face's outlines at `pixels`, the baseline at y = 0 from x = 0.
struct Outline {
    QPainterPath path;
    qreal width = 0;
    qreal ascent = 0;
    qreal descent = 0;
};

Outline outline(const QString &text, qreal pixels)
{
    const QRawFont &face = logoFace();
    const QList<quint32> glyphs = face.glyphIndexesForString(text);
    const QList<QPointF> advances =
        face.advancesForGlyphIndexes(glyphs, QRawFont::KernedAdvances | QRawFont::UseDesignMetrics);
    QPainterPath path;
    qreal x = 0;
    for (qsizetype i = 0; i < glyphs.size(); ++i) {
        path.addPath(face.pathForGlyph(glyphs.at(i)).translated(x, 0));
        x += advances.at(i).x();
    }
    const qreal scale = pixels / face.pixelSize();
    Outline o;
    o.path = QTransform::fromScale(scale, scale).map(path);
    o.width = x * scale;
    o.ascent = face.ascent() * scale;
    o.descent = face.descent() * scale;
    return o;
}

// The slant of the logo's name, as an oblique face has it (x moves right by a fifth of the
// height above the baseline).
constexpr qreal kSlant = 0.2;

void fillText(QPainter &p, const QPainterPath &path, const QPointF &at, const QColor &colour)
{
    p.save();
    p.setPen(Qt::NoPen);
    p.setBrush(colour);
    p.drawPath(path.translated(at));
    p.restore();
}

} // namespace

// The width grows with the size, so it is measured at the font's size and the size scaled to
// the room, then checked on either side: two or three measurements where trying every size down
// from the largest took a dozen, each loading the font at a size of its own.
int fittingPixelSize(QFont font, const QString &text, qreal room, int smallest)
{
    const int largest = font.pixelSize();
    auto fits = [&](int pixels) {
        font.setPixelSize(pixels);
        return QFontMetricsF(font).horizontalAdvance(text) <= room;
    };
    font.setPixelSize(largest);
    const qreal width = QFontMetricsF(font).horizontalAdvance(text);
    if (width <= room)
        return largest;
    int size = std::clamp(int(largest * room / width), smallest, largest);
    while (size < largest && fits(size + 1))
        ++size;
    while (size > smallest && !fits(size))
        --size;
    return size;
}

QPixmap areaPicture(const QString &key, const QString &caption)
{
    const AreaLook look = lookOf(key);
    QPixmap pm = blank(QSize(170, 150));
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);
    roundedTile(p, QRectF(2, 2, 166, 146), look.colour, 18);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(255, 255, 255, 60));
    p.drawEllipse(QPointF(85, 62), 44, 44);
    p.setPen(Qt::white);
    drawSymbol(p, QRectF(0, 14, 170, 96), look.symbol, 58);
    p.setFont(font(17, true, QStringLiteral("Liberation Sans")));
    p.drawText(QRectF(4, 110, 162, 32), Qt::AlignCenter, caption);
    return pm;
}

QPixmap areaButton(const QString &caption)
{
    QPixmap pm = blank(QSize(170, 28));
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);
    roundedTile(p, QRectF(1, 1, 168, 26), QColor(70, 90, 120), 12);
    p.setPen(Qt::white);
    p.setFont(font(13, true, QStringLiteral("Liberation Sans")));
    p.drawText(QRectF(0, 0, 170, 28), Qt::AlignCenter, caption);
    return pm;
}

QPixmap toolPicture(const QString &symbol, const QString &caption, const QColor &colour)
{
    QPixmap pm = blank(QSize(110, 92));
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);
    QRadialGradient g(QPointF(48, 26), 40);
    g.setColorAt(0, colour.lighter(160));
    g.setColorAt(1, colour);
    p.setPen(QPen(colour.darker(150), 2));
    p.setBrush(g);
    p.drawEllipse(QRectF(25, 2, 60, 60));
    p.setPen(Qt::white);
    drawSymbol(p, QRectF(25, 2, 60, 60), symbol, 32);
    p.setPen(QColor(40, 40, 40));
    p.setFont(font(13, true, QStringLiteral("Liberation Sans")));
    p.drawText(QRectF(0, 64, 110, 26), Qt::AlignCenter, caption);
    return pm;
}

QString preparedLogo(const QSize &size)
{
    return QStringLiteral(":/pictures/logo-%1x%2.argb32").arg(size.width()).arg(size.height());
}

// The resource is built in uncompressed: its bytes are read where they lie.
QImage preparedLogoPicture(const QSize &size)
{
    const QResource prepared(preparedLogo(size));
    if (size.isEmpty() || !prepared.isValid() ||
        prepared.compressionAlgorithm() != QResource::NoCompression ||
        prepared.size() != qint64(size.width()) * size.height() * 4)
        return {};
    return QImage(prepared.data(), size.width(), size.height(),
                  QImage::Format_ARGB32_Premultiplied);
}

// Drawing the mark takes a face of font of its own, unpacked from the program and read, and the
// outlines of its texts, more than all the rest of the login window: the window the user waits
// for at start finds its picture drawn once, when the program was built, as the very pixels it
// paints (no image format to decode, no image plugins to look for), copied once, into the
// pixmap.
QPixmap logo(const QSize &size)
{
    const QImage prepared = preparedLogoPicture(size);
    return prepared.isNull() ? drawLogo(size) : QPixmap::fromImage(prepared);
}

QByteArray logoPixels(const QSize &size)
{
    const QImage picture =
        drawLogo(size).toImage().convertToFormat(QImage::Format_ARGB32_Premultiplied);
    QByteArray pixels;
    for (int y = 0; y < picture.height(); ++y)
        pixels.append(reinterpret_cast<const char *>(picture.constScanLine(y)),
                      qsizetype(picture.width()) * 4);
    return pixels;
}

QPixmap drawLogo(const QSize &size)
{
    QPixmap pm = blank(size);
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);
    const qreal h = size.height();
    // A gear made of a ring and teeth, the program's mark.
    const QPointF c(h / 2, h / 2);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(36, 113, 163));
    for (int i = 0; i < 8; ++i) {
        p.save();
        p.translate(c);
        p.rotate(i * 45);
        p.drawRoundedRect(QRectF(-h * 0.08, -h * 0.47, h * 0.16, h * 0.2), 3, 3);
        p.restore();
    }
    p.drawEllipse(c, h * 0.34, h * 0.34);
    p.setBrush(Qt::white);
    p.drawEllipse(c, h * 0.16, h * 0.16);
    // The mark's "Q" in the middle of the ring.
    const Outline q = outline(QStringLiteral("Q"), int(h * 0.2));
    const QRectF qBox = q.path.boundingRect();
    fillText(p, q.path, c - qBox.center(), QColor(220, 20, 60));
    // The name, slanted, as large as the height allows, shrunk until it fits the width; the
    // width grows with the size, so the size that fits is worked out from one measurement.
    const QString name = QStringLiteral("Rudadava Quorvana");
    const int largest = int(h * 0.42);
    const Outline unit = outline(name, largest);
    const qreal room = size.width() - h * 1.15;
    const qreal needed = unit.width + unit.ascent * kSlant;
    const int pixels =
        needed <= room ? largest : std::clamp(int(largest * room / needed), 8, largest);
    Outline title = pixels == largest ? unit : outline(name, pixels);
    QTransform slant;
    slant.shear(-kSlant, 0);
    title.path = slant.map(title.path);
    fillText(p, title.path, QPointF(h * 1.1, h * 0.62 - title.descent), QColor(25, 60, 110));
    // The version under it, upright.
    const Outline version = outline(QStringLiteral("versione 3.0"), int(h * 0.26));
    fillText(p, version.path, QPointF(h * 1.1, h * 0.62 + version.ascent), QColor(220, 20, 60));
    return pm;
}

QPixmap subtitle(const QSize &size)
{
    QPixmap pm = blank(size);
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);
    QFont f = font(size.height() * 2 / 3, false, QStringLiteral("Liberation Sans"));
    f.setItalic(true);
    p.setFont(f);
    p.setPen(QColor(70, 70, 70));
    p.drawText(QRect(QPoint(0, 0), size), Qt::AlignLeft | Qt::AlignVCenter,
               QStringLiteral("Gestionale per l'assistenza tecnica e la manutenzione"));
    return pm;
}

QPixmap technician(const QSize &size)
{
    QPixmap pm = blank(size);
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);
    const qreal w = size.width(), h = size.height();
    // A figure in overalls holding a wrench.
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(241, 196, 15));
    p.drawEllipse(QPointF(w * 0.45, h * 0.2), h * 0.14, h * 0.14);
    p.setBrush(QColor(36, 113, 163));
    QPainterPath body;
    body.addRoundedRect(QRectF(w * 0.45 - h * 0.2, h * 0.36, h * 0.4, h * 0.6), 12, 12);
    p.drawPath(body);
    p.setBrush(QColor(230, 126, 34));
    p.drawRect(QRectF(w * 0.45 - h * 0.2, h * 0.36, h * 0.4, h * 0.08));
    p.setPen(QPen(QColor(120, 120, 120), h * 0.06, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(w * 0.45 + h * 0.2, h * 0.55), QPointF(w * 0.45 + h * 0.45, h * 0.3));
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(120, 120, 120));
    p.drawEllipse(QPointF(w * 0.45 + h * 0.47, h * 0.28), h * 0.07, h * 0.07);
    return pm;
}

QPixmap siteStrip(const QSize &size)
{
    QPixmap pm = blank(size);
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);
    roundedTile(p, QRectF(1, 1, size.width() - 2, size.height() - 2), QColor(25, 60, 110), 10);
    p.setPen(Qt::white);
    p.setFont(font(size.height() / 2, true, QStringLiteral("Liberation Sans")));
    p.drawText(QRect(QPoint(0, 0), size), Qt::AlignCenter,
               QStringLiteral("Novità, aggiornamenti e assistenza:  www.quorvana.example"));
    return pm;
}

} // namespace ShellPictures
