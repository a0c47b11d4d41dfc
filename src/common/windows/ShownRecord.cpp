/*
 * Runs the browse, save and leave steps for a window through the callbacks in its Window struct.
 * The number in the position label is the only cursor state kept between commands: browse() and
 * save() each build a new ArchiveCursor and hand it that text. Showing and storing both end by
 * taking a new snapshot, which changed() compares with and mayLeave() acts on.
 */
#include "common/windows/ShownRecord.h"

#include "common/kit/CardInput.h"
#include "common/seams/Messages.h"

#include <QLabel>

const QString ShownRecord::kChangedQuestion =
    QStringLiteral("Attenzione: la scheda corrente è stata modificata.\n\r\n\r"
                   "Si vogliono salvare le modifiche prima di proseguire?");

void ShownRecord::browse(ArchiveCursor::Move how, const QString &command)
{
    ArchiveCursor cursor(m_w.archivePath(), *m_w.layout);
    switch (cursor.browse(how, m_w.position->text())) {
    case ArchiveCursor::Outcome::Loaded:
        show(cursor.record(), cursor.number());
        break;
    case ArchiveCursor::Outcome::Empty:
        m_w.inform(ArchiveCursor::Outcome::Empty);
        break;
    case ArchiveCursor::Outcome::Failed:
        m_w.failure(command, cursor.error());
        break;
    default:
        break;
    }
}

void ShownRecord::show(const Record &rec, int number)
{
    m_w.load(rec);
    m_w.position->setText(QString::number(number));
    // Must follow the load, because the snapshot is read back from the window's controls.
    markUnchanged();
}

bool ShownRecord::save(const Record &rec, const QString &command)
{
    ArchiveCursor cursor(m_w.archivePath(), *m_w.layout);
    const auto outcome = cursor.save(rec, m_w.position->text());
    if (outcome == ArchiveCursor::Outcome::Failed) {
        m_w.failure(command, cursor.error());
        return false;
    }
    // Without the new number in the label, saving a new record twice would append it twice. The
    // failure path above leaves label and snapshot as they were.
    m_w.position->setText(QString::number(cursor.number()));
    markUnchanged();
    m_w.inform(outcome);
    return true;
}

Record ShownRecord::comparable() const
{
    std::optional<Record> rec;
    // The callback has to run before asIfLeft returns, since rec is dereferenced right after.
    CardInput::asIfLeft(m_w.window, [&] { rec = m_w.store(); });
    if (m_w.settle)
        m_w.settle(*rec);
    return *rec;
}

void ShownRecord::markUnchanged() { m_unchanged = comparable(); }

bool ShownRecord::changed() const
{
    // Before the first snapshot there is nothing to compare with, so leaving is not questioned.
    if (!m_unchanged)
        return false;
    const Record now = comparable();
    const RecordLayout &layout = *m_w.layout;
    // Fields count from 0, their elements from 1: a count of 3 compares elements 1, 2 and 3.
    for (int f = 0; f < layout.fieldCount(); ++f)
        for (int e = 1; e <= layout.fields().at(f).count; ++e)
            if (now.text(f, e) != m_unchanged->text(f, e))
                return true;
    return false;
}

bool ShownRecord::mayLeave(const std::function<bool()> &save) const
{
    if (!changed())
        return true;
    switch (Msg::questionOrCancel(kChangedQuestion)) {
    case MsgAnswer::Yes:
        return save();
    case MsgAnswer::No:
        return true;
    default:
        return false;
    }
}
