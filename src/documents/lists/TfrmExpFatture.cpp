#include "documents/lists/TfrmExpFatture.h"

TfrmExpFatture::TfrmExpFatture(QWidget *parent) : DocumentExport(DocumentExportKind::invoices(), parent) {}
