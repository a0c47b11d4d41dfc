/*
 * Describes the search windows and waiting lists of invoices, quotes and transport documents as
 * data for one shared list window. A DocumentKind carries the layout, captions and state flag of
 * its kind; spec() turns a kind and a mode into the window's description, taking the line pieces
 * from lineLayout(). The constructor hands that description to the base class, and the two
 * overrides tell it which archive to read and which records are waiting. A window keeps only a
 * reference to its kind, so the kind must outlive it; the function statics here do.
 */
#include "documents/lists/DocumentList.h"

#include "common/core/Layouts.h"
#include "common/core/Text.h"
#include "common/kit/FormBinder.h"
#include "common/windows/ListTarget.h"

const DocumentKind &DocumentKind::invoices()
{
    // The values fill the struct by position. Apart from the layout they are all strings, so two
    // swapped lines still compile and only show up as a wrong caption or a wrong flag test.
    static const DocumentKind kind{&Layouts::document(),
                                   QStringLiteral("Fatt. n. "),
                                   QStringLiteral(" Trova fatture in archivio"),
                                   QStringLiteral("FATTURA N."),
                                   QStringLiteral("Riepilogo fatture emesse"),
                                   QStringLiteral("Saldata"),
                                   QStringLiteral("No"),
                                   QStringLiteral(" Riepilogo fatture non saldate"),
                                   QStringLiteral("Riepilogo fatture non saldate")};
    return kind;
}

// Quotes share the invoices' layout and flag field, but wait on the opposite value: "Sì" here,
// "No" there.
const DocumentKind &DocumentKind::quotes()
{
    static const DocumentKind kind{&Layouts::document(),
                                   QStringLiteral("Prev. n. "),
                                   QStringLiteral(" Trova preventivi in archivio"),
                                   QStringLiteral("PREVENTIVO N."),
                                   QStringLiteral("Riepilogo preventivi emessi"),
                                   QStringLiteral("Saldata"),
                                   QStringLiteral("Sì"),
                                   QStringLiteral(" Riepilogo preventivi in sospeso"),
                                   QStringLiteral("Riepilogo preventivi in sospeso")};
    return kind;
}

const DocumentKind &DocumentKind::transport()
{
    static const DocumentKind kind{
        &Layouts::ddt(),
        QStringLiteral("DDT n. "),
        QStringLiteral(" Trova Documenti di Trasporto in archivio"),
        QStringLiteral("DOCUMENTO DI TRASPORTO N."),
        QStringLiteral("Riepilogo Documenti di Trasporto emessi"),
        QStringLiteral("Consegnato"),
        QStringLiteral("No"),
        QStringLiteral(" Riepilogo carichi non consegnati"),
        QStringLiteral("Riepilogo DDT relativi a carichi non consegnati")};
    return kind;
}

// The invoice summaries build their lines from this layout too, so a changed piece changes their
// screen and print as well. A column added here also belongs in the list of fields that
// InvoiceSummary.cpp fetches ahead.
ListLineLayout DocumentList::lineLayout(const DocumentKind &kind)
{
    return ListLineLayout(*kind.layout,
                          {LinePiece::literal(kind.prefix),
                           LinePiece::joined({QStringLiteral("NumFatt"), QStringLiteral("Data")},
                                             QStringLiteral(" del "), 25),
                           LinePiece::literal(QStringLiteral("  ")),
                           LinePiece::column(QStringLiteral("Cliente"), 35),
                           LinePiece::literal(QStringLiteral("  P.I. ")),
                           LinePiece::column(QStringLiteral("IvaCliente"), 11),
                           LinePiece::literal(QStringLiteral("  Rif. ")),
                           LinePiece::column(QStringLiteral("Riferimenti"), 35),
                           LinePiece::literal(QStringLiteral("  Tot. € ")),
                           LinePiece::tail(QStringLiteral("TotFattura"))});
}

// Static because the constructor calls it to build the base class, before this class's own members
// exist.
ListSpec DocumentList::spec(const DocumentKind &kind, Mode mode)
{
    ListSpec s;
    s.layout = kind.layout;
    s.line = lineLayout(kind);
    s.fontSize = 11;
    s.itemWidth = 1400;
    // A waiting list has no criteria and no counter prefix: its records are chosen by the flag in
    // selects(), so it returns before those are set.
    if (mode == Mode::Waiting) {
        s.caption = kind.stateCaption;
        s.reportTitle = kind.stateTitle;
        s.sorted = false;
        return s;
    }
    s.caption = kind.searchCaption;
    s.reportTitle = kind.searchTitle;
    s.counterPrefix = QStringLiteral("Il presente elenco contiene ");
    // Pairs an edit's object name with its label and the record field it searches. The two names
    // pass through Latin-1, while the label is a QString so that "Città:" keeps its accent.
    auto c = [](const char *edit, const QString &caption, const char *field) {
        return ListCriterion{QString::fromLatin1(edit), caption, QString::fromLatin1(field)};
    };
    s.criteria = {
        c("txtNumFatt", kind.numberCaption, "NumFatt"),
        c("txtData", QStringLiteral("Data emissione (GG/MM/AAAA):"), "Data"),
        c("txtCliente", QStringLiteral("Cognome e nome o ragione sociale Cliente:"), "Cliente"),
        c("txtViaCliente", QStringLiteral("Via e numero civico:"), "ViaCliente"),
        c("txtCittaCliente", QStringLiteral("Città:"), "CittaCliente"),
        c("txtPagamento", QStringLiteral("Pagamento:"), "Pagamento"),
        c("txtIvaCliente", QStringLiteral("Partita IVA:"), "IvaCliente"),
        c("txtCodFiscCliente", QStringLiteral("Codice fiscale:"), "CodFiscCliente"),
        c("txtRiferimenti", QStringLiteral("Riferimenti:"), "Riferimenti"),
        c("txtNote", QStringLiteral("Note:"), "Note"),
    };
    return s;
}

DocumentList::DocumentList(const DocumentKind &kind, Mode mode, YearArchive archive,
                           ChosenRecordTarget *editor, QWidget *parent)
    : CardListWindow(spec(kind, mode), editor, parent), m_kind(kind), m_archive(std::move(archive))
{
}

QString DocumentList::archivePath() const { return m_archive.path; }

// An exact, case-sensitive comparison: for invoices "No" is taken, while "no", "Sì" or an empty
// flag is not.
bool DocumentList::selects(const ListRecord &rec) const
{
    return rec.text(m_kind.flagField) == m_kind.flagValue;
}
