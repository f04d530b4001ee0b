#include "uSimpleTypes.h"

#include "TStrings.h"
#include "uAdvConst.h"

const std::array<QString, 8> TypeIdentNames = cTypeIdentNames;

QString TTypeIdentHelper::ToString(TTypeIdent ident)
{
    const auto i = std::size_t(ident);
    return i < TypeIdentNames.size() ? TypeIdentNames[i] : TypeIdentNames[tiUnknown];
}

TTypeIdent TTypeIdentRec::ToType(const QString& name)
{
    for (std::size_t i = tiNum; i < TypeIdentNames.size(); ++i)
        if (TypeIdentNames[i] == name) return TTypeIdent(i);
    return tiUnknown;
}

QString TCellType::GetItemName(int index) const
{
    if (ItemNames && index >= 0 && index < ItemNames->Count()) return ItemNames->Get(index);
    return QStringLiteral("<E>(%1)").arg(index);
}

bool GetCellDataTypeRecs(TCellDeskTypeRec& table, const TCellTypeDataRec& entry, PCellDataRec& dataRec,
                         PCellType& cellType)
{
    dataRec = nullptr;
    cellType = nullptr;
    if (entry.DataRecIdx < 0 || entry.DataRecIdx >= table.CellDesc.size() || entry.CellTypeIdx < 0 ||
        entry.CellTypeIdx >= table.CellTypes.size())
        return false;
    dataRec = &table.CellDesc[entry.DataRecIdx];
    cellType = &table.CellTypes[entry.CellTypeIdx];
    return true;
}
