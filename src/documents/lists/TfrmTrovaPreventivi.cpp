#include "documents/lists/TfrmTrovaPreventivi.h"

TfrmTrovaPreventivi::TfrmTrovaPreventivi(QWidget *parent) : DocumentList(DocumentKind::quotes(), Mode::Search, parent) {}
