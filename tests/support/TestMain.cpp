#include "common/core/OptionalModule.h"
#include "common/core/WorkerThreads.h"
#include "common/kit/OneLineEdits.h"
#include "common/kit/WindowRules.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QLocale>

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
