#pragma once
// The entry window of the income summary: the year, the customer and serial filters and the
// period; "Visualizza riepilogo" checks them and opens the summary of the sheets.
#include "common/core/YearArchive.h"
#include "common/kit/AreaWindow.h"

#include <utility>

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;

class TfrmMenuRiepCosti : public AreaWindow, public YearArchiveWindow
{
    Q_OBJECT
public:
    explicit TfrmMenuRiepCosti(QWidget *parent = nullptr);

    // Opens the window on the year's archive, with the year in txtAnno (and so at both ends of
    // the period).
    void openYear(const YearArchive &archive) override;
    // The archive the summary reads: the chooser's, then the one of the year last asked for.
    const YearArchive &openArchive() const { return m_archive; }
    // The first and last date of the period last asked for, as the summary gets them.
    std::pair<QString, QString> period() const { return m_period; }

    void btnVisualizzaClick();
    void impCodTariffaClick();

protected:
    void showEvent(QShowEvent *event) override;

private:
    QWidget *buildFilters();
    QWidget *buildPeriod();
    QWidget *buildPeriodEnd(const char *title, const char *day, const char *month,
                            const char *yearLabel);
    void copyYear();
    void buildInput();

    QLineEdit *txtAnno = nullptr;
    QLineEdit *txtCliente = nullptr;
    QLineEdit *txtMatricola = nullptr;
    QComboBox *txtGiornoInizio = nullptr;
    QComboBox *txtMeseInizio = nullptr;
    QComboBox *txtGiornoFine = nullptr;
    QComboBox *txtMeseFine = nullptr;
    QLabel *lblAnnoInizio = nullptr;
    QLabel *lblAnnoFine = nullptr;
    QLabel *lblAttendere = nullptr;
    YearArchive m_archive;
    std::pair<QString, QString> m_period;
    QPushButton *btnVisualizza = nullptr;
};
