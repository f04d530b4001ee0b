#include "uKV610VS6_Info.h"

#include "Exception.h"
#include "uMBLetters.h"
#include "TMBReg.h"
#include "TMBRegs.h"
#include "uKV610VS6_ModBusMap.h"

namespace {
// CPU firmware 0.089 in the version register (thousandths).
constexpr int cFirstNewFirmware = 89;
} // namespace

TKV610VS6_Info::TKV610VS6_Info(const TKV610PatternModel& Model, QObject* AOwner)
    : TKV610Pattern_Info(Model, AOwner)
{}

QStringList TKV610VS6_Info::RegNameList()
{
    return GetRegNameList(TRegNameGroupSet(rngAll) | rngUstChek);
}

void TKV610VS6_Info::DBLetterReadAllRegs(TMBLetter* Sender)
{
    TMBReg* ver = DBLetter->Regs()->GetItemByName(QStringLiteral("INFO_VERCPU"));
    if (!ver) throw Exception(QStringLiteral("Reg INFO_VERCPU not found"));
    const TBytes& data = ver->DataAr();
    if (data.size() >= 2) {
        const int word = (std::uint8_t(data[0]) << 8) | std::uint8_t(data[1]);
        // Zero is a version not read yet (a group read may come before the identity's), not old firmware.
        if (word > 0 && word < cFirstNewFirmware)
            if (auto* map = qobject_cast<TKV610VS6_ModBusMap*>(KV610_ModBusMap())) map->UseOldFirmwareDB();
    }
    TKV610Pattern_Info::DBLetterReadAllRegs(Sender);
}
