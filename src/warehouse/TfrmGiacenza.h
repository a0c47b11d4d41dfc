#pragma once
// The stock dialog of the item card: adds a quantity to the stock or takes it away and hands
// the new stock back to the card, whose stock field it fits.
#include <QDialog>

#include <optional>

class QLabel;
class QLineEdit;

class TfrmGiacenza : public QDialog
{
    Q_OBJECT
public:
    explicit TfrmGiacenza(QWidget *parent = nullptr);
    // `mode` is kAdd or kSubtract; `stock` the card's stock, also the first total; `target`
    // the edit the total goes into: a total longer than it holds is refused with its limit.
    TfrmGiacenza(QWidget *parent, const QString &mode, const QString &stock,
                 QWidget *target = nullptr);

    // The total "Aggiorna" accepted, trimmed; nothing when the dialog was closed without it.
    const std::optional<QString> &applied() const { return m_applied; }

    // False when a stock or quantity is not a number or the total is too large to write, or
    // longer than the target holds (a warning was shown, and the focus is on the field at
    // fault: the quantity for a total).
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
    QWidget *m_target = nullptr;
    std::optional<QString> m_applied;
};
