#include "contracts/TfrmContratto.h"

#include "common/Caption.h"

TfrmContratto::TfrmContratto(QWidget *parent)
    : StandInArea(QStringLiteral("frmContratto"),
                  Caption::of(QStringLiteral("Contratti di manutenzione")), parent)
{
}
