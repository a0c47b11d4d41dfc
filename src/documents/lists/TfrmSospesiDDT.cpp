#include "documents/lists/TfrmSospesiDDT.h"

TfrmSospesiDDT::TfrmSospesiDDT(QWidget *parent) : DocumentList(DocumentKind::transport(), Mode::Waiting, parent) {}
