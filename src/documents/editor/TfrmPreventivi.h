#pragma once
// The quote editor: the document editor in its quote variant, on the yearly ".pre" archive,
// with "In sospeso" as its state flag.
#include "documents/editor/DocumentEditor.h"

class TfrmPreventivi : public DocumentEditor
{
    Q_OBJECT
public:
    explicit TfrmPreventivi(QWidget *parent = nullptr);
    // The variant data of quotes.
    static DocumentVariant quoteVariant();
};
