#pragma once

#include "DynArrays.h"

#include <QHash>
#include <QString>
#include <QStringList>

namespace KV61RT {

class TRegWithData;

struct TBinDataRec
{
    TRegWithData* RegData = nullptr; // the first register seen for these bytes
    TBytes Bits;                     // the pending bytes of the whole register
};

// Merges several bit changes of one register, so the register is written once with all of them.
class TKV61RT_BitWriter
{
public:
    void ClearBinData();
    // False for a register that is not a bit register. A null StrData takes the register's safe value.
    bool AddBinData(TRegWithData* RegWithData, const QString& StrData = QString());
    // False when nothing is pending; pending entries stay until ClearBinData.
    bool ApplyBinData();

    QHash<QString, TBinDataRec> BinDataDic;

private:
    QStringList fOrder; // registers in the order they were first seen
};

} // namespace KV61RT
