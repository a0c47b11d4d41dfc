/*
 * Models what each file directly in one folder is sure to have on the disk, and builds the folders
 * a power cut could leave. before() receives each step ahead of its action, credits the previous
 * step's sync through settle(), has take() copy the folder, then decides whether this step fails.
 * fails() only returns that decision, so it answers for the latest before() call. take() writes
 * four copies per cut, with image() working out each watched file's bytes, and records them in
 * cuts.
 */
#include "PowerCuts.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <algorithm>

namespace {

constexpr qsizetype kPage = 4096;

// Nothing means no regular file, or one that can't be opened; an empty file gives an empty array.
// image() and take() depend on that difference to leave a file out or create it empty.
std::optional<QByteArray> contentOf(const QString &path)
{
    QFile f(path);
    if (!QFileInfo(path).isFile() || !f.open(QIODevice::ReadOnly))
        return std::nullopt;
    return f.readAll();
}

const char *stepName(FileWrite::Step step)
{
    switch (step) {
    case FileWrite::Step::Write:
        return "Write";
    case FileWrite::Step::Sync:
        return "Sync";
    case FileWrite::Step::Cut:
        return "Cut";
    case FileWrite::Step::Remove:
        return "Remove";
    case FileWrite::Step::OpenFolder:
        return "OpenFolder";
    case FileWrite::Step::SyncFolder:
        return "SyncFolder";
    case FileWrite::Step::Link:
        return "Link";
    case FileWrite::Step::Rename:
        return "Rename";
    }
    return "?";
}

} // namespace

PowerCuts::PowerCuts(const QString &folder) : m_folder(QDir(folder).absolutePath())
{
    FileWrite::setStepWatcher(this);
}

PowerCuts::~PowerCuts() { FileWrite::setStepWatcher(nullptr); }

// What the step just before made sure of, now that it has been taken.
void PowerCuts::settle()
{
    // Read only now because before() runs ahead of the sync: the bytes count as synced once the
    // next step or cutNow() arrives.
    if (!m_syncedFile.isEmpty() && m_files.contains(m_syncedFile))
        m_files[m_syncedFile].synced = contentOf(m_syncedFile);
    if (m_syncedFolder)
        for (auto it = m_files.begin(); it != m_files.end(); ++it)
            if (!QFileInfo::exists(it.key()))
                it->synced.reset();
    m_syncedFile.clear();
    m_syncedFolder = false;
}

void PowerCuts::before(FileWrite::Step step, const QString &path)
{
    // Cleared ahead of the folder check, so a step elsewhere doesn't inherit the last failure.
    m_failsNow = false;
    const QString abs = QFileInfo(path).absoluteFilePath();
    if (QFileInfo(abs).absolutePath() != m_folder)
        return;
    settle();
    // A file first seen is taken to be on the disk as it is.
    if (step != FileWrite::Step::OpenFolder && step != FileWrite::Step::SyncFolder &&
        !m_files.contains(abs))
        m_files.insert(abs, Disk{contentOf(abs)});
    const QString label = QStringLiteral("%1 %2 %3")
                              .arg(++m_steps)
                              .arg(QString::fromLatin1(stepName(step)), QFileInfo(abs).fileName());
    // Opening a folder changes nothing on the disk: a cut before it is the cut before the step
    // that follows, taken there.
    if (cutsEveryStep && step != FileWrite::Step::OpenFolder)
        take(label);
    steps << label;
    // Decided after the cut, so a failing step still has its copies. With syncsFailFrom = 5, a
    // Write as step 5 succeeds and a Sync as step 6 fails.
    m_failsNow = failing.contains(m_steps) ||
                 (syncsFailFrom > 0 && m_steps >= syncsFailFrom &&
                  (step == FileWrite::Step::Sync || step == FileWrite::Step::SyncFolder));
    if (m_failsNow) {
        failed << label;
        return; // a sync that fails makes nothing sure
    }
    if (step == FileWrite::Step::Sync)
        m_syncedFile = abs;
    m_syncedFolder = step == FileWrite::Step::SyncFolder;
}

bool PowerCuts::fails(FileWrite::Step, const QString &) { return m_failsNow; }

void PowerCuts::cutNow(const QString &label)
{
    // No further before() may come after a save, so its last sync is credited here.
    settle();
    take(label);
}

QList<PowerCuts::Cut> PowerCuts::at(const QString &step, Loss loss) const
{
    QList<Cut> out;
    // The space makes the whole step name match: "Sync 2026.fat" finds "3 Sync 2026.fat" but not
    // "4 SyncFolder 2026.fat".
    for (const Cut &c : cuts)
        if (c.loss == loss && c.step.endsWith(u' ' + step))
            out << c;
    return out;
}

// The file at path as the disk gives it back after the cut.
std::optional<QByteArray> PowerCuts::image(const QString &path, Loss loss) const
{
    const std::optional<QByteArray> now = contentOf(path);
    const std::optional<QByteArray> synced = m_files.value(path).synced;
    if (loss == Loss::All)
        return synced;
    if (loss == Loss::None || !now) // all written, or a removal: gone but in Loss::All
        return now;
    const QByteArray old = synced.value_or(QByteArray());
    const auto oldAt = [&old](qsizetype i) { return i < old.size() ? old.at(i) : '\0'; };
    // Starts from the present length, so growth or shrinking survives both partial losses.
    QByteArray out = *now;
    // The first page whose bytes differ from what is on the disk.
    qsizetype first = -1;
    for (qsizetype i = 0; i < out.size() && first < 0; ++i)
        if (out.at(i) != oldAt(i))
            first = i / kPage;
    if (first < 0)
        return out;
    for (qsizetype i = 0; i < out.size(); ++i) {
        const bool firstPage = i / kPage == first;
        // One test serves both modes. If only byte 5000 of 10000 changed, first is 1: FirstPageOld
        // puts back bytes 4096 to 8191, OnlyFirstPage puts back all the others.
        if (firstPage == (loss == Loss::FirstPageOld))
            out[i] = oldAt(i);
    }
    return out;
}

void PowerCuts::take(const QString &label)
{
    for (Loss loss : {Loss::None, Loss::All, Loss::FirstPageOld, Loss::OnlyFirstPage}) {
        const QString folder = m_root.path() + QStringLiteral("/%1/").arg(cuts.size());
        QDir().mkpath(folder);
        const QDir source(m_folder);
        // Files no step has touched are copied as they stand; the watched ones come from the model
        // below, including those already removed from the folder.
        for (const QString &name : source.entryList(QDir::Files | QDir::Hidden)) {
            const QString path = source.filePath(name);
            if (!m_files.contains(path) && QFileInfo(path).isFile())
                QFile::copy(path, folder + name);
        }
        for (auto it = m_files.cbegin(); it != m_files.cend(); ++it) {
            const auto bytes = image(it.key(), loss);
            QFile f(folder + QFileInfo(it.key()).fileName());
            if (bytes && f.open(QIODevice::WriteOnly))
                f.write(*bytes);
        }
        cuts.append({label, loss, folder});
    }
}
