#pragma once
// The window of a list summed into totals (the inventory, the invoice summaries): a title, the
// lines in a list box with find, a box of totals, a counter line and the printed list with its
// totals at the foot. Lines and totals arrive computed; the window only shows and prints them.
#include "common/kit/ListLineView.h"

#include <QDialog>
#include <QStringList>
#include <QVector>

class QLabel;
class QLineEdit;
class QVBoxLayout;

struct TotalRow {
    QString label;       // the value's label ("lblTotale")
    QString captionName; // the caption's label ("infValore")
    QString caption;     // shown beside the value ("Valore totale:")
    QString printed;     // precedes the value in print ("VALORE TOTALE: ")
};

struct TotalsListSpec {
    QString objectName;
    QString caption;
    QString titleCaption;  // "Tipologia riepilogo:"
    QString designTitle;   // the title until a list is shown
    QString printTitle;    // followed by the title, trimmed, at the top of the print
    QString printButton;   // "Stampa riepilogo"
    QString designCounter; // "Il presente riepilogo contiene 0 fatture."
    QVector<TotalRow> totals;
    QString helpTitle;
    QString helpText;
};

// What a computation gives the window to show.
struct TotalsListing {
    ListLines lines;
    QString title;      // empty: the title stays as it is
    QStringList totals; // one text per total row, in the order of the rows
    QString counter;
};

class TotalsListWindow : public QDialog
{
    Q_OBJECT
public:
    explicit TotalsListWindow(TotalsListSpec spec, QWidget *parent = nullptr);

    QStringList lines() const;
    // The lines printed: the list, a line of dashes, then each total with its printed caption.
    QStringList printedLines() const;
    QString printTitle() const;

    void btnTrovaClick();
    void btnStampaClick();
    void imgGuidaClick();

protected:
    // Shows a computed list: lines, title, totals and counter; the find starts afresh.
    void present(TotalsListing listing);
    // A list that could not be read: nothing listed, no totals, and the archive warning.
    void presentFailure();
    // The panel holding the list and the totals, and the window's own layout, for windows that
    // put a selection panel in front of it.
    QWidget *resultsPanel() const { return m_panContainer; }
    QVBoxLayout *mainLayout() const { return m_layout; }
    const TotalsListSpec &spec() const { return m_spec; }

    void done(int result) override;
    void keyPressEvent(QKeyEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void buildTitle(QVBoxLayout *v);
    void buildFind(QVBoxLayout *v);
    void buildTotals(QVBoxLayout *v);
    void buildButtons(QVBoxLayout *v);

    TotalsListSpec m_spec;
    QVBoxLayout *m_layout = nullptr;
    QWidget *m_panContainer = nullptr;
    QLabel *m_title = nullptr;
    QLineEdit *m_txtTrova = nullptr;
    ListLineView *m_list = nullptr;
    QVector<QLabel *> m_totals;
    QLabel *m_panInfo = nullptr;
    QString m_lastFind;
};
