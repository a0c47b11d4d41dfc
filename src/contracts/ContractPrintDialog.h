#pragma once
// The print and preview windows of the contract card: the print window, filled with the
// contract page from the record of the card that opened it.
#include "common/dialogs/PrintDialog.h"

class ContractPrintDialog : public PrintDialog
{
    Q_OBJECT
public:
    ContractPrintDialog(ReportTarget output, QWidget *card);

    // The contract page filled from the record of the card that opened the window and the logo.
    ReportDefinition filledReport() const override;

    // What the print window of contracts says.
    static const PrintWindowKind &kind();
};

// Prints the contract shown on the card.
class TfrmStampaCon : public ContractPrintDialog
{
    Q_OBJECT
public:
    explicit TfrmStampaCon(QWidget *card = nullptr) : ContractPrintDialog(ReportTarget::Print, card)
    {
    }
};

// Shows the contract page in the preview window.
class TfrmAnteprimaCon : public ContractPrintDialog
{
    Q_OBJECT
public:
    explicit TfrmAnteprimaCon(QWidget *card = nullptr)
        : ContractPrintDialog(ReportTarget::Preview, card)
    {
    }
};
