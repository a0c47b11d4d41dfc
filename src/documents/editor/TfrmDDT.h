#pragma once
// The transport-document editor: the document editor in its transport-document variant, on
// the yearly ".ddt" archive, with the seven transport texts kept in hidden labels.
#include "documents/editor/DocumentEditor.h"

class TfrmDDT : public DocumentEditor
{
    Q_OBJECT
public:
    explicit TfrmDDT(QWidget *parent = nullptr);
    // The variant data of transport documents.
    static DocumentVariant transportVariant();
};
