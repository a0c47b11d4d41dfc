#pragma once
// The item card's four further data (height, width, length and expiry), edited here and
// written back into the card's hidden labels.
#include <QDialog>

class QLineEdit;

class TfrmDatiPneumatici : public QDialog
{
    Q_OBJECT
public:
    explicit TfrmDatiPneumatici(QWidget *parent = nullptr);

    void btnApplicaClick();
    void btnAnnullaClick();

    // The edits of the dialog and the card's hidden labels they stand for.
    static const char *const kFields[4][2];

protected:
    void showEvent(QShowEvent *event) override;

private:
    QLineEdit *txtConsumo = nullptr;
};
