#pragma once
// The document lists of a year archive: the search windows and the lists of documents still
// waiting (unpaid, pending, undelivered) of invoices, quotes and transport documents. One
// window serves every kind; it works for the editor it was handed, and the kind's data says
// which archive layout it reads and what it shows.
#include "common/core/YearArchive.h"
#include "common/windows/ListWindow.h"

#include <functional>

struct DocumentKind {
    const RecordLayout *layout = nullptr;
    QString prefix; // first piece of every line ("Fatt. n. ")
    QString searchCaption;
    QString numberCaption; // label of the first criterion
    QString searchTitle;   // print title of the search window
    QString flagField;     // the state flag of a waiting document
    QString flagValue;     // the trimmed flag a waiting document holds
    QString stateCaption;
    QString stateTitle; // print title of the waiting list

    static const DocumentKind &invoices();
    static const DocumentKind &quotes();
    static const DocumentKind &transport();
};

class DocumentList : public CardListWindow
{
    Q_OBJECT
public:
    enum class Mode { Search, Waiting };
    // `archive`: the year archive of `editor`, which shows the chosen document.
    DocumentList(const DocumentKind &kind, Mode mode, YearArchive archive,
                 ChosenRecordTarget *editor, QWidget *parent);

    // The line of one document: prefix, number and date, customer, VAT number, references and
    // the stored total.
    static ListLineLayout lineLayout(const DocumentKind &kind);
    static ListSpec spec(const DocumentKind &kind, Mode mode);

protected:
    QString archivePath() const override;
    bool selects(const ListRecord &rec) const override;

private:
    const DocumentKind &m_kind;
    YearArchive m_archive;
};
