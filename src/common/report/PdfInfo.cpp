/*
 * Adds entries to a finished PDF by patching its bytes rather than rewriting it. withEntries()
 * goes from the last startxref to the cross-reference table, from there to the trailer and its
 * /Info reference, and back through the table to the dictionary itself; the parsing helpers move a
 * shared cursor forward as they read. The output is built only after all these steps have
 * succeeded, and a mismatch returns the input as it came.
 */
#include "common/report/PdfInfo.h"

#include <optional>

namespace {

bool isBlank(char c) { return c == ' ' || c == '\n' || c == '\r' || c == '\t' || c == '\f'; }

qsizetype skipBlanks(const QByteArray &pdf, qsizetype at)
{
    while (at < pdf.size() && isBlank(pdf.at(at)))
        ++at;
    return at;
}

// The unsigned number at `at` (after blanks); `at` moves past it.
std::optional<qint64> number(const QByteArray &pdf, qsizetype &at)
{
    at = skipBlanks(pdf, at);
    const qsizetype start = at;
    while (at < pdf.size() && pdf.at(at) >= '0' && pdf.at(at) <= '9')
        ++at;
    // Eighteen digits always fit a qint64; longer runs are refused instead of overflowing.
    if (at == start || at - start > 18)
        return std::nullopt;
    return pdf.mid(start, at - start).toLongLong();
}

bool keyword(const QByteArray &pdf, qsizetype &at, const QByteArray &word)
{
    at = skipBlanks(pdf, at);
    if (pdf.mid(at, word.size()) != word)
        return false;
    at += word.size();
    return true;
}

// One in-use entry of the cross-reference table: where its offset is written, and the offset.
struct XrefEntry {
    qsizetype at;
    qint64 object;
    qint64 offset;
};

// The classic table at `at` ("xref", subsections of 20-byte entries); `at` moves past it.
std::optional<QList<XrefEntry>> xrefTable(const QByteArray &pdf, qsizetype &at)
{
    if (!keyword(pdf, at, "xref"))
        return std::nullopt;
    QList<XrefEntry> entries;
    while (true) {
        qsizetype next = skipBlanks(pdf, at);
        if (pdf.mid(next, 7) == "trailer") {
            at = next;
            return entries;
        }
        // Two separate statements, because both calls move the cursor and the first object number
        // comes before the count.
        const auto first = number(pdf, at);
        const auto count = number(pdf, at);
        if (!first || !count)
            return std::nullopt;
        at = skipBlanks(pdf, at);
        for (qint64 i = 0; i < *count; ++i, at += 20) {
            // An entry is ten digits of offset, a space, five of generation, a space, the kind and
            // a two-byte line end, hence the spaces at 10 and 16 and the kind at 17.
            if (at + 20 > pdf.size() || pdf.at(at + 10) != ' ' || pdf.at(at + 16) != ' ')
                return std::nullopt;
            const char kind = pdf.at(at + 17);
            if (kind != 'n' && kind != 'f')
                return std::nullopt;
            if (kind == 'n') {
                qsizetype digits = at;
                const auto offset = number(pdf, digits);
                // The digits must end at byte 10, since withEntries() later overwrites exactly
                // these ten bytes.
                if (!offset || digits != at + 10)
                    return std::nullopt;
                entries.append({at, *first + i, *offset});
            }
        }
    }
}

// The object number of the trailer's "/Info n g R" (the trailer starts at `at`).
std::optional<qint64> infoObject(const QByteArray &pdf, qsizetype at)
{
    const qsizetype end = pdf.indexOf(">>", at);
    const QByteArray trailer = pdf.mid(at, end < 0 ? -1 : end - at);
    if (trailer.contains("/Prev")) // an updated file: its older tables are not ours to move
        return std::nullopt;
    qsizetype key = trailer.indexOf("/Info");
    if (key < 0)
        return std::nullopt;
    key += 5;
    const auto object = number(trailer, key);
    const auto generation = number(trailer, key);
    if (!object || !generation || !keyword(trailer, key, "R"))
        return std::nullopt;
    return object;
}

} // namespace

namespace PdfInfo {

QByteArray textString(const QString &text)
{
    QByteArray utf16 = "\xFE\xFF";
    // Goes by UTF-16 code units, high byte first, so a character outside the basic plane comes out
    // as its surrogate pair. The text "A" gives <FEFF0041>.
    for (const QChar c : text) {
        utf16 += char(c.unicode() >> 8);
        utf16 += char(c.unicode() & 0xFF);
    }
    return '<' + utf16.toHex().toUpper() + '>';
}

QByteArray withEntries(const QByteArray &pdf, const QList<Entry> &entries)
{
    QByteArray added;
    for (const Entry &e : entries)
        if (!e.second.isEmpty())
            added += "\n/" + e.first + ' ' + textString(e.second);
    const qsizetype startxref = pdf.lastIndexOf("startxref");
    if (added.isEmpty() || startxref < 0)
        return pdf;
    qsizetype at = startxref + 9;
    const qsizetype numberAt = skipBlanks(pdf, at);
    const auto xrefAt = number(pdf, at);
    if (!xrefAt || *xrefAt >= startxref)
        return pdf;
    const qsizetype numberEnd = at;
    at = *xrefAt;
    const auto table = xrefTable(pdf, at);
    if (!table)
        return pdf;
    const auto info = infoObject(pdf, at);
    if (!info)
        return pdf;

    // The information dictionary: "n g obj <<" at the offset its entry gives.
    qsizetype insertAt = -1;
    for (const XrefEntry &e : *table) {
        if (e.object != *info)
            continue;
        qsizetype p = e.offset;
        const auto object = number(pdf, p);
        // Evaluated left to right, each call moving p on, so p ends just past "<<". The generation
        // is only tested for presence, as 0 is a valid one.
        if (object == *info && number(pdf, p) && keyword(pdf, p, "obj") && keyword(pdf, p, "<<"))
            insertAt = p;
    }
    if (insertAt < 0)
        return pdf;

    QByteArray out = pdf;
    const qsizetype delta = added.size();
    // The number after startxref lies behind the table, so a change in its length, as from 9990 to
    // 10040, does not move the table entries patched next.
    out.replace(numberAt, numberEnd - numberAt, QByteArray::number(*xrefAt + delta));
    for (const XrefEntry &e : *table)
        if (e.offset >= insertAt)
            out.replace(e.at, 10, QByteArray::number(e.offset + delta).rightJustified(10, '0'));
    // Done last, because the insertion shifts the bytes behind it and the recorded entry positions
    // would no longer fit.
    out.insert(insertAt, added);
    return out;
}

} // namespace PdfInfo
