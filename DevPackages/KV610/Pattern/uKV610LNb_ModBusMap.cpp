#include "uKV610LNb_ModBusMap.h"

#include "uKV610Pattern_Model.h"

#include "TMBTypeInfo.h"

namespace {

// MEAS_2A and MEAS_2C carry their value in the first byte, MEAS_2B in the second; any other register of
// no type stays without a value.
TRegValue KV610NoTypeMeas(const QString& RegName, const TBytes& Data)
{
    TRegValue value;
    int byte = -1;
    if (RegName == u"MEAS_2A" || RegName == u"MEAS_2C") byte = 0;
    else if (RegName == u"MEAS_2B") byte = 1;
    if (byte < 0 || Data.size() <= byte) return value;
    const int b = static_cast<std::uint8_t>(Data[byte]);
    value.Int = b;
    value.Srt = QString::number(b);
    value.R = b;
    return value;
}

} // namespace

TKV610Pattern_ModBusMap::TKV610Pattern_ModBusMap(const TKV610PatternModel& Model, QObject* AOwner)
    : TKV610_ModBusMap(AOwner), fModel(Model)
{
    Init_KV610(Model.Name, 0);
    if (Model.DecodeNoTypeMeas && ti) ti->OnNoneType = KV610NoTypeMeas;
}

TKV610Pattern_ModBusMap::~TKV610Pattern_ModBusMap()
{
    if (ti) ti->OnNoneType = nullptr;
}
