#pragma once
// The schedule's grids and their spreadsheet files: the whole year in file order, and the
// imminent, day and month deadlines in the order of date and time through the key column
// "Codice univoco" (MMDDhhnn).
#include "common/windows/ExportWindow.h"

#include <QDate>

class ScheduleExport : public ExportWindow
{
    Q_OBJECT
public:
    enum class Kind { Year, Imminent, Day, Month };
    // The whole year reads `archivePath`; the day and month grids look at `day` (its year's
    // file); the imminent grid looks at today.
    ScheduleExport(Kind kind, QWidget *parent, QString archivePath = QString(),
                   QDate day = QDate());

    // Sorts rows by the text of one column, ignoring case; equal keys keep their order.
    static void sortRows(QVector<QStringList> &rows, int keyColumn);

protected:
    QString archivePath() const override;
    bool selects(const ListRecord &rec) const override;
    void cells(const ListRecord &rec, QStringList &out) const override;
    bool writeRow(const ListRecord &rec, SpreadsheetExport::RowWriter &w) const override
    {
        return writeCells(rec, w);
    }
    bool sortsRows() const override { return m_kind != Kind::Year; }
    QString sortKey(const ListRecord &rec) const override;
    void showEvent(QShowEvent *event) override;

private:
    // The day the grid looks at: the one handed (the schedule window's calendar), or today.
    QDate day() const;
    Kind m_kind;
    QString m_archivePath;
    QDate m_day;
    // Taken once as the grid fills, for every record: today, the day looked at as text, its
    // month's name folded and its year.
    QDate m_today;
    QString m_dayText;
    QString m_monthName;
    QString m_year;
};

class TfrmExpScadenzario : public ScheduleExport
{
    Q_OBJECT
public:
    TfrmExpScadenzario(QWidget *parent, const QString &archivePath)
        : ScheduleExport(Kind::Year, parent, archivePath)
    {
    }
};

class TfrmExpImminenti : public ScheduleExport
{
    Q_OBJECT
public:
    explicit TfrmExpImminenti(QWidget *parent = nullptr) : ScheduleExport(Kind::Imminent, parent) {}
};

class TfrmExpGiornaliere : public ScheduleExport
{
    Q_OBJECT
public:
    TfrmExpGiornaliere(QWidget *parent, const QDate &day)
        : ScheduleExport(Kind::Day, parent, QString(), day)
    {
    }
};

class TfrmExpMensili : public ScheduleExport
{
    Q_OBJECT
public:
    TfrmExpMensili(QWidget *parent, const QDate &day)
        : ScheduleExport(Kind::Month, parent, QString(), day)
    {
    }
};
