#pragma once
// The contract card: maintenance contracts of the archive "Contratti.pro", with the
// maintenance firm's data kept in the settings file, the automatic contract number, the
// customer taken from the customer archive, renewals by Duplica, attachments, search, export,
// the printed contract page and the general clauses "Clausole.pdf".
#include "common/windows/CardWindow.h"

class TfrmContratto : public CardWindow
{
    Q_OBJECT
public:
    explicit TfrmContratto(QWidget *parent = nullptr);

    void cmdTrovaClick();
    void cmdImportaClick();
    void cmdAllegaClick();
    void cmdNumerazioneClick();
    void cmdLogoClick();
    void cmdStampaClick();
    void cmdAnteprimaClick();
    void cmdEsportaClick();
    void cmdPDFClick();
    void btnDataClick();
    void btnCodFiscCliClick();
    void btnPartitaIvaCliClick();

    // The maintenance firm and the place kept in section "Ditta Manutentrice", in file order.
    static const QVector<SettingsKey> &firmSettings();
    static const QString kNumberingSection; // "Numerazione Contratti"
    // The items of the two list combos.
    static const QStringList &qualities();
    static const QStringList &periods();

protected:
    void clearCard() override;
    bool prepareNew() override;
    void newRecord() override;
    bool checkSave() override;
    void clearForDuplicate() override;
    QWidget *duplicateFocus() const override;
    QString message(CardMessage which) const override;
    void showEvent(QShowEvent *event) override;

private:
    QString today() const;
    QString m_newNumber;
};
