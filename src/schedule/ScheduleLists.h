#pragma once
// The schedule's lists: the appointments to confirm, the payments to make, the payments made
// and the search. They read the year file the schedule window (their parent) has open, and a
// double-click loads the chosen card into it.
#include "common/ListWindow.h"

class ScheduleList : public ListWindow
{
    Q_OBJECT
public:
    // A flag list shows the cards whose `flag` field is `value`; a search list has criteria.
    ScheduleList(ListSpec spec, QString flag, QString value, QWidget *parent);

protected:
    QString archivePath() const override;
    bool selects(const ListRecord &rec) const override;
    void loadChosen(const Record &rec, int number) override;

private:
    QString m_flag;
    QString m_value;
};

class TfrmDaConfermare : public ScheduleList
{
    Q_OBJECT
public:
    explicit TfrmDaConfermare(QWidget *parent = nullptr);
};

class TfrmConfermati : public ScheduleList
{
    Q_OBJECT
public:
    explicit TfrmConfermati(QWidget *parent = nullptr);
};

class TfrmNonConfermati : public ScheduleList
{
    Q_OBJECT
public:
    explicit TfrmNonConfermati(QWidget *parent = nullptr);
};

// Loads the chosen card only for the caller word "Scadenzario".
class TfrmTrovaScadenzario : public ScheduleList
{
    Q_OBJECT
public:
    explicit TfrmTrovaScadenzario(QWidget *parent = nullptr);

protected:
    void loadChosen(const Record &rec, int number) override;
};
