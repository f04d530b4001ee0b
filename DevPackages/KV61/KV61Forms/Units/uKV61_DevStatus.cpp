#include "KV61/KV61Forms/Units/uKV61_DevStatus.h"

#include "DynArrays.h"
#include "Exception.h"
#include "MBRegTypeCollections.h"
#include "MBRegTypeItems.h"
#include "TMBReg.h"
#include "TMBTypeInfo.h"
#include "uKVLib.h"

#include <QStringList>
#include <cstdint>

namespace KV61 {

QString DecodeDevStatus(const TMBReg* Reg, TMBTypeInfo* Types, bool& Halth)
{
    if (!Reg) throw Exception(QStringLiteral("Dev_Status reg not found"));
    if (Reg->RegType() != rtBin) throw Exception(QStringLiteral("Dev_Status reg type must be rtBin"));
    const TMBRegTypeBin* bits = Types ? Types->TypeBins()->GetItemByName(Reg->RegTypeName()) : nullptr;
    if (!bits) throw Exception(QStringLiteral("Dev_Status reg type not found in Type collection"));
    try {
        const TBytes& data = Reg->DataAr();
        const unsigned word = data.size() >= 2
                                  ? (unsigned(std::uint8_t(data[0])) << 8) | std::uint8_t(data[1])
                              : data.size() == 1 ? unsigned(std::uint8_t(data[0])) << 8
                                                 : 0u;
        QStringList names;
        const TTypeDictionary& dict = bits->Bits();
        for (int i = 0; i < dict.Count(); ++i) {
            bool isNumber = false;
            const int bit = dict.Names(i).toInt(&isNumber);
            // Only the 16 bits of the word can be set.
            if (isNumber && bit >= 0 && bit < 16 && (word >> bit) & 1u) names << dict.ValueFromIndex(i);
        }
        Halth = names.isEmpty();
        return Halth ? StatusList[slNormal] : names.join(QStringLiteral(" ,"));
    } catch (...) {
        throw Exception(QStringLiteral("Error Dev_Status reg parse"));
    }
}

} // namespace KV61
