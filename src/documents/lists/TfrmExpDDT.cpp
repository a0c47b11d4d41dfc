#include "documents/lists/TfrmExpDDT.h"

TfrmExpDDT::TfrmExpDDT(QWidget *parent) : DocumentExport(DocumentExportKind::transport(), parent) {}
