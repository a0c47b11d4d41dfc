// New in every window that numbers its records (the three document editors, the work sheet and
// the contract card) follows one rule: the start of the numbering plus the records already in
// the archive; a settings file that cannot be read stops New with its warning and the window
// keeps the record it showed.
#include "../common/test_list_support.h"
#include "../contacts/test_cards_support.h"

#include "common/core/Layouts.h"
#include "common/kit/SettingsBlock.h"
#include "contracts/TfrmContratto.h"
#include "documents/editor/TfrmDDT.h"
#include "documents/editor/TfrmFatture.h"
#include "documents/editor/TfrmPreventivi.h"
#include "worksheets/TfrmLavoro.h"

#include <QDir>
#include <gtest/gtest.h>

using namespace cards;

namespace {

struct Numbered {
    const char *name;
    std::function<QWidget *()> make;
    const RecordLayout &(*layout)();
    const char *archive;
    bool yearArchive;   // opened on lblFile, as the year choosers open it
    const char *number; // the field of the number
    const char *section;
};

const Numbered kNumbered[] = {
    {"Fatture", [] { return new TfrmFatture; }, &Layouts::document, "2026.fat", true, "NumFatt",
     "Numerazione Fatture"},
    {"Preventivi", [] { return new TfrmPreventivi; }, &Layouts::document, "2026.pre", true,
     "NumFatt", "Numerazione Preventivi"},
    {"DDT", [] { return new TfrmDDT; }, &Layouts::ddt, "2026.ddt", true, "NumFatt",
     "Numerazione Documenti di Trasporto"},
    {"Lavoro", [] { return new TfrmLavoro; }, &Layouts::workSheet, "2026.lav", true, "NumScheda",
     "Numerazione Schede Lavoro"},
    {"Contratto", [] { return new TfrmContratto; }, &Layouts::contract, "Contratti.pro", false,
     "NumContratto", "Numerazione Contratti"},
};

class NewNumbering : public ::testing::TestWithParam<Numbered>
{
protected:
    void SetUp() override
    {
        const Numbered &k = GetParam();
        QByteArray bytes;
        for (const char *n : {"41", "42"})
            bytes += makeRecord(k.layout(), {{k.number, n}, {"Cliente", "Rossi"}}).bytes();
        folder.write(k.archive, bytes);
        window.reset(k.make());
        if (k.yearArchive)
            openYearFile(window.get(), folder.file(k.archive));
        ASSERT_TRUE(showActive(window.get()));
        click(window.get(), "cmdUltimo");
        ASSERT_EQ(position(window.get()), "2");
        msgs.clear();
    }
    QString shownNumber() const
    {
        return text(window.get(), QStringLiteral("txt") + GetParam().number);
    }

    TestFolder folder;
    FakeMessages msgs;
    std::unique_ptr<QWidget> window;
};

TEST_P(NewNumbering, UnreadableSettingsStopNewAndKeepTheRecord)
{
    const QByteArray archive = folder.read(GetParam().archive);
    // A settings file that exists but cannot be read: a folder in its place.
    ASSERT_TRUE(QDir(folder.path()).mkdir("Quorvana.ini"));
    click(window.get(), "cmdNuovo");
    EXPECT_EQ(msgs.texts(), QStringList{SettingsBlock::kReadFailure});
    EXPECT_EQ(msgs.lastKind(), MsgKind::Warning);
    EXPECT_EQ(position(window.get()), "2");
    EXPECT_EQ(shownNumber(), "42");
    EXPECT_EQ(text(window.get(), "txtCliente"), "Rossi");
    EXPECT_EQ(folder.read(GetParam().archive), archive);

    // Readable again: the start plus the records already archived.
    QDir(folder.path()).rmdir("Quorvana.ini");
    folder.write("Quorvana.ini", QByteArray("[") + GetParam().section + "]\r\nInizio=100\r\n");
    msgs.clear();
    click(window.get(), "cmdNuovo");
    EXPECT_EQ(msgs.texts(), QStringList());
    EXPECT_EQ(position(window.get()), "");
    EXPECT_EQ(shownNumber(), "102");
    // A missing file is an empty one: the numbering starts at 1.
    QFile::remove(folder.file("Quorvana.ini"));
    click(window.get(), "cmdNuovo");
    EXPECT_EQ(msgs.texts(), QStringList());
    EXPECT_EQ(shownNumber(), "3");
}

INSTANTIATE_TEST_SUITE_P(EveryNumberedWindow, NewNumbering, ::testing::ValuesIn(kNumbered),
                         [](const auto &info) { return std::string(info.param.name); });

} // namespace
