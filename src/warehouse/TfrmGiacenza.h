#pragma once
// The stock dialog of the item card: adds a quantity to the stock or takes it away and
// writes the result back into the card.
#include <QDialog>

class QLabel;
class QLineEdit;

class TfrmGiacenza : public QDialog
{
    Q_OBJECT
public:
    explicit TfrmGiacenza(QWidget *parent = nullptr);

    // False when the total is too large to write (a warning was shown).
    bool btnTotaleClick();
    void btnAggiornaClick();
    void btnChiudiClick();

    static const QString kAdd;
    static const QString kSubtract;

protected:
    void showEvent(QShowEvent *event) override;

private:
    QLineEdit *txtGiacenza;
    QLineEdit *txtAggiunta;
    QLineEdit *txtTotale;
    QLabel *lblAggiunta;
};
