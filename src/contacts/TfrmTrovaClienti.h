#pragma once
// Customer search and picker: finds customers by ten criteria and, on a double-click, hands
// the chosen customer back to the window that opened it (PickerWindow::chosen).
#include "common/windows/ListTarget.h"
#include "common/windows/PickerWindow.h"

class TfrmTrovaClienti : public PickerWindow
{
    Q_OBJECT
public:
    explicit TfrmTrovaClienti(QWidget *parent = nullptr);

    // The search line: name, contact, make and model, serial number and notes.
    // The customer line; the call-back and deadline lists change its last label and field.
    static ListLineLayout lineLayout(const QString &label = QStringLiteral("  "),
                                     const QString &lastField = QStringLiteral("Note"));
};
