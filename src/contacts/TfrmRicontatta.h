#pragma once
// Customers to call back: the fixed list of every customer whose card is flagged "Da
// ricontattare"; a double-click loads the chosen customer into the customer card it was handed.
#include "common/windows/ListWindow.h"

class TfrmRicontatta : public CardListWindow
{
    Q_OBJECT
public:
    explicit TfrmRicontatta(QWidget *parent = nullptr, ChosenRecordTarget *card = nullptr);

    // The customer columns of the lists (name, contact, make and model, serial number) ended by
    // `label` and the unpadded `lastField`.
    static ListLineLayout customerLine(const QString &label, const QString &lastField);
    // True when the stored call-back flag, trimmed, is exactly "Sì".
    static bool flagged(const ListRecord &rec);

protected:
    bool selects(const ListRecord &rec) const override;
};
