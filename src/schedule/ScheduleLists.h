#pragma once
// The schedule's lists: the appointments to confirm, the payments to make, the payments made
// and the search. They read the year file the schedule window (their parent) hands them, and a
// double-click loads the chosen card into it.
#include "common/windows/ListWindow.h"

class ScheduleList : public ListWindow
{
    Q_OBJECT
public:
    // A flag list shows the cards whose `flag` field is `value`; a search list has criteria.
    ScheduleList(ListSpec spec, QString flag, QString value, QWidget *parent, QString archivePath);

protected:
    QString archivePath() const override;
    bool selects(const ListRecord &rec) const override;
    void loadChosen(const Record &rec, int number) override;

private:
    QString m_flag;
    QString m_value;
    QString m_archivePath;
};

class TfrmDaConfermare : public ScheduleList
{
    Q_OBJECT
public:
    TfrmDaConfermare(QWidget *parent, const QString &archivePath);
};

class TfrmConfermati : public ScheduleList
{
    Q_OBJECT
public:
    TfrmConfermati(QWidget *parent, const QString &archivePath);
};

class TfrmNonConfermati : public ScheduleList
{
    Q_OBJECT
public:
    TfrmNonConfermati(QWidget *parent, const QString &archivePath);
};

// Loads the chosen card only for the caller word "Scadenzario".
class TfrmTrovaScadenzario : public ScheduleList
{
    Q_OBJECT
public:
    TfrmTrovaScadenzario(QWidget *parent, const QString &archivePath, const QString &callerWord);

protected:
    void loadChosen(const Record &rec, int number) override;
};
