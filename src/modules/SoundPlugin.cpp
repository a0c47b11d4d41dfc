// The sound module: Qt Multimedia's player with the GStreamer backend.
#include "modules/SoundModule.h"

#include <QAudioOutput>
#include <QMediaPlayer>
#include <QUrl>

class SoundPlugin : public QObject, public SoundModule
{
    Q_OBJECT
    Q_PLUGIN_METADATA(IID SoundModule_iid)
    Q_INTERFACES(SoundModule)

public:
    QObject *makePlayer(QObject *parent) override
    {
        // The FFmpeg backend crashes without an audio device: GStreamer is the one used.
        if (qEnvironmentVariableIsEmpty("QT_MEDIA_BACKEND"))
            qputenv("QT_MEDIA_BACKEND", "gstreamer");
        auto *player = new QMediaPlayer(parent);
        player->setObjectName(QStringLiteral("MediaPlayer"));
        player->setAudioOutput(new QAudioOutput(player));
        return player;
    }

    void playOnce(QObject *player, const QUrl &file) override
    {
        auto *media = qobject_cast<QMediaPlayer *>(player);
        if (!media)
            return;
        media->stop();
        media->setSource(file);
        media->setLoops(1);
        media->play();
    }

    void stop(QObject *player) override
    {
        auto *media = qobject_cast<QMediaPlayer *>(player);
        if (media && !media->source().isEmpty())
            media->stop();
    }
};

#include "SoundPlugin.moc"
