// The issuer block of the document editors and the settings file: closing an editor writes
// "Ditta Emittente" only when the user changed the block since it was read, loaded or saved.
// Browsing documents, old ones with an empty address included, changes no setting.
#include "../../common/test_list_support.h"
#include "../../contacts/test_cards_support.h"

#include "common/core/IniFile.h"
#include "common/core/Layouts.h"
#include "documents/editor/TfrmDDT.h"
#include "documents/editor/TfrmFatture.h"
#include "documents/editor/TfrmPreventivi.h"

#include <gtest/gtest.h>

using namespace cards;

namespace {

// The firm's settings as a user keeps them, with a comment and a section of another window.
const QByteArray kSettings = "; impostazioni\r\n"
                             "[Ditta Emittente]\r\n"
                             "Nome=Termoidraulica Rossi Srl\r\n"
                             "Indirizzo=Via Roma 12\r\n"
                             "CAP=00184\r\n"
                             "Comune=Roma\r\n"
                             "Provincia=RM\r\n"
                             "Partita IVA=01234567890\r\n"
                             "Codice Fiscale=01234567890\r\n"
                             "Campo Libero 1=Tel. 06 1234567\r\n"
                             "Campo Libero 2=\r\n"
                             "Pagamento=Rimessa diretta\r\n"
                             "Banca Appoggio=Banca di Roma\r\n"
                             "Iban=IT60X0542811101000000123456\r\n"
                             "Aliquota Iva=22\r\n"
                             "[Numerazione Preventivi]\r\n"
                             "Inizio=1\r\n";

struct Editor {
    const char *name;
    std::function<QWidget *()> make;
    const RecordLayout &(*layout)();
    const char *archive;
};

const Editor kEditors[] = {
    {"Preventivi", [] { return new TfrmPreventivi; }, &Layouts::document, "2019.pre"},
    {"Fatture", [] { return new TfrmFatture; }, &Layouts::document, "2019.fat"},
    {"DDT", [] { return new TfrmDDT; }, &Layouts::ddt, "2019.ddt"},
};

class IssuerSettings : public ::testing::TestWithParam<Editor>
{
protected:
    void SetUp() override
    {
        folder.write("Quorvana.ini", kSettings);
        // An old document of a firm with no street, postal code or tax code yet.
        folder.write(GetParam().archive,
                     makeRecord(GetParam().layout(), {{"NumFatt", "3"},
                                                      {"Data", "10/01/2019"},
                                                      {"Ditta", "Rossi Mario"},
                                                      {"CittaDitta", "Roma"},
                                                      {"Cliente", "Bianchi Anna"},
                                                      {"Note", "vecchio"}})
                         .bytes());
        window.reset(GetParam().make());
        openYearFile(window.get(), folder.file(GetParam().archive));
        ASSERT_TRUE(showActive(window.get()));
        ASSERT_EQ(text(window.get(), "txtViaDitta"), "Via Roma 12");
    }
    QString setting(const QString &key) const
    {
        IniFile ini(folder.file("Quorvana.ini"));
        EXPECT_TRUE(ini.load());
        return ini.value("Ditta Emittente", key);
    }

    TestFolder folder;
    FakeMessages msgs;
    std::unique_ptr<QWidget> window;
};

TEST_P(IssuerSettings, BrowsingAnOldDocumentThenClosingLeavesTheSettingsAsTheyWere)
{
    click(window.get(), "cmdPrimo");
    ASSERT_EQ(text(window.get(), "txtViaDitta"), "");
    ASSERT_EQ(text(window.get(), "txtNote"), "vecchio");
    click(window.get(), "cmdEsci");
    EXPECT_FALSE(window->isVisible());
    EXPECT_EQ(folder.read("Quorvana.ini"), kSettings);
    // Shown again, the editor reads the firm's own block.
    ASSERT_TRUE(showActive(window.get()));
    EXPECT_EQ(text(window.get(), "txtViaDitta"), "Via Roma 12");
    EXPECT_EQ(text(window.get(), "txtCodFiscDitta"), "01234567890");
}

TEST_P(IssuerSettings, ABlockTheUserEditedIsWrittenOnClose)
{
    // Edited on the firm's own block, then a document browsed and left: the block shown when
    // the editor closes is the old document's, which the user did not edit.
    append(find(window.get(), "txtViaDitta"), "/A");
    click(window.get(), "cmdPrimo");
    window->close();
    EXPECT_EQ(folder.read("Quorvana.ini"), kSettings);

    // Edited after the load: written, every other key and section as it was.
    ASSERT_TRUE(showActive(window.get()));
    click(window.get(), "cmdPrimo");
    clearAndType(window.get(), "txtViaDitta", "Via Nuova 3");
    clearAndType(window.get(), "txtCapDitta", "00100");
    msgs.leaveAnswer = MsgAnswer::No; // the document itself is not saved
    window->close();
    EXPECT_FALSE(window->isVisible());
    EXPECT_EQ(setting("Indirizzo"), "Via Nuova 3");
    EXPECT_EQ(setting("CAP"), "00100");
    EXPECT_EQ(setting("Nome"), "Rossi Mario");
    EXPECT_EQ(setting("Codice Fiscale"), "");
    QByteArray expected = kSettings;
    expected.replace("Nome=Termoidraulica Rossi Srl", "Nome=Rossi Mario")
        .replace("Via Roma 12", "Via Nuova 3")
        .replace("CAP=00184", "CAP=00100")
        .replace("Partita IVA=01234567890", "Partita IVA=")
        .replace("Codice Fiscale=01234567890", "Codice Fiscale=")
        .replace("Provincia=RM", "Provincia=")
        .replace("Campo Libero 1=Tel. 06 1234567", "Campo Libero 1=")
        .replace("Pagamento=Rimessa diretta", "Pagamento=")
        .replace("Banca Appoggio=Banca di Roma", "Banca Appoggio=")
        .replace("Iban=IT60X0542811101000000123456", "Iban=")
        .replace("Aliquota Iva=22", "Aliquota Iva=");
    EXPECT_EQ(folder.read("Quorvana.ini"), expected);
}

TEST_P(IssuerSettings, ABlockEditedThenSavedWithTheDocumentIsNoLongerAChange)
{
    click(window.get(), "cmdNuovo");
    clearAndType(window.get(), "txtCliente", "Verdi Luca");
    clearAndType(window.get(), "txtIvaDitta", "09876543210");
    click(window.get(), "cmdSalva");
    ASSERT_EQ(msgs.lastKind(), MsgKind::Information);
    // Saved with the document, the block counts as loaded again: closing writes nothing.
    folder.write("Quorvana.ini", kSettings);
    window->close();
    EXPECT_EQ(folder.read("Quorvana.ini"), kSettings);
}

INSTANTIATE_TEST_SUITE_P(EveryEditor, IssuerSettings, ::testing::ValuesIn(kEditors),
                         [](const auto &info) { return std::string(info.param.name); });

} // namespace
