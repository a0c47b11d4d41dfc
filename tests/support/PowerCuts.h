#pragma once
// Stands in for the disk under a save. Before every step a record file or its journal takes
// (a write, a sync, a cut, a removal, a folder's sync; a folder's open, which changes nothing,
// is numbered and may fail but gets no cut of its own) it takes what a power cut at that
// moment would leave, as copies of the program folder that a test then opens as the next start.
// What a file was last synced with is on the disk; what was written since may be lost in several
// ways (pages of 4096 bytes; a page never written back reads as the old bytes, or as zeros
// past the old end of the file); a removal or creation is on the disk once the folder is
// synced.
//
// It can also have steps fail as a disk error would (EIO), instead of cutting the power: a
// failed write leaves the first half of its bytes, a failed sync makes nothing sure, any other
// failed step changes nothing (a folder that fails to open is not synced).
#include "common/core/FileWrite.h"

#include <QHash>
#include <QList>
#include <QSet>
#include <QString>
#include <QTemporaryDir>
#include <optional>

class PowerCuts : public FileWrite::StepWatcher
{
public:
    // How the pages written since a file's last sync fare at the cut.
    enum class Loss {
        None,          // all reached the disk
        All,           // none did: the file is as last synced (or as first seen)
        FirstPageOld,  // all but the first changed page ("the first bytes read as zero")
        OnlyFirstPage, // the first changed page only
    };
    struct Cut {
        QString step; // "3 Sync 2026.fat"
        Loss loss;
        QString folder; // the copy of the program folder, with a trailing '/'
    };

    // Watches the steps on files of `folder` while it lives.
    explicit PowerCuts(const QString &folder);
    ~PowerCuts() override;
    PowerCuts(const PowerCuts &) = delete;
    PowerCuts &operator=(const PowerCuts &) = delete;

    void before(FileWrite::Step step, const QString &path) override;
    bool fails(FileWrite::Step step, const QString &path) override;
    // Cuts the power now (after the save), in every way.
    void cutNow(const QString &label);
    // The cuts taken before the steps `step` ("Sync 2026.fat"), in their order.
    QList<Cut> at(const QString &step, Loss loss) const;

    QList<Cut> cuts;
    // Every step watched, in order: "3 Sync 2026.fat".
    QStringList steps;
    // The numbers (from 1, as in `steps`) of the steps that fail with an I/O error; and those
    // that did.
    QSet<int> failing;
    QStringList failed;
    // From this step number on (0: never), every sync and folder sync fails with an I/O error
    // too, as on a disk that no longer puts anything on the disk; each is listed in `failed`.
    int syncsFailFrom = 0;
    // False: the steps are only numbered, listed and had fail, and no copy is taken before them
    // (cutNow() still takes its own), so that a test can run thousands of saves in seconds.
    bool cutsEveryStep = true;

private:
    struct Disk {
        std::optional<QByteArray> synced; // on the disk for sure; nothing: no file
    };
    void settle();
    void take(const QString &label);
    std::optional<QByteArray> image(const QString &path, Loss loss) const;
    QString m_folder;
    QTemporaryDir m_root;
    QHash<QString, Disk> m_files; // by path
    QString m_syncedFile;         // the step just before was a sync of it
    bool m_syncedFolder = false;  // ... or of the folder
    bool m_failsNow = false;      // the step just told fails
    int m_steps = 0;
};
