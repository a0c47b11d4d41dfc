#pragma once
// Customer search and picker: finds customers by ten criteria and, on a double-click, writes
// the chosen customer into the window that called it (told by the CallerWord in lblMemory).
#include "common/ListTarget.h"
#include "common/ListWindow.h"

class TfrmTrovaClienti : public ListWindow
{
    Q_OBJECT
public:
    explicit TfrmTrovaClienti(QWidget *parent = nullptr);

    // The search line: name, contact, make and model, serial number and notes.
    // The customer line; the call-back and deadline lists change its last label and field.
    static ListLineLayout lineLayout(const QString &label = QStringLiteral("  "),
                                     const QString &lastField = QStringLiteral("Note"));
    // What each CallerWord writes, and where.
    static const QVector<CallerRoute> &routes();

protected:
    void loadChosen(const Record &rec, int number) override;
};
