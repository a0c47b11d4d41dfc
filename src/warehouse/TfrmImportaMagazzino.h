#pragma once
// Item import into one row of a document: the editor opens the window with the row's quantity,
// the user searches the warehouse, clicks an item and imports it; the window hands the item's
// record back (PickerWindow::chosen) and the editor fills its row from it. "Aggiorna" first
// lowers the item's stock by the quantity and rewrites the item's stock and stock value; "Non
// aggiornare" leaves the archive alone. Both act on the very record of the highlighted line,
// whatever other record gives the same line.
#include "common/windows/PickerWindow.h"

class QLineEdit;
class RecordFile;

class TfrmImportaMagazzino : public PickerWindow
{
    Q_OBJECT
public:
    explicit TfrmImportaMagazzino(QWidget *parent = nullptr);
    // The quantity to take from stock, as the row holds it (empty leaves "0").
    TfrmImportaMagazzino(const QString &quantity, QWidget *parent);
    // `priceRoom`: the characters the row's price edit takes (0: any). An item whose price is
    // longer is told and not imported, never handed back to be cut in the row.
    TfrmImportaMagazzino(const QString &quantity, int priceRoom, QWidget *parent);

    // The item line of this window: code, description, net price and stock.
    static ListLineLayout lineLayout();

    // Shows the record of the highlighted line in the labels; it runs on a click and whenever
    // the highlight moves.
    void lstRecordsClick();
    void btnAggiornaClick();
    void btnNonAggiornareClick();
    // The stock value of the item labels: lblValore from lblCosto and lblGiacenza.
    void btnValoreClick();

    static const QString kNoSelection;
    static const QString kInvalidQuantity;
    static const QString kAboveStock;
    // The highlighted line no longer matches its record (changed or removed since the search).
    static const QString kItemChanged;
    // The item's stored stock is empty or not a number: it cannot be lowered.
    static const QString kStockNotANumber;

private:
    QWidget *buildItemBlock(QWidget *panel);
    enum class Pick { Read, Changed, Failed };
    // Opens the archive and reads the record of the highlighted line, checking that it still
    // gives that line; its number goes into `number`. Changed: the archive no longer holds
    // that line's record (told with kItemChanged). Failed: a file that cannot be opened or read
    // (told with the archive message).
    Pick readHighlighted(RecordFile &file, Record &rec, int &number) const;
    // The item's texts into the labels, as a click shows them.
    void showItem(const Record &rec, int number);
    // The imported item, handed back to the editor, and the window closes.
    void imported(const Record &rec, int number);
    QLabel *label(const char *name) const;
    // False, after the warning, when the row cannot take the item's price whole.
    bool priceFits(const Record &rec) const;

    QLineEdit *m_txtQuant = nullptr;
    int m_priceRoom = 0;
};
