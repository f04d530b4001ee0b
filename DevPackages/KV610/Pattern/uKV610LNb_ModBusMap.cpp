#include "uKV610LNb_ModBusMap.h"

#include "uKV610Pattern_Model.h"

TKV610Pattern_ModBusMap::TKV610Pattern_ModBusMap(const TKV610PatternModel& Model, QObject* AOwner)
    : TKV610_ModBusMap(AOwner), fModel(Model)
{
    Init_KV610(Model.Name, 0);
}
