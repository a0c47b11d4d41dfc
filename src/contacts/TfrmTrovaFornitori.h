#pragma once
// Supplier search and picker: finds suppliers by ten criteria and, on a double-click, hands
// the chosen supplier back to the supplier card or the item card that opened it.
#include "common/windows/PickerWindow.h"

class TfrmTrovaFornitori : public PickerWindow
{
    Q_OBJECT
public:
    explicit TfrmTrovaFornitori(QWidget *parent = nullptr);

    // The search line: firm, owner, contact and notes.
    // The supplier line; the call-back list ends it with another field.
    static ListLineLayout lineLayout(const QString &lastField = QStringLiteral("Note"));
};
