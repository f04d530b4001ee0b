/*
 * Plugs this relay into the family framework: the descriptor names the info class and main window
 * to create, the info object supplies register names, passwords and status text, and the map tunes
 * its database connection.
 */
#include "uKV61_E5P_DevInfo.h"

#include "Exception.h"
#include "KV61/KV61Forms/Units/uKV61_DevStatus.h"
#include "KV61/KV61Forms/Units/uKV61_Password.h"
#include "MBRegTypeCollections.h"
#include "MBRegTypeItems.h"
#include "TFDConnection.h"
#include "TMBReg.h"
#include "TMBTypeInfo.h"
#include "uDBAutoFill.h"
#include "uKVLib.h"
#include "ufrmKV61_E5P.h"

#include <QStringList>

TKV61_E5P_ModBusMap::TKV61_E5P_ModBusMap(QObject* AOwner) : TKV61_ModBusMap(AOwner)
{
    SetEncoding(2);
}

void TKV61_E5P_ModBusMap::AfterInit()
{
    // The model's page trees read many rows of the model database while a window is built.
    if (DBConnected()) DBCon->ExecSQL(QStringLiteral("PRAGMA cache_size = 50000"));
}

TKV61_E5P_Info::TKV61_E5P_Info(QObject* AOwner) : TKV61Common_Info(AOwner)
{
    DBAutoFill->RegNameList()->Add(QStringLiteral("INFO_Station"));
    DBAutoFill->RegNameList()->Add(QStringLiteral("INFO_Fider"));
}

void TKV61_E5P_Info::CreateKVPassword()
{
    // The base call and the extra password both add entries, so a repeated call would duplicate
    // them without this check.
    if (!Passwords().empty()) return;
    TKV61Common_Info::CreateKVPassword();
    AddPassword(QStringLiteral("SET_PSWD_C"))->PasswordKey = 2;
}

QString TKV61_E5P_Info::DevStatus(bool& Halth)
{
    return KV61::DecodeDevStatus(FindReg(QStringLiteral("Dev_Status")), GetTypeInfo(), Halth);
}

TKV61_E5P_DevInfo::TKV61_E5P_DevInfo(bool IsEmul) : TKV61Common_DevInfo(IsEmul)
{
    // These assignments follow the base constructor, so they replace whatever classes it chose.
    cKV61Common_Info = KV61Common_InfoClass<TKV61_E5P_Info>();
    cKV61_DevMain = KV61_DevMainClass<TfrmKV61_E5P>();
}
