#pragma once
// Quote import into an invoice: the user names a year, searches that year's quotes and
// double-clicks one; its whole content but number, date and state flag is copied into the
// invoice editor that opened the window. No record is written: the invoice is stored when the
// user saves it in the editor.
#include "common/ListWindow.h"

class QLineEdit;

class TfrmImportaPreventivi : public ListWindow
{
    Q_OBJECT
public:
    explicit TfrmImportaPreventivi(QWidget *parent = nullptr);

    void btnApriClick();

    static const QString kYearRefused;

protected:
    // The year archive chosen with Apri (lblFile, trimmed).
    QString archivePath() const override;
    void loadChosen(const Record &rec, int number) override;
    void showEvent(QShowEvent *event) override;

private:
    QWidget *buildYearPanel();

    QWidget *m_panAnno = nullptr;
    QLineEdit *m_txtAnno = nullptr;
    QLabel *m_lblFile = nullptr;
};
