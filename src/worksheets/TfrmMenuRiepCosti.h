#pragma once
// The entry window of the income summary: the year, the customer and serial filters and the
// period; "Visualizza riepilogo" checks them and opens the summary of the sheets.
#include "common/core/YearArchive.h"
#include "common/kit/AreaWindow.h"

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;

class TfrmMenuRiepCosti : public AreaWindow, public YearArchiveWindow
{
    Q_OBJECT
public:
    explicit TfrmMenuRiepCosti(QWidget *parent = nullptr);

    // Takes the archive into lblFile and the year into txtAnno (and so both ends of the period).
    void openYear(const YearArchive &archive) override;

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
    QLabel *lblDataInizio = nullptr;
    QLabel *lblDataFine = nullptr;
    QLabel *lblFile = nullptr;
    QPushButton *btnVisualizza = nullptr;
};
