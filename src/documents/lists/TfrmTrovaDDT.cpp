#include "documents/lists/TfrmTrovaDDT.h"

TfrmTrovaDDT::TfrmTrovaDDT(QWidget *parent) : DocumentList(DocumentKind::transport(), Mode::Search, parent) {}
