#pragma once
// The invoice editor: the document editor in its invoice variant, on the yearly ".fat" archive.
#include "documents/editor/DocumentEditor.h"

class TfrmFatture : public DocumentEditor
{
    Q_OBJECT
public:
    explicit TfrmFatture(QWidget *parent = nullptr);
    // The variant data of invoices.
    static DocumentVariant invoiceVariant();
};
