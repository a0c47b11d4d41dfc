/*
 * Moves texts between named controls of a window and the settings file, and works out the number
 * of a new record. Each call makes its own IniFile and loads it before use, so nothing read is
 * kept here between calls. read() and proposeNumber() go through load(), which shows the read
 * warning; write() loads by itself and ends in the write warning.
 */
#include "common/kit/SettingsBlock.h"

#include "common/core/DocumentNumbering.h"
#include "common/core/IniFile.h"
#include "common/core/RecordFile.h"
#include "common/core/Text.h"
#include "common/kit/FormBinder.h"
#include "common/seams/Clock.h"
#include "common/seams/Messages.h"
#include "common/seams/ProgramFolder.h"

namespace SettingsBlock {

const QString kFileName = QStringLiteral("Quorvana.ini");
const QString kWriteFailure =
    QStringLiteral("Attenzione: il sistema non permette di salvare le impostazioni.\n\r\n\r"
                   "Accertarsi di possedere i privilegi di scrittura nella cartella di "
                   "installazione del programma.");

const QString kReadFailure =
    QStringLiteral("Attenzione: il sistema non permette di leggere le impostazioni.\n\r\n\r"
                   "Accertarsi che il file \"Quorvana.ini\" nella cartella di installazione del "
                   "programma sia leggibile.");

bool load(IniFile &ini)
{
    if (ini.load())
        return true;
    Msg::warning(kReadFailure);
    return false;
}

bool read(QWidget *form, const QVector<SettingsKey> &keys)
{
    // An empty table leaves the file alone, so it cannot bring up a warning.
    if (keys.isEmpty())
        return true;
    IniFile ini(ProgramFolder::file(kFileName));
    // A file that exists but cannot be read is told now, when it is first needed, not only
    // when the window closes; the controls are emptied, never left with a guess.
    const bool ok = load(ini);
    for (const SettingsKey &k : keys)
        FormBinder::setNamedText(form, QString::fromUtf8(k.control),
                                 ini.value(QString::fromUtf8(k.section), QString::fromUtf8(k.key)));
    return ok;
}

bool write(QWidget *form, const QVector<SettingsKey> &keys)
{
    if (keys.isEmpty())
        return true;
    IniFile ini(ProgramFolder::file(kFileName));
    // Not through load(): a file that cannot be read would then bring up two warnings, the read
    // one and the write one below.
    bool ok = ini.load();
    if (ok) {
        for (const SettingsKey &k : keys)
            ini.setValue(QString::fromUtf8(k.section), QString::fromUtf8(k.key),
                         Text::trim(IniFile::oneLine(
                             FormBinder::namedText(form, QString::fromUtf8(k.control)))));
        ok = ini.save();
    }
    if (!ok)
        Msg::warning(kWriteFailure);
    return ok;
}

bool holds(const QVector<SettingsKey> &keys, const QString &control)
{
    // Names compare exactly, case included, and as Latin-1, while read() and write() decode them
    // as UTF-8: the two agree for plain ASCII names.
    for (const SettingsKey &k : keys)
        if (control == QLatin1String(k.control))
            return true;
    return false;
}

std::optional<Numbering> proposeNumber(const QString &section, bool withYear,
                                       const QString &archivePath, const RecordLayout &layout,
                                       const std::function<void()> &archiveFailed)
{
    IniFile ini(ProgramFolder::file(kFileName));
    // Numbering from settings that could not be read would be a guess.
    if (!load(ini))
        return std::nullopt;
    Numbering n;
    n.start = ini.value(section, QStringLiteral("Inizio"));
    // Only the test trims: a start of " 7" goes on as read, while a missing or blank one becomes
    // "1".
    if (Text::trim(n.start).isEmpty())
        n.start = QStringLiteral("1");
    if (withYear)
        n.solarYear = ini.value(section, QStringLiteral("Indicazione Anno Solare"));
    RecordFile file(archivePath, layout);
    // archiveFailed must hold a function, since calling an empty one throws. The report is left to
    // it: no message is added here.
    if (!file.open()) {
        archiveFailed();
        return std::nullopt;
    }
    const int count = file.count();
    file.close();
    const auto number = DocumentNumbering::newNumber(n.start, n.solarYear, count, Clock::today());
    if (!number) {
        Msg::warning(DocumentNumbering::startNotANumber(section));
        return std::nullopt;
    }
    n.number = *number;
    return n;
}

} // namespace SettingsBlock
