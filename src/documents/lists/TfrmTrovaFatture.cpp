#include "documents/lists/TfrmTrovaFatture.h"

TfrmTrovaFatture::TfrmTrovaFatture(QWidget *parent) : DocumentList(DocumentKind::invoices(), Mode::Search, parent) {}
