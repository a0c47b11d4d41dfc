#pragma once
// The alert sound's player, a module of its own (see common/core/OptionalModule.h) so that the
// multimedia libraries load only when a sound plays.
#include <QObject>
#include <QtPlugin>

class QUrl;

class SoundModule
{
public:
    virtual ~SoundModule() = default;
    // A player owned by `parent`, ready to play: a QMediaPlayer named "MediaPlayer" with its
    // audio output.
    virtual QObject *makePlayer(QObject *parent) = 0;
    // Plays `file` once from its start, without waiting for it. A file that cannot be played,
    // or no audio device, plays nothing.
    virtual void playOnce(QObject *player, const QUrl &file) = 0;
    // Stops a player that has been given something to play.
    virtual void stop(QObject *player) = 0;

    static constexpr const char *kName = "qvsound";
};

#define SoundModule_iid "example.quorvana.SoundModule/1"
Q_DECLARE_INTERFACE(SoundModule, SoundModule_iid)
