#pragma once
// Controls kept in the settings file "Quorvana.ini": a table of section, key and control,
// read into the window when it is shown and written back when it closes.
#include <QString>
#include <QVector>

class IniFile;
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
} // namespace SettingsBlock
