#include "warehouse/TfrmTrovaMagazzino.h"

TfrmTrovaMagazzino::TfrmTrovaMagazzino(QWidget *parent)
    : WarehouseStandIn(QStringLiteral("frmTrovaMagazzino"), QStringLiteral(" Trova articolo"), parent)
{
}
