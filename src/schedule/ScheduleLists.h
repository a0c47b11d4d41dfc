#pragma once
// The schedule's lists: the appointments to confirm, the payments to make, the payments made
// and the search. They read the year file the schedule window hands them, and a double-click
// loads the chosen card into the schedule window they were handed.
#include "common/windows/ListWindow.h"

class ScheduleList : public CardListWindow
{
    Q_OBJECT
public:
    // A flag list shows the cards whose `flag` field is `value`; a search list has criteria.
    ScheduleList(ListSpec spec, QString flag, QString value, QWidget *parent,
                 ChosenRecordTarget *card, QString archivePath);

protected:
    QString archivePath() const override;
    bool selects(const ListRecord &rec) const override;

private:
    QString m_flag;
    QString m_value;
    QString m_archivePath;
};

class TfrmDaConfermare : public ScheduleList
{
    Q_OBJECT
public:
    TfrmDaConfermare(QWidget *parent, ChosenRecordTarget *card, const QString &archivePath);
};

class TfrmConfermati : public ScheduleList
{
    Q_OBJECT
public:
    TfrmConfermati(QWidget *parent, ChosenRecordTarget *card, const QString &archivePath);
};

class TfrmNonConfermati : public ScheduleList
{
    Q_OBJECT
public:
    TfrmNonConfermati(QWidget *parent, ChosenRecordTarget *card, const QString &archivePath);
};

class TfrmTrovaScadenzario : public ScheduleList
{
    Q_OBJECT
public:
    TfrmTrovaScadenzario(QWidget *parent, ChosenRecordTarget *card, const QString &archivePath);
};
