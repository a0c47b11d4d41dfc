#pragma once
// Fixtures of the work-sheet tests: a year archive in the test's program folder, sheets as
// field lists, and the work-sheet window opened on the archive.
#include "../common/test_list_support.h"
#include "../contacts/test_cards_support.h"

#include "common/core/Layouts.h"
#include "worksheets/TfrmLavoro.h"

namespace ws {

inline const RecordLayout &layout() { return Layouts::workSheet(); }

inline QString yearFile(const TestFolder &folder)
{
    return folder.file(QStringLiteral("2026.lav"));
}

// Writes the sheets, in order, as "2026.lav".
inline void writeYear(const TestFolder &folder, const QList<Fields> &sheets)
{
    QByteArray bytes;
    for (const Fields &f : sheets)
        bytes += makeRecord(layout(), f).bytes();
    folder.write(QStringLiteral("2026.lav"), bytes);
}

// A sheet with the fields the lists show.
inline Fields sheet(const QString &number, const QString &date, const QString &customer,
                    const QString &make, const QString &amount, const QString &returned,
                    const QString &serial = QString(), const QString &tel = QString())
{
    return {{QStringLiteral("NumScheda"), number},  {QStringLiteral("Data"), date},
            {QStringLiteral("Cliente"), customer},  {QStringLiteral("Marca"), make},
            {QStringLiteral("TotFattura"), amount}, {QStringLiteral("Riconsegnato"), returned},
            {QStringLiteral("Matricola"), serial},  {QStringLiteral("TelCli"), tel}};
}

// The work-sheet window opened by the year chooser on "2026.lav".
inline std::unique_ptr<TfrmLavoro> openSheet(const TestFolder &folder)
{
    auto w = std::make_unique<TfrmLavoro>();
    w->openYear({yearFile(folder), QStringLiteral("2026")});
    w->show();
    return w;
}

} // namespace ws
