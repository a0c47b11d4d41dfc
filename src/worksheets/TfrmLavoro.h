#pragma once
// The work-sheet window: one repair or maintenance intervention of the open year's archive
// "<year>.lav" at a time, numbered, saved, browsed and handed to the search, the
// not-returned list, the export, the printing, the attachments and the customer import.
#include "common/core/YearArchive.h"
#include "common/windows/CardWindow.h"

class TfrmLavoro : public CardWindow, public YearArchiveWindow
{
    Q_OBJECT
public:
    explicit TfrmLavoro(QWidget *parent = nullptr);

    void cmdTrovaClick();
    void cmdImportaClick();
    void cmdAllegaClick();
    void cmdRiconsegnatiClick();
    void cmdNumerazioneClick();
    void cmdEsportaClick();
    void btnCodFiscCliClick();

    // The year archive the chooser opened, trimmed.
    QString archivePath() const override;
    // The year chooser opens the sheet on one year's archive.
    void openYear(const YearArchive &archive) override;
    // The archive and year open, as the window hands them to the lists it opens.
    const YearArchive &openArchive() const { return m_archive; }

protected:
    // Works out the sheet's number from "Numerazione Schede Lavoro" and the archive before New
    // empties the card, then numbers the sheet and dates it today.
    bool prepareNew() override;
    void newRecord() override;
    bool checkSave() override;

private:
    void buildExtras();
    YearArchive m_archive;
    QString m_newNumber;
};
