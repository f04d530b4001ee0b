/*
 * Both names are read before Init_KV610 and set again by SetDevIdent after it; fOld makes later
 * calls return at once.
 */
#include "uKV610VS6_ModBusMap.h"

TKV610VS6_ModBusMap::TKV610VS6_ModBusMap(const TKV610PatternModel& Model, QObject* AOwner)
    : TKV610Pattern_ModBusMap(Model, AOwner)
{}

void TKV610VS6_ModBusMap::UseOldFirmwareDB()
{
    if (fOld) return;
    fOld = true;
    const QString name = DevName();
    const QString ident = DevIdentName();
    Init_KV610(name, cOldDBStep);
    SetDevIdent(name, ident, QString());
}
