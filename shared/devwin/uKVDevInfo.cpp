#include "uKVDevInfo.h"

#include "SysUtils.h"
#include "TEncoding.h"
#include "uKVLib.h"
#include "uKVPaths.h"

#include <algorithm>

namespace {

// The registries and the current device live here only, so every package sees the same ones.
struct TDevInfoModule
{
    std::unique_ptr<TDevInfoListProxy> DevInfoList;
    std::unique_ptr<TDevInfoListProxy> EmulInfoList;
    int DeviceID = 0;
    QString DeviceName;
    QString IdentName;
};

TDevInfoModule& Module()
{
    static TDevInfoModule module;
    return module;
}

} // namespace

// --- TKVDevInfo ---

bool TKVDevInfo::CheckHeadReg(const QByteArray& RegValue) const
{
    // A one-byte reply is what a device that does not know the register answers with.
    if (RegValue.size() < 2) return false;
    // A descriptor whose library row is missing has no ident; it must not claim every device that
    // answers blanks.
    const QString ident = DevIdentName();
    if (ident.isEmpty()) return false;
    return Trim(TEncoding::ANSI()->GetString(RegValue)) == ident;
}

bool TKVDevInfo::AssignBaseOwner(QObject* DevObj)
{
    auto* owner = qobject_cast<IBaseOwner*>(DevObj);
    if (!owner) return false;
    owner->SetBaseOwner(this);
    return true;
}

QWidget* TKVDevInfo::CreateCustomForm(QObject*, QObject*, std::int32_t)
{
    return nullptr;
}

bool TKVDevInfo::DBConnected()
{
    return true;
}

// --- TKVDevInfo_Base ---

void TKVDevInfo_Base::DetectDeviceAndIdentNames()
{
    fDevice_ID = GetDeviceID();
    fDevice_Name.clear();
    fIdent_Name.clear();
    if (!KVLib) return;
    QString name, ident;
    if (KVLib->GetDeviceAndIdentName(fDevice_ID, name, ident)) {
        fDevice_Name = name;
        fIdent_Name = ident;
    }
}

// --- TKVDevInfo_Empty ---

TKVDevInfo_Empty::TKVDevInfo_Empty() = default;

TKVDevInfo_Empty::~TKVDevInfo_Empty()
{
    delete fInfo.data();
}

QString TKVDevInfo_Empty::DeviceName() const
{
    return QStringLiteral("<Empty>");
}

QString TKVDevInfo_Empty::DevIdentName() const
{
    return QStringLiteral("<Empty>");
}

QObject* TKVDevInfo_Empty::CreateDevInfo(std::uint8_t Adres)
{
    if (!fInfo) fInfo = new TKV_Info_Empty();
    fInfo->SetAdres(Adres);
    return fInfo;
}

// --- TDevInfoListProxy ---

TDevInfoListProxy::TDevInfoListProxy(bool Active, bool UseDefProc) : fActive(Active), fUseDefault(UseDefProc)
{}

void TDevInfoListProxy::Add(TKVDevInfo* Info)
{
    if (!Info) return;
    if (fUseDefault) {
        if (auto* base = dynamic_cast<TKVDevInfo_Base*>(Info)) base->DetectDeviceAndIdentNames();
        fItems.push_back(Info);
    }
    if (fActive && fOperProc) fOperProc(Info, TOperation::opInsert);
}

void TDevInfoListProxy::Remove(TKVDevInfo* Info)
{
    if (!Info) return;
    if (fActive && fOperProc) fOperProc(Info, TOperation::opRemove);
    if (fUseDefault) {
        auto it = std::find(fItems.begin(), fItems.end(), Info);
        if (it != fItems.end()) fItems.erase(it);
    }
}

TKVDevInfo* TDevInfoListProxy::GetDevInfo(const QString& DevName) const
{
    for (auto it = fItems.rbegin(); it != fItems.rend(); ++it)
        if ((*it)->DeviceName() == DevName) return *it;
    return nullptr;
}

TKVDevInfo* TDevInfoListProxy::Items(int Index) const
{
    return Index >= 0 && Index < Count() ? fItems[std::size_t(Index)] : nullptr;
}

