#include "KV61RT/Dev.h"

#include "Exception.h"
#include "KV61RT/Dev/Info.h"
#include "KV61RT/Dev/Info/Basic.h"
#include "KV61RT/Dev/Map.h"
#include "ModbusClient.h"
#include "TMBRTUConnection.h"
#include "uKVLib.h"

#include <QMetaObject>
#include <exception>

namespace KV61RT {

TKV61RT_Dev::TKV61RT_Dev(QObject* AOwner, TKV61RT_InfoBase* ABaseOwner)
    : TComponent(AOwner), fBaseOwner(ABaseOwner)
{}

TKV61RT_Dev::~TKV61RT_Dev()
{
    delete fInfo;
    fInfo = nullptr;
}

void TKV61RT_Dev::CreateMap(const QMetaObject* MapClass, int ADevID)
{
    fDevID = ADevID;
    QObject* obj = MapClass ? MapClass->newInstance(Q_ARG(QObject*, this)) : nullptr;
    auto* map = qobject_cast<TKV61RT_Dev_Map*>(obj);
    if (!map) {
        delete obj;
        throw Exception(QStringLiteral("Error in TKV61RT_Dev.CreateMap: no map class"));
    }
    map->TMap::Create();
    map->Create(ADevID);
    fMap = map;
}

void TKV61RT_Dev::CreateInfo(quint8 iAdres)
{
    try {
        fInfo = new TKV61RT_Dev_Info(nullptr, fBaseOwner);
    } catch (const std::exception&) {
        throw Exception(
            QStringLiteral("Error in TKV61RT_InfoCreate.CreateInfo: TKV61RT_Dev_Info.Create failed"));
    }
    try {
        if (fMap && fMap->ModBus() && fMap->ModBus()->MBClient()) {
            if (KVLib && KVLib->RTUConnection())
                fMap->ModBus()->MBClient()->SetConnection(KVLib->RTUConnection());
            fMap->ModBus()->MBClient()->SetServerAddress(iAdres);
        }
        fInfo->Basic()->Init(fMap);
    } catch (const std::exception&) {
        throw Exception(QStringLiteral("Error in TKV61RT_InfoCreate.CreateInfo: fInfo.Basic.Init failed"));
    }
}

void TKV61RT_Dev::Init()
{
    if (!DBConnected()) return;
    try {
        fMap->Init();
    } catch (const std::exception&) {
        throw Exception(QStringLiteral("Error in TKV61RT_Dev.Init: fMap.Init failed"));
    }
}

bool TKV61RT_Dev::DBConnected() const
{
    return fMap && fMap->DBConnected();
}

} // namespace KV61RT
