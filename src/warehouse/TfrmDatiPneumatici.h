#pragma once
// The item card's four further data (height, width, length and expiry): the card hands them
// over, and "Applica e chiudi" hands them back, trimmed, for the card's hidden labels.
#include <QDialog>
#include <QString>

#include <array>
#include <optional>

class QLineEdit;

class TfrmDatiPneumatici : public QDialog
{
    Q_OBJECT
public:
    using Values = std::array<QString, 4>; // in the order of kEdits

    explicit TfrmDatiPneumatici(QWidget *parent = nullptr, const Values &values = {});

    // The four texts "Applica e chiudi" accepted; nothing after Annulla.
    const std::optional<Values> &applied() const { return m_applied; }

    void btnApplicaClick();
    void btnAnnullaClick();

    // The dialog's four edits.
    static const char *const kEdits[4];

protected:
    void showEvent(QShowEvent *event) override;

private:
    QLineEdit *m_edits[4] = {};
    std::optional<Values> m_applied;
};
