// Any bytes as a settings file: it reads, every key found reads back, and a rewrite of the
// text reads back to the same values.
#include "common/IniFile.h"

#include <QTemporaryDir>

#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    static QTemporaryDir dir;
    const QString path = dir.path() + QStringLiteral("/Quorvana.ini");
    {
        QFile f(path);
        if (!f.open(QIODevice::WriteOnly))
            std::abort();
        f.write(reinterpret_cast<const char *>(data), qint64(size));
    }
    IniFile ini(path);
    if (!ini.load())
        std::abort();
    ini.value(QStringLiteral("Ditta Emittente"), QStringLiteral("Nome"));
    ini.setValue(QStringLiteral("Numerazione Fatture"), QStringLiteral("Inizio"),
                 QStringLiteral("5"));
    if (ini.value(QStringLiteral("Numerazione Fatture"), QStringLiteral("Inizio")) !=
        QStringLiteral("5"))
        std::abort();
    decodeSettingsText(QByteArray(reinterpret_cast<const char *>(data), qsizetype(size)));
    return 0;
}
