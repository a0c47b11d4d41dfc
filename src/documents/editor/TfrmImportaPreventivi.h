#pragma once
// Quote import into an invoice: the user names a year, searches that year's quotes and
// double-clicks one; the window hands the quote back to the invoice editor that opened it, which
// takes its whole content but number, date and state flag. No record is written: the invoice is
// stored when the user saves it in the editor.
#include "common/windows/PickerWindow.h"

class QLineEdit;

class TfrmImportaPreventivi : public PickerWindow
{
    Q_OBJECT
public:
    explicit TfrmImportaPreventivi(QWidget *parent = nullptr);

    void btnApriClick();

    static const QString kYearRefused;

protected:
    // The year archive chosen with Apri.
    QString archivePath() const override;
    void showEvent(QShowEvent *event) override;

private:
    QWidget *buildYearPanel();

    QWidget *m_panAnno = nullptr;
    QLineEdit *m_txtAnno = nullptr;
    QString m_archivePath; // the year's quote archive, set by Apri
};
