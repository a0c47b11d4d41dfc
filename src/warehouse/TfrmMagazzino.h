#pragma once
// The item card: the warehouse archive "Magazzino.pro", one card per item or service, with
// its prices, stock and stock value, the stock dialog, the further data and a web search.
#include "common/windows/CardWindow.h"

#include <initializer_list>

class TfrmMagazzino : public CardWindow
{
    Q_OBJECT
public:
    explicit TfrmMagazzino(QWidget *parent = nullptr);

    void cmdTrovaClick();
    void cmdWebClick();
    void cmdSottoscortaClick();
    void cmdEsportaClick();
    void impFornitoreClick();
    void btnAggiungiClick();
    void btnSottraiClick();
    // False when a result is too large to write (a warning was shown).
    bool btnCalcolaClick();
    bool btnScorporaClick();
    bool btnValoreClick();
    void btnPneumaticiClick();

    // The stock dialog's result: the stock is the user's, as if typed. A stock longer than the
    // field is refused with its limit, as the dialog refuses it, never cut.
    void stockChanged(const QString &stock);

    static const QString kCodeRequired;
    static const QString kMakeRequired;
    static const QString kWebFailure;
    // The search page the web search opens, with the query in "q".
    static const QString kSearchPage;

protected:
    bool checkSave() override;
    void clearCard() override;
    void loadRecord(const Record &rec) override;
    void clearForDuplicate() override;

private:
    void placeBeside();
    void openStock(const QString &mode);
    QString number(const QString &name, const char *empty);
    // A computation's check of the numbers it reads (CardInput::numbersValid), named in the
    // card's order.
    bool numbersValid(std::initializer_list<const char *> names);
    bool setResult(const QString &name, const QString &amount);
    // The user changed the stock since the card was loaded or cleared.
    bool stockTyped() const;
    void setStockTyped(bool typed);
};
