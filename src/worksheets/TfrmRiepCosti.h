#pragma once
// The income summary: the sheets of the entry window's year issued within its period and
// matching its customer and serial filters, as list lines with the total of their amounts.
// The entry window (TfrmMenuRiepCosti) opens it and is read through its controls.
#include "common/ListWindow.h"
#include "worksheets/IncomeSummary.h"

#include <optional>

class TfrmRiepCosti : public ListWindow
{
    Q_OBJECT
public:
    explicit TfrmRiepCosti(QWidget *entryWindow);

    // Lists the sheets and totals them; false when the archive cannot be read.
    bool fill();
    void btnStampaClick();
    void imgGuidaClick();

    static const QString kHelpText;
    static const QString kUnreadable;

protected:
    QString archivePath() const override;
    // Counts the sheet and adds its amount; a sheet whose date or amount does not convert is
    // left out.
    bool selects(const ListRecord &rec) const override;
    void loadChosen(const Record &, int) override {}
    void showEvent(QShowEvent *event) override;
    void done(int result) override;

private:
    QString entryText(const char *name) const;
    // Hides the entry window's "Attendere..." line.
    void hideWaiting();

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
