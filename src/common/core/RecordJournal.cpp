/*
 * Turns the journal of one write into bytes and back, and judges from the archive's bytes whether
 * that write had begun. What bytes() lays out, parse() takes apart again, refusing anything whose
 * lengths, sum, offset or name disagree. begun() then compares the parsed records with the bytes
 * in place; none of this opens a file.
 */
#include "common/core/RecordJournal.h"

#include <QtEndian>
#include <cstring>

namespace {

constexpr char kMagic[4] = {'Q', 'V', 'J', '2'};
constexpr int kHead = 20;
constexpr int kSum = 8;
constexpr int kNameMax = 255;

quint64 fnv1a(const char *data, qsizetype size)
{
    quint64 h = 14695981039346656037ull;
    for (qsizetype i = 0; i < size; ++i) {
        h ^= static_cast<unsigned char>(data[i]);
        h *= 1099511628211ull;
    }
    return h;
}

} // namespace

QByteArray RecordJournal::bytes() const
{
    QByteArray j(kHead, '\0');
    std::memcpy(j.data(), kMagic, 4);
    j[4] = char(kind);
    qToLittleEndian<quint16>(quint16(archiveName.size()), j.data() + 6);
    qToLittleEndian<quint32>(quint32(newRecord.size()), j.data() + 8);
    qToLittleEndian<quint64>(quint64(at), j.data() + 12);
    j += archiveName;
    if (kind == Kind::Overwrite)
        j += oldRecord;
    j += newRecord;
    QByteArray sum(kSum, '\0');
    qToLittleEndian<quint64>(fnv1a(j.constData(), j.size()), sum.data());
    return j + sum;
}

// The extra byte lets an over-long file show itself: for records of 100 bytes the longest journal
// is 483 bytes and the limit 484, so parse() sees a wrong length instead of a cut that fits.
qsizetype RecordJournal::readLimit(int size) { return kHead + kNameMax + 2 * size + kSum + 1; }

std::optional<RecordJournal> RecordJournal::parse(const QByteArray &j, const QByteArray &name,
                                                  int size)
{
    if (j.size() < kHead || std::memcmp(j.constData(), kMagic, 4) != 0 || j.at(5) != 0)
        return std::nullopt;
    RecordJournal r;
    r.kind = Kind(j.at(4));
    if (r.kind != Kind::Overwrite && r.kind != Kind::Append)
        return std::nullopt;
    const int nameSize = qFromLittleEndian<quint16>(j.constData() + 6);
    const int records = r.kind == Kind::Overwrite ? 2 : 1;
    // The exact length keeps every later cut inside the buffer. An overwrite of 100-byte records
    // with an 8-byte name must be 20 + 8 + 200 + 8 = 236 bytes.
    if (nameSize > kNameMax || qFromLittleEndian<quint32>(j.constData() + 8) != quint32(size) ||
        j.size() != kHead + nameSize + records * size + kSum)
        return std::nullopt;
    const qsizetype body = j.size() - kSum;
    if (qFromLittleEndian<quint64>(j.constData() + body) != fnv1a(j.constData(), body))
        return std::nullopt;
    const quint64 at = qFromLittleEndian<quint64>(j.constData() + 12);
    // Records start at multiples of their size, which must not be zero here. The upper bound also
    // keeps the cast to qint64 from turning negative.
    if (at % quint64(size) != 0 || at > quint64(1) << 50)
        return std::nullopt;
    r.archiveName = j.mid(kHead, nameSize);
    if (r.archiveName != name)
        return std::nullopt;
    r.at = qint64(at);
    if (r.kind == Kind::Overwrite)
        r.oldRecord = j.mid(kHead + nameSize, size);
    // Counted back from the sum, so one expression serves both kinds.
    r.newRecord = j.mid(body - size, size);
    return r;
}

bool RecordJournal::begun(const QByteArray &inPlace) const
{
    if (kind == Kind::Overwrite) {
        if (inPlace.size() != newRecord.size() || inPlace == oldRecord)
            return false;
        // A write may stop anywhere, so old and new bytes may be mixed. With old "AAAA" and new
        // "ABBA", "ABAA" was begun, while "ACAA" holds a foreign byte and is left alone.
        for (qsizetype i = 0; i < inPlace.size(); ++i)
            if (inPlace.at(i) != oldRecord.at(i) && inPlace.at(i) != newRecord.at(i))
                return false;
        return true;
    }
    if (inPlace.isEmpty() || inPlace.size() > newRecord.size())
        return false;
    for (qsizetype i = 0; i < inPlace.size(); ++i)
        if (inPlace.at(i) != newRecord.at(i) && inPlace.at(i) != 0)
            return false;
    return true;
}
