#pragma once
// The year chooser of an area: each row asks for a four-digit year and opens one window on
// that year's archive (program folder + year + extension). The chooser hands the path and the
// year to the row's window (a YearArchiveWindow) and sets its caption, keeps the row's word in
// its hidden lblMemory and, when it closes, shows the window of that word ("avvio": the start
// screen).
//
// A chooser is data: a YearChooserVariant with one row per archive (the work sheets have two:
// the archive and the income summary) and the help text of its help button. The program hands
// each row its window with setWindow().
#include "common/core/YearArchive.h"
#include "common/kit/AreaWindow.h"

#include <QLineEdit>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <QVector>
#include <functional>

class QLabel;

// The year edit of every year chooser and year field: four digits at most, however the text
// arrives (typing with the digit rule of the numeric fields, paste, drop).
class YearEdit : public QLineEdit
{
public:
    explicit YearEdit(QWidget *parent = nullptr);
    // Enter in the year moves the focus to `next` (the chooser's Apri).
    void setEnterMovesTo(QWidget *next);
};

struct YearChooserRow {
    QString yearEdit;   // "txtAnnoFatture"
    QString boxCaption; // "Archivio fatture:"
    QString openButton; // "btnApriFatture"
    QString extension;  // ".fat"
    QString caption;    // the window's caption, followed by the year
    QString word;       // lblMemory while this row's window is next: "fatture"
};

struct YearChooserVariant {
    QString objectName; // "frmMenuFatture"
    QString caption;    // window caption
    QString infoText;
    QVector<YearChooserRow> rows;
    std::function<QString()> helpTitle;
    std::function<QString()> helpText;
    bool statistics = false; // the invoice chooser's chart button
};

class YearChooser : public AreaWindow
{
    Q_OBJECT
public:
    YearChooser(YearChooserVariant variant, QWidget *parent = nullptr);

    // The window the chart button leads to; nothing set: the start screen.
    static void setStatisticsWindow(std::function<QWidget *()> window);
    // The year is exactly four digits.
    static bool isYear(const QString &text);

    // The window row `row` opens (the program's area windows are made in one place).
    void setWindow(int row, QWidget *window);
    // The same, made when the row first opens it.
    void setWindow(int row, WindowFactory window);
    // "Apri" of a row (0: the first).
    void openArchive(int row = 0);

protected:
    void showEvent(QShowEvent *event) override;
    void onClose() override;
    bool returnsToStartScreen() const override;

private:
    void showHelp();
    QWidget *addRow(const YearChooserRow &row);
    YearChooserVariant m_variant;
    QVector<QLineEdit *> m_years;
    QVector<QWidget *> m_opens;
    QVector<WindowFactory> m_windows;
    QLabel *m_memory = nullptr;
};
