#pragma once
// The contract card: maintenance contracts of the archive "Contratti.pro", with the
// maintenance firm's data kept in the settings file, the automatic contract number, the
// customer taken from the customer archive, renewals by Duplica, attachments, search, export,
// the printed contract page and the general clauses "Clausole.pdf".
#include "common/CardWindow.h"

class TfrmContratto : public CardWindow
{
    Q_OBJECT
public:
    explicit TfrmContratto(QWidget *parent = nullptr);

    void cmdNuovoClick();
    void cmdDuplicaClick();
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

    // The settings keys of the maintenance firm: {key, control}, in file order.
    static const QVector<std::pair<const char *, const char *>> &firmKeys();
    static const QString kFirmSection; // "Ditta Manutentrice"
    static const QString kNumberingSection; // "Numerazione Contratti"
    // The items of the two list combos.
    static const QStringList &qualities();
    static const QStringList &periods();

protected:
    void clearCard() override;
    bool checkSave() override;
    void showEvent(QShowEvent *event) override;
    void onClose() override;

private:
    void compactLayout();
    void readFirm();
    void writeFirm();
    QString today() const;
    // Runs a record command whose archive failures are warnings (Save, First).
    void withWarnings(const std::function<void()> &command);
};

extern TfrmContratto *frmContratto;
