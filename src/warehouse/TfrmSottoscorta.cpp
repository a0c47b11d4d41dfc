#include "warehouse/TfrmSottoscorta.h"

TfrmSottoscorta::TfrmSottoscorta(QWidget *parent)
    : StandInDialog(QStringLiteral("frmSottoscorta"), QStringLiteral(" Materiali in esaurimento"), parent)
{
}
