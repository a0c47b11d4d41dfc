// Any bytes as a settings file and any text as a value: the file reads, a value written reads
// back on one line (trimmed, its line breaks and control characters turned into blanks), and
// every other key of the file reads back as it did before.
#include "common/core/Cp1252.h"
#include "common/core/IniFile.h"
#include "common/core/Text.h"

#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <cstdint>
#include <cstdlib>
#include <memory>

namespace {

// Every section and key the file holds, with its value, in file order.
QList<std::pair<std::pair<QString, QString>, QString>> keysOf(const IniFile &ini)
{
    QList<std::pair<std::pair<QString, QString>, QString>> out;
    QString section;
    for (const QString &line : ini.text().split(QStringLiteral("\r\n"))) {
        const QString t = Text::trim(line);
        if (t.size() >= 2 && t.startsWith(u'[') && t.endsWith(u']')) {
            section = Text::trim(t.mid(1, t.size() - 2));
            continue;
        }
        const qsizetype eq = t.indexOf(u'=');
        if (t.isEmpty() || t.startsWith(u';') || t.startsWith(u'#') || eq <= 0)
            continue;
        const QString key = Text::trim(t.left(eq));
        out.append({{section, key}, ini.value(section, key)});
    }
    return out;
}

// Writes bytes as the whole file at path; a harness that cannot write its own file stops.
void writeOrStop(const QString &path, const QByteArray &bytes)
{
    QFile f(path);
    if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate))
        std::abort();
    f.write(bytes);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    // In memory where the system offers it: each save is synced to the disk.
    static const std::unique_ptr<QTemporaryDir> dir(
        QFileInfo(QStringLiteral("/dev/shm")).isWritable()
            ? new QTemporaryDir(QStringLiteral("/dev/shm/fuzz_settings-XXXXXX"))
            : new QTemporaryDir);
    const QString path = dir->path() + QStringLiteral("/Quorvana.ini");
    // The input: the file, then after the first 0xFF byte, the value (UTF-8).
    const QByteArray input(reinterpret_cast<const char *>(data), qsizetype(size));
    const qsizetype cut = input.indexOf('\xFF');
    const QByteArray fileBytes = cut < 0 ? input : input.left(cut);
    const QString value = cut < 0 ? QString() : QString::fromUtf8(input.mid(cut + 1));
    writeOrStop(path, fileBytes);
    IniFile ini(path);
    if (!ini.load())
        std::abort();
    decodeSettingsText(fileBytes);
    const QString section = QStringLiteral("Ditta Emittente"), key = QStringLiteral("Nome");
    // The keys the write may not change: every key but the one written, wherever the file has
    // it first, as they read once the whole file has gone through Windows-1252 (names included:
    // a hand-edited UTF-8 file is written back in Windows-1252, and two names may become one).
    const QString beforePath = dir->path() + QStringLiteral("/prima.ini");
    const QByteArray beforeBytes = Cp1252::encode(ini.text());
    writeOrStop(beforePath, beforeBytes);
    IniFile before(beforePath);
    if (!before.load())
        std::abort();
    auto others = keysOf(before);
    others.erase(std::remove_if(others.begin(), others.end(),
                                [&](const auto &k) {
                                    return k.first.first.compare(section, Qt::CaseInsensitive) ==
                                               0 &&
                                           k.first.second.compare(key, Qt::CaseInsensitive) == 0;
                                }),
                 others.end());
    ini.setValue(section, key, value);
    if (!ini.save())
        std::abort();
    IniFile back(path);
    if (!back.load())
        std::abort();
    // Windows-1252 bytes that happen to form UTF-8 with multibyte characters are read as UTF-8
    // (the rule for a file edited by hand): such a file cannot read back byte for byte.
    QFile written(path);
    if (!written.open(QIODevice::ReadOnly))
        std::abort();
    const QByteArray bytes = written.readAll();
    if (decodeSettingsText(bytes) != Cp1252::decode(bytes) ||
        decodeSettingsText(beforeBytes) != Cp1252::decode(beforeBytes))
        return 0;
    // Written text is Windows-1252: each character it cannot hold reads back as one "?", a
    // character beyond the first 65536 (two UTF-16 units) included. Compared character by
    // character, not unit by unit.
    const QList<uint> expected = Text::trim(IniFile::oneLine(value)).toUcs4();
    const QList<uint> got = back.value(section, key).toUcs4();
    if (got.size() != expected.size())
        std::abort();
    for (qsizetype i = 0; i < got.size(); ++i)
        if (got.at(i) != expected.at(i) && got.at(i) != uint('?'))
            std::abort();
    // Every other key as it was, once through the file's Windows-1252.
    for (const auto &[where, was] : others)
        if (back.value(where.first, where.second) != was)
            std::abort();
    return 0;
}
