#pragma once
// The work-sheet lists of the open year: the search (TfrmTrovaLavoro) and the appliances not
// yet returned to their customers (TfrmDaRiconsegnare). Both read the year archive they were
// handed and load a double-clicked sheet into the work-sheet window they were handed.
#include "common/core/YearArchive.h"
#include "common/windows/ListWindow.h"

class WorkSheetList : public CardListWindow
{
    Q_OBJECT
public:
    enum class Mode { Search, NotReturned };
    // `archive`: the year archive of the work-sheet window `sheet`, which shows the chosen sheet.
    WorkSheetList(Mode mode, YearArchive archive, ChosenRecordTarget *sheet, QWidget *parent);

    // "Scheda n. " number and date, customer, telephone, make and model and the stored amount.
    static ListLineLayout lineLayout();
    static ListSpec spec(Mode mode);
    // A sheet is not returned when its trimmed flag is exactly "No".
    static bool isNotReturned(const ListRecord &rec);

protected:
    QString archivePath() const override;
    bool selects(const ListRecord &rec) const override;

private:
    YearArchive m_archive;
};

class TfrmTrovaLavoro : public WorkSheetList
{
    Q_OBJECT
public:
    TfrmTrovaLavoro(YearArchive archive, ChosenRecordTarget *sheet, QWidget *parent)
        : WorkSheetList(Mode::Search, std::move(archive), sheet, parent)
    {
    }
};

class TfrmDaRiconsegnare : public WorkSheetList
{
    Q_OBJECT
public:
    TfrmDaRiconsegnare(YearArchive archive, ChosenRecordTarget *sheet, QWidget *parent)
        : WorkSheetList(Mode::NotReturned, std::move(archive), sheet, parent)
    {
    }
};
