#include "warehouse/TfrmMenuRiepilogo.h"

#include "common/Caption.h"

TfrmMenuRiepilogo::TfrmMenuRiepilogo(QWidget *parent)
    : StandInArea(QStringLiteral("frmMenuRiepilogo"), Caption::of(QStringLiteral("Inventario")),
                  parent)
{
}
