#include "worksheets/TfrmMenuLavoro.h"

TfrmMenuLavoro::TfrmMenuLavoro(QWidget *parent)
    : StandInArea(QStringLiteral("frmMenuLavoro"), QStringLiteral(" Schede di lavoro"), parent)
{
}
