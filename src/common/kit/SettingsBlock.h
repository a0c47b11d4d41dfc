#pragma once
// Controls kept in the settings file "Quorvana.ini": a table of section, key and control,
// read into the window when it is shown and written back when it closes.
#include <QString>
#include <QVector>
#include <functional>
#include <optional>

class IniFile;
class RecordLayout;
class QWidget;

struct SettingsKey {
    const char *section; // "Ditta Emittente"
    const char *key;     // "Nome"
    const char *control; // "txtDitta"
};

namespace SettingsBlock {
extern const QString kFileName;     // "Quorvana.ini"
extern const QString kWriteFailure; // the warning of a write that fails
extern const QString kReadFailure;  // the warning of a file that exists but cannot be read

// Loads the settings file; a file that exists but cannot be read (or is no regular file)
// shows kReadFailure and gives false. A missing file is an empty one.
bool load(IniFile &ini);
// Each control gets its key's value; a missing file reads as empty. An unreadable file also
// reads as empty, shows kReadFailure and gives false.
bool read(QWidget *form, const QVector<SettingsKey> &keys);
// Each key gets its control's text on one line, trimmed. A file that exists but cannot be read is
// not overwritten (its other sections would go). On failure shows kWriteFailure and returns false.
bool write(QWidget *form, const QVector<SettingsKey> &keys);
// True when the control is one of the table's.
bool holds(const QVector<SettingsKey> &keys, const QString &control);

// What New proposes from a numbering section: "Inizio" as read ("1" when blank), "Indicazione
// Anno Solare" as read (only where the numbering carries the year) and the number.
struct Numbering {
    QString start;
    QString solarYear;
    QString number;
};
// The one rule of every card and editor that numbers its records: the start plus the records
// already in the archive. An unreadable settings file (kReadFailure), an archive that cannot be
// opened (reported by `archiveFailed`) or a start that is not a whole number stop New: the
// warning is shown and nothing is proposed, so the window keeps what it showed.
std::optional<Numbering> proposeNumber(const QString &section, bool withYear,
                                       const QString &archivePath, const RecordLayout &layout,
                                       const std::function<void()> &archiveFailed);
} // namespace SettingsBlock
