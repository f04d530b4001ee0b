#include "KV61/KV61Forms/Units/uKV61_BitWriter.h"

#include "TMBLib.h"
#include "TStrings.h"

#include <cstdint>

namespace {

// The bit of "<address>[<bit>]", -1 when the form or either number is not right.
int ParseBitAddress(const QString& Address)
{
    const qsizetype open = Address.indexOf(u'[');
    if (open < 0 || !Address.endsWith(u']')) return -1;
    bool ok = false;
    const int bit = Address.mid(open + 1, Address.size() - open - 2).trimmed().toInt(&ok);
    if (!ok || bit < 0 || bit > 31) return -1;
    QString addr = Address.left(open).trimmed();
    int base = 10;
    if (addr.startsWith(QLatin1String("0x"), Qt::CaseInsensitive)) {
        addr = addr.mid(2);
        base = 16;
    }
    const qlonglong value = addr.toLongLong(&ok, base);
    if (!ok || value < 0) return -1;
    return bit;
}

} // namespace

TKV61_BitWriter::TKV61_BitWriter(bool AHiFirst) : fHiFirst(AHiFirst) {}

bool TKV61_BitWriter::AddBinData(const QString& Address, const QString& RegName, const QString& StrData,
                                 int RegSize, bool* PFound)
{
    const int bit = ParseBitAddress(Address);
    if (bit < 0) return false;
    if (StrData != QLatin1String("0") && StrData != QLatin1String("1")) return false;
    const auto it = fImages.constFind(RegName);
    const bool found = it != fImages.constEnd();
    TBytes image = found ? *it : TBytes(qMax(RegSize, 0), '\0');
    // A bit the register does not have would grow or overrun its image: refused, nothing changes.
    if (bit >= image.size() * 8) return false;
    if (PFound) *PFound = found;
    const auto mask = std::uint8_t(1u << (bit % 8));
    auto byte = std::uint8_t(image[bit / 8]);
    byte = StrData == QLatin1String("1") ? std::uint8_t(byte | mask) : std::uint8_t(byte & ~mask);
    image[bit / 8] = char(byte);
    fImages.insert(RegName, image);
    return true;
}

void TKV61_BitWriter::SeedImage(const QString& RegName, const TBytes& Bytes)
{
    fImages.insert(RegName, Bytes);
}

void TKV61_BitWriter::ApplyBinData(TStrings* DataList) const
{
    if (!DataList) return;
    for (int i = 0; i < DataList->Count(); ++i) {
        const QString line = DataList->Get(i);
        const qsizetype eq = line.indexOf(u'=');
        if (eq < 0 || eq + 1 < line.size()) continue;
        const QString name = line.left(eq);
        const auto it = fImages.constFind(name);
        if (it != fImages.constEnd()) DataList->Put(i, name + u'=' + TMBLib::ByteArrayToHexStr(*it, false));
    }
}

void TKV61_BitWriter::ClearBinData()
{
    fImages.clear();
}
