/*
 * Holds one joined query over the old and the present register tables and looks names up in its
 * open result. SetConnection has to open the query before FindNewAddrName can find anything.
 */
#include "udmAddrNames.h"

#include "TFDQuery.h"
#include "TField.h"

TdmAddrNames::TdmAddrNames(QObject* AOwner) : TDataModule(AOwner), fdqMap(new TFDQuery(this))
{
    fdqMap->SetName(QStringLiteral("fdqMap"));
    // The left join keeps old names whose address has no register now; IFNULL turns their missing
    // name into ''.
    fdqMap->SQL().SetText(
        QStringLiteral("SELECT Addr,\nAName,\nIFNULL(Name, '') as Name\nFROM OldAddrMap o_map\n"
                       "left join AddressMap a_map\non o_map.Addr = a_map.Address\nORDER BY AName"));
}

TdmAddrNames::~TdmAddrNames()
{
    fdqMap->Close();
}

void TdmAddrNames::SetConnection(TFDConnection* Connection)
{
    if (fdqMap->Active()) {
        if (!Connection) fdqMap->Close();
        return;
    }
    if (!Connection) return;
    fdqMap->SetConnection(Connection);
    fdqMap->Open();
}

bool TdmAddrNames::IsActive() const
{
    return fdqMap->Active();
}

QString TdmAddrNames::FindNewAddrName(const QString& OldName) const
{
    if (!fdqMap->Active() || !fdqMap->Locate(QStringLiteral("AName"), OldName)) return {};
    return fdqMap->FieldByName(QStringLiteral("Name"))->AsString();
}
