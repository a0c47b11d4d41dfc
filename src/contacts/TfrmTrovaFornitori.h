#pragma once
// Supplier search and picker: finds suppliers by ten criteria and, on a double-click, writes
// the chosen supplier into the supplier card or the item card that called it.
#include "common/ListTarget.h"
#include "common/ListWindow.h"

class TfrmTrovaFornitori : public ListWindow
{
    Q_OBJECT
public:
    explicit TfrmTrovaFornitori(QWidget *parent = nullptr);

    // The search line: firm, owner, contact and notes.
    // The supplier line; the call-back list ends it with another field.
    static ListLineLayout lineLayout(const QString &lastField = QStringLiteral("Note"));
    static const QVector<CallerRoute> &routes();

protected:
    void loadChosen(const Record &rec, int number) override;
};
