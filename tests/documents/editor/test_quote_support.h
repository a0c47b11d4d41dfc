#pragma once
// Shared by the quote editor tests: the quote editor as one more kind of document editor, and
// a fixture with it opened on "<folder>/2026.pre".
#include "test_ddt_support.h"

#include "documents/editor/TfrmPreventivi.h"

inline EditorKind quoteKind()
{
    return {"preventivi", [] { return new TfrmPreventivi; }, QStringLiteral(".pre"),
            &Layouts::document()};
}

class QuoteEditorTest : public EditorTest
{
protected:
    void SetUp() override { open(quoteKind()); }

    // A quote that computes and passes Save's checks.
    void fillValidQuote()
    {
        set(QStringLiteral("txtCliente"), QStringLiteral("Bianchi Spa"));
        set(QStringLiteral("txtNumFatt"), QStringLiteral("7"));
        set(QStringLiteral("txtData"), QStringLiteral("01/12/2026"));
        set(QStringLiteral("txtPercIva"), QStringLiteral("22"));
        fillRow(1, QStringLiteral("3"), QStringLiteral("9,99"), QStringLiteral("10"));
    }
    // The record bytes of quote n (1-based) as the archive holds them.
    QByteArray storedQuote(int n) const
    {
        return folder.read(QFileInfo(archive()).fileName()).mid((n - 1) * 4886, 4886);
    }
};
