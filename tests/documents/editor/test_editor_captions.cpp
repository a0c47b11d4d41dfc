// The captions that change with the document kind are named, so every kind shows its own.
#include "test_ddt_support.h"

#include "documents/editor/TfrmPreventivi.h"

#include <QLabel>

namespace {

struct CaptionCase {
    EditorKind kind;
    const char *number;
    const char *total;
};

class EditorCaptions : public EditorTest, public ::testing::WithParamInterface<CaptionCase>
{
};

EditorKind quoteKind()
{
    return {"preventivi", [] { return new TfrmPreventivi; }, QStringLiteral(".pre"),
            &Layouts::document()};
}

} // namespace

TEST_P(EditorCaptions, NumberAndTotalCaptionsFollowTheKind)
{
    open(GetParam().kind);
    auto *number = ed->findChild<QLabel *>(QStringLiteral("titNumFatt"));
    auto *total = ed->findChild<QLabel *>(QStringLiteral("titTotFattura"));
    ASSERT_NE(number, nullptr);
    ASSERT_NE(total, nullptr);
    EXPECT_EQ(number->text(), QString::fromUtf8(GetParam().number));
    EXPECT_EQ(total->text(), QString::fromUtf8(GetParam().total));
    // The total's caption is never squeezed below its text.
    EXPECT_GE(total->width(), total->sizeHint().width());
}

INSTANTIATE_TEST_SUITE_P(
    Kinds, EditorCaptions,
    ::testing::Values(CaptionCase{invoiceKind(), "Fattura n.", "TOTALE FATTURA:"},
                      CaptionCase{quoteKind(), "Preventivo n.", "TOTALE PREVENTIVO:"},
                      CaptionCase{transportKind(), "DDT n.", "TOTALE DDT:"}));
