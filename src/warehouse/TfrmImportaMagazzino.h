#pragma once
// Item import into one row of a document: the user searches the warehouse, clicks an item and
// imports it into the row of the editor that opened the window (told by the CallerWord in
// lblMemory, "fat_art_07" for row 7 of the invoice editor): code, description and net price.
// "Aggiorna" first lowers the item's stock by the quantity and rewrites the item's stock and
// stock value; "Non aggiornare" leaves the archive alone. Both act on the very record of the
// highlighted line, whatever other record gives the same line.
#include "common/ListWindow.h"

class QLineEdit;
class RecordFile;

class TfrmImportaMagazzino : public ListWindow
{
    Q_OBJECT
public:
    explicit TfrmImportaMagazzino(QWidget *parent = nullptr);

    // The item line of this window: code, description, net price and stock.
    static ListLineLayout lineLayout();

    // The editor (objectName) and row (1..30) a CallerWord names; row 0 for none.
    struct RowTarget {
        QString editor;
        int row = 0;
    };
    static RowTarget rowOf(const QString &word);

    void lstRecordsClick();
    void btnAggiornaClick();
    void btnNonAggiornareClick();
    // The stock value of the item labels: lblValore from lblCosto and lblGiacenza.
    void btnValoreClick();

    static const QString kNoSelection;
    static const QString kInvalidQuantity;
    static const QString kAboveStock;

protected:
    // Lines are chosen by a click, not by a double-click.
    void loadChosen(const Record &, int) override {}

private:
    QWidget *buildItemBlock(QWidget *panel);
    // Opens the archive and reads the record of the highlighted line, checking that it still
    // gives that line; its number goes into `number`. False when anything fails.
    bool readHighlighted(RecordFile &file, Record &rec, int &number) const;
    // The item's texts into the labels, as a click shows them.
    void showItem(const Record &rec, int number);
    // Code, description and net price into the caller's row named by the CallerWord.
    void fillRow(const Record &rec);
    QLabel *label(const char *name) const;

    QLineEdit *m_txtQuant = nullptr;
};
