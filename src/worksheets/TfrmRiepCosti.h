#pragma once
// The income summary: the sheets of the entry window's year issued within its period and
// matching its customer and serial filters, as list lines with the total of their amounts.
// The entry window (TfrmMenuRiepCosti) opens it with what it asks for.
#include "common/windows/ListWindow.h"
#include "worksheets/IncomeSummary.h"

#include <optional>

// What the entry window asks for: the year archive, the customer and serial filters as typed
// and the period's two dates.
struct IncomeSummaryRequest {
    QString archivePath;
    QString customer;
    QString serial;
    QString start; // "dd/MM/yyyy"
    QString end;
};

class TfrmRiepCosti : public ListWindow
{
    Q_OBJECT
public:
    TfrmRiepCosti(IncomeSummaryRequest request, QWidget *entryWindow);

    // Lists the sheets and totals them; false when the archive cannot be read.
    bool fill();
    void btnStampaClick();
    void imgGuidaClick();

    static const QString kHelpText;
    static const QString kUnreadable;

signals:
    // The summary is done with (closed, or found the archive unreadable): the entry window's
    // "Attendere..." line can go.
    void waitOver();

protected:
    QString archivePath() const override;
    // Counts the sheet and adds its amount; a sheet whose date or amount does not convert is
    // left out.
    bool selects(const ListRecord &rec) const override;
    void loadChosen(const Record &, int) override {}
    void showEvent(QShowEvent *event) override;
    void done(int result) override;

private:
    IncomeSummaryRequest m_request;
    QLabel *titTipologia = nullptr;
    QLabel *lblIntervallo = nullptr;
    QLabel *lblTotCosti = nullptr;
    QLabel *lblConta = nullptr;
    QLabel *lblNonConteggiate = nullptr;
    std::optional<IncomeSummary::Filter> m_filter;
    mutable IncomeSummary::Total m_total;
    mutable int m_skipped = 0;
    bool m_filled = false;
};
