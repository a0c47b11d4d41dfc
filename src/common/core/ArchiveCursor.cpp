/*
 * Steps through a record file and saves records into it, opening the file anew for each command.
 * browse() works out a record number from the shown position and lets read() load it; save()
 * appends or overwrites by itself. Both set the current number only after the file operation has
 * succeeded, and failures pass through fail(), which keeps the text for error().
 */
#include "common/core/ArchiveCursor.h"

#include "common/core/RecordFile.h"
#include "common/core/Text.h"

const QString ArchiveCursor::kSaved =
    QStringLiteral("Le modifiche apportate alla scheda corrente sono state salvate in archivio.");
const QString ArchiveCursor::kInserted =
    QStringLiteral("La scheda corrente è stata inserita in archivio.");
const QString ArchiveCursor::kEmptyArchive =
    QStringLiteral("L'archivio non contiene nessuna scheda.");

ArchiveCursor::ArchiveCursor(QString path, const RecordLayout &layout)
    : m_path(std::move(path)), m_record(layout)
{
}

QString ArchiveCursor::message(Outcome outcome)
{
    switch (outcome) {
    case Outcome::Inserted:
        return kInserted;
    case Outcome::Saved:
        return kSaved;
    case Outcome::Empty:
        return kEmptyArchive;
    default:
        return {};
    }
}

ArchiveCursor::Outcome ArchiveCursor::fail(const QString &why)
{
    m_error = why.isEmpty() ? m_path : m_path + QStringLiteral(": ") + why;
    return Outcome::Failed;
}

ArchiveCursor::Outcome ArchiveCursor::read(int number)
{
    RecordFile file(m_path, m_record.layout());
    if (!file.open() || !file.read(number, m_record))
        return fail(file.errorString());
    file.close();
    m_number = number;
    return Outcome::Loaded;
}

// An empty position is a new record and counts as 0; the position moves only once a record
// has been read.
ArchiveCursor::Outcome ArchiveCursor::browse(Move how, const QString &position)
{
    const QString shown = Text::trim(position);
    if (how == Move::Previous && shown == QLatin1String("1"))
        return Outcome::Stayed;
    int count = 0;
    {
        // The inner block ends this RecordFile's life before read() opens another on the same
        // path.
        RecordFile file(m_path, m_record.layout());
        if (!file.open())
            return fail(file.errorString());
        count = file.count();
    }
    if (count == 0)
        return Outcome::Empty;
    // Starts true because an empty position skips toInt() and counts as valid.
    bool ok = true;
    const int p = shown.isEmpty() ? 0 : shown.toInt(&ok);
    if (!ok || p < 0)
        return fail(QStringLiteral("position \"%1\"").arg(shown));
    int number = 0;
    switch (how) {
    case Move::First:
        number = 1;
        break;
    case Move::Last:
        number = count;
        break;
    case Move::Previous:
        // A position past the end falls back to the last record: from 12 in an archive of 8,
        // qMin(11, 8) gives 8.
        number = p == 0 ? 1 : qMin(p - 1, count);
        break;
    case Move::Next:
        // A new record counts as 0, so Next leads from it to record 1.
        if (p >= count)
            return Outcome::Stayed;
        number = p + 1;
        break;
    }
    return read(number);
}

ArchiveCursor::Outcome ArchiveCursor::save(const Record &rec, const QString &position)
{
    const QString shown = Text::trim(position);
    RecordFile file(m_path, m_record.layout());
    if (!file.open())
        return fail(file.errorString());
    // Records are numbered from 1, so 0 left here means nothing was stored, including when the
    // position is not a positive number.
    int number = 0;
    if (shown.isEmpty()) {
        number = file.append(rec);
    } else {
        bool ok = false;
        const int p = shown.toInt(&ok);
        if (ok && p > 0 && file.write(p, rec))
            number = p;
    }
    if (number == 0)
        return fail(file.errorString());
    file.close();
    // Copied only after the write, so that record() and number() describe what the archive holds.
    m_record = rec;
    m_number = number;
    return shown.isEmpty() ? Outcome::Inserted : Outcome::Saved;
}
