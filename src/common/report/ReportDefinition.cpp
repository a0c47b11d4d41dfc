/*
 * Holds a report as plain data and builds its parts: the make functions return objects by value,
 * add() and addBand() store copies and hand back a reference for further filling, and find() with
 * the two setters changes objects later by name. ReportMarkup works apart from this, on strings
 * alone: it escapes texts and splits marked-up text into styled runs.
 */
#include "common/report/ReportDefinition.h"

QSizeF ReportDefinition::pageSize() const
{
    // The paper size may be given either way round; only the orientation decides. 210 x 297 as
    // landscape gives 297 x 210.
    const double shortSide = qMin(paperSize.width(), paperSize.height());
    const double longSide = qMax(paperSize.width(), paperSize.height());
    return orientation == QPageLayout::Portrait ? QSizeF(shortSide, longSide)
                                                : QSizeF(longSide, shortSide);
}

QSizeF ReportDefinition::printableSize() const
{
    const QSizeF page = pageSize();
    return {page.width() - margins.left() - margins.right(),
            page.height() - margins.top() - margins.bottom()};
}

ReportObject *ReportDefinition::find(const QString &name)
{
    // as_const picks the const overload, without which this would call itself. Casting const away
    // is allowed because the object is not const here.
    return const_cast<ReportObject *>(std::as_const(*this).find(name));
}

const ReportObject *ReportDefinition::find(const QString &name) const
{
    // Page objects come first, then the bands in order, so of two objects with the same name only
    // the first can be reached by name.
    for (const ReportObject &o : pageObjects)
        if (o.name == name)
            return &o;
    for (const ReportBand &b : bands)
        for (const ReportObject &o : b.objects)
            if (o.name == name)
                return &o;
    return nullptr;
}

bool ReportDefinition::setText(const QString &name, const QString &text)
{
    ReportObject *o = find(name);
    if (!o || o->kind != ReportObjectKind::Text)
        return false;
    o->text = text;
    return true;
}

bool ReportDefinition::setPicture(const QString &name, const QImage &picture)
{
    ReportObject *o = find(name);
    if (!o || o->kind != ReportObjectKind::Picture)
        return false;
    o->picture = picture;
    return true;
}

ReportObject &ReportDefinition::add(const ReportObject &object)
{
    pageObjects.append(object);
    // Valid until the next append, which may move the list's elements.
    return pageObjects.last();
}

ReportBand &ReportDefinition::addBand(ReportBandKind kind, const QString &name, double heightMm)
{
    ReportBand b;
    b.kind = kind;
    b.name = name;
    b.height = heightMm;
    bands.append(b);
    // Fill the band through this reference before adding another one, as the next append may move
    // it.
    return bands.last();
}

ReportObject &ReportBand::add(const ReportObject &object)
{
    objects.append(object);
    return objects.last();
}

ReportObject ReportObject::makeText(const QString &name, const QRectF &mm, double pointSize,
                                    bool markup, Qt::Alignment alignment)
{
    ReportObject o;
    o.name = name;
    o.kind = ReportObjectKind::Text;
    o.rect = mm;
    o.pointSize = pointSize;
    o.markup = markup;
    o.alignment = alignment;
    // A purely horizontal alignment, such as the default AlignLeft, gets AlignTop; AlignCenter
    // already has a vertical part and is kept.
    if (!(alignment & Qt::AlignVertical_Mask))
        o.alignment |= Qt::AlignTop;
    return o;
}

ReportObject ReportObject::makePicture(const QString &name, const QRectF &mm)
{
    ReportObject o;
    o.name = name;
    o.kind = ReportObjectKind::Picture;
    o.rect = mm;
    return o;
}

ReportObject ReportObject::makeLine(const QString &name, const QPointF &fromMm, const QPointF &toMm)
{
    ReportObject o;
    o.name = name;
    o.kind = ReportObjectKind::Line;
    // The two points become the rectangle's corners, so a level line has height 0: (23, 16) to
    // (188, 16) is 165 wide.
    o.rect = QRectF(fromMm, toMm);
    return o;
}

ReportObject ReportObject::makeRect(const QString &name, const QRectF &mm, const QColor &fill)
{
    ReportObject o;
    o.name = name;
    o.kind = ReportObjectKind::Rect;
    o.rect = mm;
    o.fill = fill;
    return o;
}

namespace ReportMarkup {

QString escape(const QString &text)
{
    // The quote comes out as &quot;, which parse() reads back as well.
    return text.toHtmlEscaped();
}

QString bold(const QString &text)
{
    // Only the text is escaped, so tags within it print as characters while the surrounding pair
    // keeps its effect.
    return QStringLiteral("<b>") + escape(text) + QStringLiteral("</b>");
}

QList<Span> parse(const QString &markup, bool bold, bool italic)
{
    struct Token {
        QLatin1StringView text;
        int kind; // 0 bold on, 1 bold off, 2 italic on, 3 italic off, 4.. a character
        QChar character;
    };
    static const Token tokens[] = {
        {QLatin1StringView("<b>"), 0, {}},     {QLatin1StringView("</b>"), 1, {}},
        {QLatin1StringView("<i>"), 2, {}},     {QLatin1StringView("</i>"), 3, {}},
        {QLatin1StringView("&lt;"), 4, u'<'},  {QLatin1StringView("&gt;"), 4, u'>'},
        {QLatin1StringView("&amp;"), 4, u'&'}, {QLatin1StringView("&quot;"), 4, u'"'},
    };
    QList<Span> spans;
    QString current;
    auto flush = [&] {
        // Tags that follow each other directly leave no empty run behind.
        if (!current.isEmpty())
            spans.append({current, bold, italic});
        current.clear();
    };
    for (qsizetype i = 0; i < markup.size();) {
        const QChar c = markup.at(i);
        const Token *hit = nullptr;
        if (c == u'<' || c == u'&') {
            for (const Token &t : tokens)
                if (QStringView(markup).mid(i).startsWith(t.text, Qt::CaseInsensitive)) {
                    hit = &t;
                    break;
                }
        }
        if (!hit) {
            current += c;
            ++i;
            continue;
        }
        // The cursor passes the whole token and the result is not read again, so "&amp;lt;" gives
        // "&lt;" and not "<"; this undoes escape() exactly once.
        i += hit->text.size();
        if (hit->kind == 4) {
            current += hit->character;
            continue;
        }
        // The characters so far belong to the old style, so they are stored before the switch:
        // "a<b>b</b>c" gives "a" plain, "b" bold and "c" plain.
        flush();
        // Styles are switches, not counters: one </b> ends bold however many <b> came before.
        if (hit->kind < 2)
            bold = hit->kind == 0;
        else
            italic = hit->kind == 2;
    }
    // The last run has no tag after it to close it.
    flush();
    return spans;
}

} // namespace ReportMarkup
