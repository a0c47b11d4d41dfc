#include "warehouse/TfrmStampaArticolo.h"

TfrmStampaArticolo::TfrmStampaArticolo(QWidget *parent)
    : WarehouseStandIn(QStringLiteral("frmStampaArticolo"), QStringLiteral(" Stampa scheda articolo"), parent)
{
}
