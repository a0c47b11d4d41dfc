#include "documents/lists/TfrmSospese.h"

TfrmSospese::TfrmSospese(QWidget *parent) : DocumentList(DocumentKind::invoices(), Mode::Waiting, parent) {}
