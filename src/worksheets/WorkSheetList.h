#pragma once
// The work-sheet lists of the open year: the search (TfrmTrovaLavoro) and the appliances not
// yet returned to their customers (TfrmDaRiconsegnare). Both read the year archive named by
// the work-sheet window that opens them and load a double-clicked sheet into it.
#include "common/core/YearArchive.h"
#include "common/windows/ListWindow.h"

class WorkSheetList : public ListWindow
{
    Q_OBJECT
public:
    enum class Mode { Search, NotReturned };
    // `archive`: the year archive of the work-sheet window that opens the list, and loads
    // the chosen sheet.
    WorkSheetList(Mode mode, YearArchive archive, QWidget *sheetWindow);

    // "Scheda n. " number and date, customer, telephone, make and model and the stored amount.
    static ListLineLayout lineLayout();
    static ListSpec spec(Mode mode);
    // A sheet is not returned when its trimmed flag is exactly "No".
    static bool isNotReturned(const ListRecord &rec);

protected:
    QString archivePath() const override;
    bool selects(const ListRecord &rec) const override;
    void loadChosen(const Record &rec, int number) override;

private:
    Mode m_mode;
    YearArchive m_archive;
};

class TfrmTrovaLavoro : public WorkSheetList
{
    Q_OBJECT
public:
    // A chosen sheet is loaded only for the caller word "lavoro".
    TfrmTrovaLavoro(YearArchive archive, const QString &callerWord, QWidget *sheetWindow)
        : WorkSheetList(Mode::Search, std::move(archive), sheetWindow)
    {
        setCallerWord(callerWord);
    }
};

class TfrmDaRiconsegnare : public WorkSheetList
{
    Q_OBJECT
public:
    TfrmDaRiconsegnare(YearArchive archive, QWidget *sheetWindow)
        : WorkSheetList(Mode::NotReturned, std::move(archive), sheetWindow)
    {
    }
};
