#include "warehouse/TfrmExpMagazzino.h"

TfrmExpMagazzino::TfrmExpMagazzino(QWidget *parent)
    : WarehouseStandIn(QStringLiteral("frmExpMagazzino"), QStringLiteral(" Esporta archivio prodotti e servizi in Microsoft Excel"), parent)
{
}
