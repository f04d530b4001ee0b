#include "uKVLibRoutines.h"

#include <QMdiArea>

TKVLibRoutines::TKVLibRoutines(QObject* Parent) : QObject(Parent) {}

TKVLibRoutines::~TKVLibRoutines() = default;

QMdiArea* TKVLibRoutines::MDIArea() const
{
    return fMDIArea;
}

void TKVLibRoutines::SetMDIArea(QMdiArea* Area)
{
    fMDIArea = Area;
}
