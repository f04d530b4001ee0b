#include "KV61RT/Lib/RegInfo/BitWriter.h"

#include "KV61RT/Lib/Num.h"
#include "KV61RT/Lib/RegInfo/RegInfoDesc.h"
#include "KV61RT/Lib/RegInfo/RegWithData.h"
#include "SysUtils.h"
#include "Variants.h"

namespace KV61RT {

void TKV61RT_BitWriter::ClearBinData()
{
    BinDataDic.clear();
    fOrder.clear();
}

bool TKV61RT_BitWriter::AddBinData(TRegWithData* RegWithData, const QString& StrData)
{
    if (!RegWithData || !RegWithData->IsBitReg()) return false;
    const TRegInfo* info = RegWithData->RegInfo();
    const QString key = info->fPath.GetPath();
    auto it = BinDataDic.find(key);
    if (it == BinDataDic.end()) {
        it = BinDataDic.insert(key, TBinDataRec{RegWithData, RegWithData->Data()});
        fOrder.append(key);
    }
    bool bit = false;
    if (!StrData.isNull())
        bit = StrToIntDef(StrData, 0) != 0;
    else {
        qint64 v = 0;
        bit = VarTryToInt64(RegWithData->SafeValue(), v) && v != 0;
    }
    const TRegType* type = info->fRegType;
    const bool hiFirst =
        type && type->TypeIdent() == tiBin && static_cast<const TRegTypeBinary*>(type)->HiFirst;
    TLib_Num::WriteBitToAr(it->Bits, info->fBitNumber, bit, hiFirst);
    return true;
}

bool TKV61RT_BitWriter::ApplyBinData()
{
    if (BinDataDic.isEmpty()) return false;
    for (const QString& key : fOrder) {
        const TBinDataRec& rec = BinDataDic[key];
        rec.RegData->SetData(rec.Bits);
    }
    return true;
}

} // namespace KV61RT
