#include "warehouse/TfrmSottoscorta.h"

TfrmSottoscorta::TfrmSottoscorta(QWidget *parent)
    : WarehouseStandIn(QStringLiteral("frmSottoscorta"), QStringLiteral(" Materiali in esaurimento"), parent)
{
}
