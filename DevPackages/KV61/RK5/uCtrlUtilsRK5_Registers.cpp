// Registers through the page's controls, and strings in the model's storage.

#include "uCtrlUtilsRK5.h"

#include "uKV61RK5_ModBusMap.h"
#include "uKVComboBoxRK5.h"

namespace KV61RK5 {

QString GetStrValueByReg(TMBReg* Reg, int BitNum, bool HiFirst, std::int32_t* PValue)
{
    return TBasicLibRK5::GetStrValueByReg(Reg, BitNum, HiFirst, false, PValue);
}

int GetStrucItemSize(const TMBRegTypeStructureArray& Items, int Index)
{
    return TBasicLibRK5::GetStrucItemSize(Items, Index);
}

void CreateKVControls(TControlArray& Controls, TWinControl* Parent, const QStringList& RegNameList,
                      TDBMBRegsAutoFill* DBAutoFill, TMBLetterAutoFill* DBLetter, const TNotifyEvent& /*OnControlChange*/,
                      bool Access, int StartTop, int RightSpace, int CntrlWidth, int CntrlHeight, int BetweenCntrlSpace,
                      int HiFirst)
{
    Controls = TBasicLibRK5::AddKVControlsEx1(Parent, RegNameList, DBAutoFill, DBLetter, Access, StartTop, RightSpace,
                                              CntrlWidth, CntrlHeight, BetweenCntrlSpace);
    if (HiFirst < 0) return;
    for (TControl* c : Controls)
        if (auto* cb = qobject_cast<TKVComboBoxRK5*>(c)) cb->SetHiFirst(HiFirst == 1);
}

QString LoadStrFromDBStorage(const QString& Section, const QString& Key, QChar LineChar)
{
    if (!KV61RK5_ModBusMap) return QString();
    QString value = KV61RK5_ModBusMap->GetStorageStrValue(Section + QLatin1Char('\\') + Key);
    if (!LineChar.isNull()) value.replace(LineChar, QChar(10));
    return value;
}

void SaveStrToDBStorage(const QString& Section, const QString& Key, const QString& Value)
{
    if (KV61RK5_ModBusMap) KV61RK5_ModBusMap->SetStorageStrValue(Section + QLatin1Char('\\') + Key, Value);
}

} // namespace KV61RK5
