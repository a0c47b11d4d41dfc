#pragma once
// The list window every archive shares: a sorted list of fixed-width record lines with find,
// print and pick by double-click. A search window first shows its criteria panel and fills the
// list by the search rule on Cerca; a fixed list fills itself when shown, by its own selection.
// Every line keeps the number of the record it was built from, and a double-click loads that
// very record.
#include "common/core/ListLine.h"
#include "common/core/Record.h"
#include "common/seams/Messages.h"

#include <QDialog>
#include <QVector>

class ChosenRecordTarget;
class QFrame;
class QLabel;
class SearchRule;
class QLineEdit;
class QPushButton;
class ListLineView;
class ListLines;

struct ListCriterion {
    QString edit;    // objectName of the edit ("txtCliente"); its focus frame is "eff" + the rest
    QString caption; // the label beside it
    QString field;   // the record field it searches
};

struct ListSpec {
    const RecordLayout *layout = nullptr;
    ListLineLayout line;
    QString caption;     // window title
    QString reportTitle; // title of the printed list
    // "Il presente riepilogo contiene ": the counter of a search window, and of a fixed list
    // that shows one.
    QString counterPrefix;
    QVector<ListCriterion> criteria; // empty for a fixed list
    int fontSize = 12;
    int itemWidth = 1600;
    bool sorted = true; // false: the lines stay in file order
    // How a line is chosen: a double-click loads it and closes the window; otherwise the
    // window's own commands act on the highlighted line.
    bool pickOnDoubleClick = true;
    QString pickHint = QStringLiteral("Per richiamare i dati di una scheda, selezionarla con "
                                      "un doppio clic.");
    // The box a failed search shows (the import windows inform, the others are plain).
    MsgKind searchFailure = MsgKind::Plain;
};

class ListWindow : public QDialog
{
    Q_OBJECT
public:
    explicit ListWindow(ListSpec spec, QWidget *parent = nullptr);

    bool isSearch() const { return !m_spec.criteria.isEmpty(); }
    // The lines in list order, and the record number a line was built from.
    QStringList lines() const;
    int recordNumberAt(int row) const;
    // The highlighted (current and selected) row, or -1.
    int highlightedRow() const;
    const ListSpec &spec() const { return m_spec; }

    // A push button of a list window: Enter in an edit never presses it.
    static QPushButton *button(QWidget *parent, const char *name, const QString &text);

    void btnCercaClick();
    void btnTrovaClick();
    void btnStampaClick();
    void lstRecordsDblClick();

protected:
    // The archive read by the list; by default the layout's file in the program folder.
    virtual QString archivePath() const;
    // A fixed list's selection; a record whose date or number does not convert answers false.
    virtual bool selects(const ListRecord &rec) const;
    // Copies the chosen record into its target (a card, an editor, a caller's controls).
    virtual void loadChosen(const Record &rec, int number) = 0;

    // Fills a fixed list again by its selection; false when the archive cannot be read.
    bool refill();
    // The two panels and the list, for windows that add controls of their own.
    QWidget *criteriaPanel() const { return m_panAvvio; }
    QWidget *resultsPanel() const { return m_panContainer; }
    ListLineView *list() const;
    // The window's archive message, in the box its search shows it in.
    void searchFailed() const;

    void showEvent(QShowEvent *event) override;
    void done(int result) override;
    void keyPressEvent(QKeyEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void buildCriteriaPanel(QWidget *panel);
    void buildResultsPanel(QWidget *panel);
    // Reads the whole archive and lists the records `keep` accepts; false on a file failure.
    template <typename Keep> bool fill(Keep keep);
    // The same for a search: the archive read in parts side by side where the system allows it
    // (the rule looks at each record alone), the lines joined in file order.
    bool fillBy(const SearchRule &rule);
    // Shows `lines` (of the records `numbers`, in file order), sorted as the list is.
    void showLines(ListLines lines, QVector<int> numbers);
    void showCounter();

    ListSpec m_spec;
    QWidget *m_panAvvio = nullptr;
    QWidget *m_panContainer = nullptr;
    ListLineView *m_list = nullptr;
    QVector<int> m_numbers; // the record of each line, in list order
    QLineEdit *m_txtTrova = nullptr;
    QLabel *m_lblTrovate = nullptr;
    QLabel *m_lblAttendere = nullptr;
    QLabel *m_lblConta = nullptr;
    QVector<QLineEdit *> m_criteria;
    QString m_lastFind;
};

// A list whose double-click shows the chosen record in the card or editor it was handed at
// construction, as that window's own browse commands show theirs; without one it only closes.
class CardListWindow : public ListWindow
{
    Q_OBJECT
public:
    CardListWindow(ListSpec spec, ChosenRecordTarget *card, QWidget *parent);

protected:
    void loadChosen(const Record &rec, int number) override;

private:
    ChosenRecordTarget *m_card;
};
