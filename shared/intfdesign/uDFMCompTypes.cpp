/*
 * Appends page and component records to the caller's list as "Name=Value" lines, without clearing
 * what it already holds, and joins a component's owner key and link ID into one key.
 */
#include "uDFMCompTypes.h"

#include "TStrings.h"

namespace IntfDesign {

void TIDInfoRec::ExportInfo(TStrings& List) const
{
    List.Add(QStringLiteral("TreeID=%1").arg(TreeID));
    List.Add(QStringLiteral("FormID=%1").arg(FormID));
}

void TDBInfo::ExportInfo(TStrings& List) const
{
    // The page's TreeID and FormID lines come first.
    IDRec.ExportInfo(List);
    List.Add(QStringLiteral("FormKey=") + FormKey);
    List.Add(QStringLiteral("Alias=") + Alias);
}

void TDFMCompInfoRec::ExportInfo(TStrings& List) const
{
    List.Add(QStringLiteral("CompName=") + DsnInfo.FName);
}

QString TDsnInfo::CompoundKey() const
{
    return OwnerKey + u';' + LinkID;
}

QString TDsnInfo::NameCompoundKey() const
{
    return FName + u'=' + CompoundKey();
}

} // namespace IntfDesign
