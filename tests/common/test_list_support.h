#pragma once
// Archives and windows for the list, search, export and picker tests.
#include "TestSupport.h"
#include "common/Record.h"
#include "common/RecordFile.h"

#include <QCoreApplication>
#include <QList>
#include <QPair>

using Fields = QList<QPair<QString, QString>>;

inline Record makeRecord(const RecordLayout &layout, const Fields &fields)
{
    Record rec(layout);
    for (const auto &f : fields)
        rec.setText(f.first, f.second);
    return rec;
}

// Writes the records, in order, as the archive of the layout in the test's program folder.
inline void writeArchive(const TestFolder &folder, const RecordLayout &layout,
                         const QList<Fields> &records)
{
    QByteArray bytes;
    for (const Fields &f : records)
        bytes += makeRecord(layout, f).bytes();
    folder.write(layout.archiveName(), bytes);
}

inline Fields F(std::initializer_list<std::pair<const char *, QString>> list)
{
    Fields out;
    for (const auto &p : list)
        out.append({QString::fromLatin1(p.first), p.second});
    return out;
}
