// The card base as a later card uses it: its own layout and archive path, warning boxes for
// archive failures, amount edits that take digits and the comma.
#include "TestSupport.h"

#include "common/CardInput.h"
#include "common/CardWindow.h"
#include "common/FormBinder.h"
#include "common/RecordFile.h"

#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QTest>
#include <gtest/gtest.h>

namespace {

const RecordLayout &sampleLayout()
{
    static const RecordLayout layout(
        QStringLiteral("Prova.pro"),
        {{"Codice", 10, 1, "txtCodice"}, {"Prezzo", 15, 1, "txtPrezzo"},
         {"File01", 250, 1, "lblFile01"}, {"Cartella", 250, 1, "lblCartella"}});
    return layout;
}

// A card on a yearly archive, like the work sheets.
class SampleCard : public CardWindow
{
public:
    SampleCard()
        : CardWindow(CardSpec{&sampleLayout(),
                              " Prova",
                              {{"cmdNuovo", "Nuovo"}, {"cmdSalva", "Salva"}},
                              {{"txtCodice", "Codice:", 0, 0, 1, CardInput::Upper |
                                                                     CardInput::OnRelease},
                               {"txtPrezzo", "Prezzo:", 0, 1, 1, CardInput::DigitsComma,
                                CardFieldKind::Edit, nullptr, nullptr, "0,00"}}})
    {
        setArchiveFailureKind(MsgKind::Warning);
    }
    QString archivePath() const override { return ProgramFolder::file("2026.prv"); }
};

TEST(CardWindow, ALaterCardOnItsOwnArchiveAndLayout)
{
    TestFolder folder;
    FakeMessages messages;
    SampleCard card;
    card.show();

    auto *code = card.findChild<QLineEdit *>("txtCodice");
    auto *price = card.findChild<QLineEdit *>("txtPrezzo");
    ASSERT_TRUE(code && price);
    EXPECT_EQ(price->text(), "0,00"); // the cleared card's own text
    EXPECT_EQ(code->maxLength(), 10);
    ASSERT_NE(card.findChild<QLabel *>("lblCartella"), nullptr);
    EXPECT_TRUE(card.findChild<QLabel *>("lblCartella")->isHidden());

    QTest::keyClicks(code, "ab-1");
    price->clear();
    QTest::keyClicks(price, "12a,5.0");
    EXPECT_EQ(code->text(), "AB-1");
    EXPECT_EQ(price->text(), "12,50");
    card.setFieldText("lblCartella", "/archivio/ab");
    card.cmdSalvaClick();
    EXPECT_EQ(messages.texts(), QStringList{CardWindow::kInserted});

    Record rec(sampleLayout());
    RecordFile file(folder.file("2026.prv"), sampleLayout());
    ASSERT_TRUE(file.open());
    ASSERT_EQ(file.count(), 1);
    ASSERT_TRUE(file.read(1, rec));
    EXPECT_EQ(rec.text("Prezzo"), "12,50");
    EXPECT_EQ(rec.text("Cartella"), "/archivio/ab");
    file.close();

    // This card reports archive failures in a warning box.
    QFile::remove(folder.file("2026.prv"));
    QDir(folder.path()).mkdir("2026.prv");
    messages.clear();
    card.cmdPrimoClick();
    EXPECT_EQ(messages.texts(), QStringList{kArchiveMessage});
    EXPECT_EQ(messages.lastKind(), MsgKind::Warning);
}

TEST(CardInput, TrimmedUpperCaseKeepsTheCursorWhereTheUserTypes)
{
    QLineEdit edit;
    CardInput::apply(&edit, CardInput::Upper | CardInput::Trim | CardInput::OnRelease);
    QTest::keyClicks(&edit, "  abd");
    EXPECT_EQ(edit.text(), "ABD");
    QTest::keyClick(&edit, Qt::Key_Left);
    QTest::keyClicks(&edit, "c");
    EXPECT_EQ(edit.text(), "ABCD");
    EXPECT_EQ(edit.cursorPosition(), 3);
    // Pasted text is held to the digits rule as well.
    QLineEdit digits;
    CardInput::apply(&digits, CardInput::Digits);
    digits.insert("12ab");
    EXPECT_EQ(digits.text(), "");
    digits.insert("123");
    EXPECT_EQ(digits.text(), "123");
}

} // namespace
