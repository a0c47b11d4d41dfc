#pragma once
// The print and preview windows of the contract card: the print window, filled with the
// contract page from the contract it was handed (the one its card shows).
#include "common/dialogs/PrintDialog.h"

class ContractPrintDialog : public PrintDialog
{
    Q_OBJECT
public:
    ContractPrintDialog(ReportTarget output, Record contract, QWidget *parent);

    // The contract page filled from the contract handed and the logo.
    ReportDefinition filledReport() const override;

    // What the print window of contracts says.
    static const PrintWindowKind &kind();
};

// Prints the contract shown on the card.
class TfrmStampaCon : public ContractPrintDialog
{
    Q_OBJECT
public:
    explicit TfrmStampaCon(Record contract, QWidget *parent = nullptr)
        : ContractPrintDialog(ReportTarget::Print, std::move(contract), parent)
    {
    }
};

// Shows the contract page in the preview window.
class TfrmAnteprimaCon : public ContractPrintDialog
{
    Q_OBJECT
public:
    explicit TfrmAnteprimaCon(Record contract, QWidget *parent = nullptr)
        : ContractPrintDialog(ReportTarget::Preview, std::move(contract), parent)
    {
    }
};
