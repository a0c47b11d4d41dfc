#include "common/core/OptionalModule.h"
#include "common/core/WorkerThreads.h"
#include "common/kit/OneLineEdits.h"
#include "common/kit/WindowRules.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QLocale>
#include <QTemporaryDir>

namespace {

// The tests play sounds (the schedule's alert) through GStreamer, but never through the
// machine's audio stack: GStreamer sees only the elements that read, decode and convert an mp3,
// and none of the sinks and device providers (PulseAudio, ALSA, OSS, JACK, Video4Linux...) the
// machine may have, so its automatic sink falls back to one that plays into nothing, on every
// machine alike. Qt's own device list finds no sound server either. The folder lives as long as
// the test program.
void playSoundsIntoNothing(const QTemporaryDir &folder)
{
    if (!folder.isValid() || !qEnvironmentVariableIsEmpty("GST_PLUGIN_SYSTEM_PATH_1_0"))
        return;
    const QString plugins = folder.filePath(QStringLiteral("gstreamer"));
    QDir().mkpath(plugins);
    for (const char *name :
         {"coreelements", "playback", "typefindfunctions", "id3demux", "audioparsers", "mpg123",
          "audioconvert", "audioresample", "volume", "autodetect", "app", "pbtypes"}) {
        const QString file = QStringLiteral("libgst%1.so").arg(QLatin1String(name));
        QFile::link(QStringLiteral(QV_GSTREAMER_PLUGINS "/") + file, plugins + u'/' + file);
    }
    qputenv("GST_PLUGIN_SYSTEM_PATH_1_0", QFile::encodeName(plugins));
    qunsetenv("GST_PLUGIN_PATH_1_0");
    qputenv("GST_REGISTRY_1_0", QFile::encodeName(folder.filePath(QStringLiteral("registry"))));
    qputenv("PULSE_SERVER", QFile::encodeName(folder.filePath(QStringLiteral("no-server"))));
}

} // namespace

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    if (qEnvironmentVariableIsEmpty("XDG_RUNTIME_DIR")) {
        const QByteArray dir = QDir::tempPath().toLocal8Bit() + "/qv-runtime";
        QDir().mkpath(QString::fromLocal8Bit(dir));
        QFile::setPermissions(QString::fromLocal8Bit(dir), QFileDevice::ReadOwner |
                                                               QFileDevice::WriteOwner |
                                                               QFileDevice::ExeOwner);
        qputenv("XDG_RUNTIME_DIR", dir);
    }
    QApplication app(argc, argv);
    const QTemporaryDir soundFolder;
    playSoundsIntoNothing(soundFolder);
    // As the program's main does.
    OneLineEdits::install();
    WindowRules::install();
    QLocale::setDefault(QLocale(QLocale::Italian, QLocale::Italy));
    OptionalModule::setFolder(QStringLiteral(QV_MODULE_FOLDER));
    // Work that never ends fails its test with a message rather than hanging the suite (well
    // within ctest's limit, with room for the slowness of a sanitized build).
    WorkerThreads::setWaitLimit(120);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
