#include "documents/lists/TfrmExpPreventivi.h"

TfrmExpPreventivi::TfrmExpPreventivi(QWidget *parent) : DocumentExport(DocumentExportKind::quotes(), parent) {}
