#include "schedule/TfrmScadenzario.h"

#include "common/Caption.h"

TfrmScadenzario::TfrmScadenzario(QWidget *parent)
    : StandInArea(QStringLiteral("frmScadenzario"), Caption::of(QStringLiteral("Scadenzario")),
                  parent)
{
}
