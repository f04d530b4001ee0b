#include "uKVMainLib.h"

#include "QueryList.h"
#include "uDevInfoTools.h"
#include "uKVDevInfo.h"
#include "uKVLib.h"

#include <QFileInfo>

TKVMainLib* MainLib = nullptr;

TKVMainLib::TKVMainLib(QObject* AOwner) : QObject(AOwner), fLangReadyList(std::make_unique<TQueryGroupList>())
{
    setObjectName(QStringLiteral("KVMainLib"));
    if (KVLib)
        fLangReadyList->ImportFromStrWithTabs(
            KVLib->GetStorageStrValue(QStringLiteral("MainProg\\LangReadyList")), false);
    fLoadedCount = LoadLibraries();
}

TKVMainLib::~TKVMainLib()
{
    if (MainLib == this) MainLib = nullptr;
}

int TKVMainLib::LoadLibraries()
{
    if (!KVLib || !EmulTypeList) return 0;
    TNameIDList paths;
    KVLib->LoadLibNames(&paths);
    for (const TNameID& lib : paths) {
        if (!QFileInfo::exists(lib.Name) || QFileInfo(lib.Name).isDir()) {
            ShowLibModuleNotFound(lib.Name);
            continue;
        }
        AddEmulType(lib.ID, lib.Name);
    }
    return EmulInfoList() ? EmulInfoList()->Count() : 0;
}

void TKVMainLib::LoadDevListForScan()
{
    fDevListForScan.clear();
    if (!KVLib || !ScanTypeList) return;
    TNameIDList names;
    KVLib->LoadDevNames(&names, nullptr);
    for (const TNameID& dev : names) {
        TKVDevInfo* info = nullptr;
        if (!ScanTypeList->FindDevInfo(dev.ID, info)) {
            info = DevInfoByName(dev.Name);
            if (info) ScanTypeList->AddDevInfo(dev.ID, info, -1, false);
        }
        if (info) fDevListForScan.push_back(info);
    }
}

void TKVMainLib::SaveDevListForScan()
{
    if (!KVLib) return;
    QStringList names;
    for (TKVDevInfo* info : fDevListForScan)
        names << info->DeviceName();
    KVLib->SaveDevListForScan(names);
}

bool TKVMainLib::CheckDevInListForScan(const QString& DevName) const
{
    for (TKVDevInfo* info : fDevListForScan)
        if (info->DeviceName() == DevName) return true;
    return false;
}

TKVDevInfo* TKVMainLib::DevInfoByName(const QString& DevName)
{
    TKVDevInfo* info = nullptr;
    TryGetKVDevInfoByName(DevName, DevInfoList(), info);
    return info;
}

bool TKVMainLib::LangIsReady(int ID, const QString& DevName)
{
    const QString vendor = KVLib ? QString::number(KVLib->VendorID()) : QString();
    const QString lang = KVLib ? KVLib->LangIdent() : QString();
    int result = fLangReadyList->FindValueIndex(vendor, lang, QString::number(ID), QStringLiteral("-+"));
    if (result == 0)
        result = fLangReadyList->FindValueIndex(vendor, lang, QStringLiteral("0"), QStringLiteral("-+"));
    if (result <= 0 && !DevName.isEmpty()) ShowLangNotReady(DevName, KVLib ? KVLib->LangName() : QString());
    return result > 0;
}