int TDevInfoListProxy::IndexOf(const TKVDevInfo* Info) const
{
    auto it = std::find(fItems.begin(), fItems.end(), Info);
    return it == fItems.end() ? -1 : int(it - fItems.begin());
}

// --- module routines ---

TDevInfoListProxy* DevInfoList()
{
    return Module().DevInfoList.get();
}

TDevInfoListProxy* EmulInfoList()
{
    return Module().EmulInfoList.get();
}

void AllocDevInfoListSpace()
{
    auto& m = Module();
    if (!m.DevInfoList) m.DevInfoList = std::make_unique<TDevInfoListProxy>(false, true);
    if (!m.EmulInfoList) m.EmulInfoList = std::make_unique<TDevInfoListProxy>(false, true);
}

void FreeDevInfoListSpace()
{
    auto& m = Module();
    m.DevInfoList.reset();
    m.EmulInfoList.reset();
}

void AssignOperationProc(TOperationProc OperProc)
{
    if (auto* list = DevInfoList()) list->SetOperProc(std::move(OperProc));
}

bool TryGetKVDevInfoByName(const QString& DevName, const TDevInfoListProxy* List, TKVDevInfo*& KVDevInfo)
{
    KVDevInfo = nullptr;
    if (DevName.isEmpty() || !List) return false;
    for (TKVDevInfo* info : List->List())
        if (info->DeviceName() == DevName) {
            KVDevInfo = info;
            return true;
        }
    return false;
}

void SetDeviceID(int Dev_ID)
{
    Module().DeviceID = Dev_ID;
}

int GetDeviceID()
{
    return Module().DeviceID;
}

QString GetDeviceDBName(int DevID)
{
    if (!KVLib) return {};
    return KVLib->GetDBPath(DevID == 0 ? GetDeviceID() : DevID);
}

bool GetCurrentDeviceAndIdentNames(QString& Device_Name, QString& Ident_Name, QString* Alias_Name)
{
    Device_Name.clear();
    Ident_Name.clear();
    if (Alias_Name) Alias_Name->clear();
    return KVLib && KVLib->GetDeviceAndIdentName(GetDeviceID(), Device_Name, Ident_Name, Alias_Name);
}

void SetDeviceAndIdentNames(const QString& Device_Name, const QString& Ident_Name)
{
    Module().DeviceName = Device_Name;
    Module().IdentName = Ident_Name;
}

void GetDeviceAndIdentNames(QString& Device_Name, QString& Ident_Name)
{
    Device_Name = Module().DeviceName;
    Ident_Name = Module().IdentName;
}

QString DevMapPath()
{
    return TKVPaths::ProgramDir() + QStringLiteral("DevMap/");
}

// --- TDevInfoRegistration ---

TDevInfoRegistration::TDevInfoRegistration(std::unique_ptr<TKVDevInfo> Real, std::unique_ptr<TKVDevInfo> Emul)
    : fReal(std::move(Real)), fEmul(std::move(Emul))
{
    if (auto* list = DevInfoList()) list->Add(fReal.get());
    if (auto* list = EmulInfoList()) list->Add(fEmul.get());
}

TDevInfoRegistration::TDevInfoRegistration(std::unique_ptr<TKVDevInfo> Real,
                                           std::vector<std::unique_ptr<TKVDevInfo>> MoreReal,
                                           std::unique_ptr<TKVDevInfo> Emul)
    : fReal(std::move(Real)), fMoreReal(std::move(MoreReal)), fEmul(std::move(Emul))
{
    if (auto* list = DevInfoList()) {
        list->Add(fReal.get());
        for (const auto& more : fMoreReal)
            list->Add(more.get());
    }
    if (auto* list = EmulInfoList()) list->Add(fEmul.get());
}

TDevInfoRegistration::~TDevInfoRegistration()
{
    if (auto* list = DevInfoList()) {
        list->Remove(fReal.get());
        for (const auto& more : fMoreReal)
            list->Remove(more.get());
    }
    if (auto* list = EmulInfoList()) list->Remove(fEmul.get());
}

TKVDevInfo* TDevInfoRegistration::MoreReal(int Index) const
{
    if (Index < 0 || Index >= static_cast<int>(fMoreReal.size())) return nullptr;
    return fMoreReal[static_cast<std::size_t>(Index)].get();
}
