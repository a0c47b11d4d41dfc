#include "documents/lists/TfrmSospesi.h"

TfrmSospesi::TfrmSospesi(QWidget *parent) : DocumentList(DocumentKind::quotes(), Mode::Waiting, parent) {}
