#pragma once
// What a card and a document editor share around the record they show:
// - ShownRecord: the browse and save steps over the archive (the cursor, the window's load,
//   lblPosizione, the failure report) and the change tracker, which compares the record the
//   window would store with the one it loaded (or, after New, the empty one) and asks before a
//   changed record is left. Both records are compared as the window itself would settle them
//   (defaults of empty fields, computed amounts and totals), so that what the program fills in
//   is never a change.
#include "common/core/ArchiveCursor.h"
#include "common/core/Record.h"

#include <QString>
#include <functional>
#include <optional>

class QLabel;
class QWidget;

// A window showing one record at a time that takes a record chosen elsewhere (a list, a
// search) as its own browse commands show theirs; false when it stays on its record.
class ChosenRecordTarget
{
public:
    virtual ~ChosenRecordTarget() = default;
    virtual bool loadChosen(const Record &rec, int number) = 0;
};

class ShownRecord
{
public:
    struct Window {
        QWidget *window = nullptr; // the edits whose leave rules count
        const RecordLayout *layout = nullptr;
        QLabel *position = nullptr;               // lblPosizione
        std::function<QString()> archivePath;     // the file the window works on
        std::function<void(const Record &)> load; // the window's own load
        std::function<Record()> store;            // the record Save would build now
        // Reports a failed command in its box; the file's error text is for the log.
        std::function<void(const QString &command, const QString &error)> failure;
        // Shows the text of Inserted, Saved or Empty.
        std::function<void(ArchiveCursor::Outcome)> inform;
        // Fills in, on a record, what the window fills in by itself: defaults and computed
        // values (none when not given).
        std::function<void(Record &)> settle = {};
    };

    explicit ShownRecord(Window w) : m_w(std::move(w)) {}

    // Moves the cursor: a record reached is shown; an empty archive or a failure is reported.
    void browse(ArchiveCursor::Move how, const QString &command);
    // Shows a record chosen elsewhere as the browse commands show theirs.
    void show(const Record &rec, int number);
    // Writes the record at lblPosizione (appended when empty); true when it was stored, with
    // its number in lblPosizione and the window counted as unchanged.
    bool save(const Record &rec, const QString &command);

    // The window shows the record it counts as unchanged (after a load, New or a Save).
    void markUnchanged();
    // The record Save would store differs from the unchanged one; a text that only its edit's
    // leave rule would change does not count.
    bool changed() const;
    // Before leaving the shown record: true when the window may go on. A changed record asks
    // the question; Sì runs `save` (true when it stored), No goes on, Annulla stays.
    bool mayLeave(const std::function<bool()> &save) const;

    static const QString kChangedQuestion;

private:
    Record comparable() const;

    Window m_w;
    std::optional<Record> m_unchanged;
};
