#include "uKV61_E5P_DevInfo.h"

#include "Exception.h"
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
    if (!Passwords().empty()) return;
    TKV61Common_Info::CreateKVPassword();
    AddPassword(QStringLiteral("SET_PSWD_C"))->PasswordKey = 2;
}

QString TKV61_E5P_Info::DevStatus(bool& Halth)
{
    QString result = StatusList[slUnKnown];
    const TMBReg* reg = FindReg(QStringLiteral("Dev_Status"));
    if (!reg) throw Exception(QStringLiteral("Dev_Status reg not found"));
    if (reg->RegType() != rtBin) throw Exception(QStringLiteral("Dev_Status reg type must be rtBin"));
    TMBTypeInfo* types = GetTypeInfo();
    const TMBRegTypeBin* bits = types ? types->TypeBins()->GetItemByName(reg->RegTypeName()) : nullptr;
    if (!bits) throw Exception(QStringLiteral("Dev_Status reg type not found in Type collection"));
    try {
        const TBytes& data = reg->DataAr();
        const unsigned word = data.size() >= 2 ? (unsigned(std::uint8_t(data[0])) << 8) | std::uint8_t(data[1])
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
        result = Halth ? StatusList[slNormal] : names.join(QStringLiteral(" ,"));
    } catch (...) {
        throw Exception(QStringLiteral("Error Dev_Status reg parse"));
    }
    return result;
}

TKV61_E5P_DevInfo::TKV61_E5P_DevInfo(bool IsEmul) : TKV61Common_DevInfo(IsEmul)
{
    cKV61Common_Info = KV61Common_InfoClass<TKV61_E5P_Info>();
    cKV61_DevMain = KV61_DevMainClass<TfrmKV61_E5P>();
}
