#include "uDevInfoTools.h"

#include "Classes.h"
#include "Exception.h"
#include "Format.h"
#include "MessageBoxService.h"
#include "uKVDevInfo.h"
#include "uKVLib.h"

#include <QCoreApplication>
#include <QEvent>
#include <QFileInfo>
#include <QLibrary>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMetaType>
#include <QPointer>
#include <QWidget>
#include <algorithm>

TLibHandleList* LibHandleList = nullptr;
TKVDevInfoList* EmulTypeList = nullptr;
TKVDevInfoList* ScanTypeList = nullptr;

namespace {
bool gMainProgramReady = false;
QPointer<QObject> gAppObject;
// Placeholders made for packages that gave no descriptor; freed after the dictionaries at exit.
std::vector<std::unique_ptr<TKVDevInfo>> gEmptyDevInfos;
// Qt's type registry keeps the type information of the first library that puts a type in a QVariant.
// Had a package done it, unloading the package would leave the registry pointing into unmapped memory,
// and the next package naming the type would read it. The types packages keep in QVariants are named
// here first, by the program, which stays loaded.
void NameSharedVariantTypes()
{
    static const bool named = [] {
        QMetaType::fromType<QPointer<QObject>>().id();
        return true;
    }();
    (void)named;
}
} // namespace

// --- TLibHandleList ---

TLibHandleList::TLibHandleList() = default;

TLibHandleList::~TLibHandleList()
{
    for (auto it = fLoadOrder.rbegin(); it != fLoadOrder.rend(); ++it)
        FreeLibHandle(*it);
    fHandles.clear();
}

bool TLibHandleList::LoadLibHandle(int ID, const QString& LibPath)
{
    if (Contains(ID)) return true;
    NameSharedVariantTypes();
    std::unique_ptr<QLibrary> lib;
    if (!LibPath.isEmpty() && QFileInfo::exists(LibPath)) {
        lib = std::make_unique<QLibrary>(LibPath);
        lib->setLoadHints(QLibrary::ResolveAllSymbolsHint);
        try {
            if (!lib->load()) lib.reset();
        } catch (...) {
            // A package whose initialisation throws counts as not loadable.
            lib.reset();
        }
    }
    const bool loaded = lib != nullptr;
    fHandles[ID] = std::move(lib);
    if (loaded) fLoadOrder.push_back(ID);
    return loaded;
}

void TLibHandleList::FreeLibHandle(int ID)
{
    auto it = fHandles.find(ID);
    if (it == fHandles.end() || !it->second) return;
    it->second->unload();
    it->second.reset();
    fLoadOrder.erase(std::remove(fLoadOrder.begin(), fLoadOrder.end(), ID), fLoadOrder.end());
}

bool TLibHandleList::IsLoaded(int ID) const
{
    auto it = fHandles.find(ID);
    return it != fHandles.end() && it->second && it->second->isLoaded();
}

// --- TRefCountList ---

void TRefCountList::ChangeRefCount(int ID, int Delta)
{
    if (std::abs(Delta) > 1)
        throw Exception(Format("Error in ChangeRefCount: ID = %d; Delta = %d", {ID, Delta}));
    auto it = fCounts.find(ID);
    if (it == fCounts.end()) {
        if (Delta < 0)
            throw Exception(Format("Error in ChangeRefCount: ID = %d; New Delta = %d", {ID, Delta}));
        fCounts[ID] = Delta;
        return;
    }
    const int value = it->second + Delta;
    if (value < 0)
        throw Exception(
            Format("Error in ChangeRefCount: ID = %d; Delta = %d; Value = %d", {ID, Delta, value}));
    it->second = value;
}

bool TRefCountList::IsRefCountZero(int ID) const
{
    auto it = fCounts.find(ID);
    return it == fCounts.end() || it->second == 0;
}

int TRefCountList::RefCount(int ID) const
{
    auto it = fCounts.find(ID);
    return it == fCounts.end() ? 0 : it->second;
}

// --- TKVDevInfoDic ---

TKVDevInfoDic::TKVDevInfoDic(QObject* AppObj) : fAppObj(AppObj) {}

TKVDevInfoDic::~TKVDevInfoDic()
{
    for (auto& [child, rec] : fReverseList)
        QObject::disconnect(child, nullptr, this, nullptr);
}

bool TKVDevInfoDic::FindDevInfo(int ID, TKVDevInfo*& DevInfo) const
{
    auto it = fItems.find(ID);
    DevInfo = it == fItems.end() ? nullptr : it->second.Info;
    return it != fItems.end();
}

bool TKVDevInfoDic::FindDevInfo(const TKVDevInfo* DevInfo, int& ID) const
{
    auto it = fDevIDList.find(DevInfo);
    ID = it == fDevIDList.end() ? -1 : it->second;
    return it != fDevIDList.end();
}

TKVDevInfo* TKVDevInfoDic::GetDevInfo(int ID) const
{
    TKVDevInfo* info = nullptr;
    FindDevInfo(ID, info);
    return info;
}

TKVDevInfo* TKVDevInfoDic::GetDevInfo(const QObject* Obj) const
{
    TAddressIDRec rec;
    return FindAddressRec(Obj, rec) ? GetDevInfo(rec.ID) : nullptr;
}

bool TKVDevInfoDic::FindAddressRec(const QObject* Obj, TAddressIDRec& ARec) const
{
    auto it = fDevObjList.find(Obj);
    if (it == fDevObjList.end()) return false;
    ARec = it->second;
    return true;
}

const TKVDevInfoRec* TKVDevInfoDic::Record(int ID) const
{
    auto it = fItems.find(ID);
    return it == fItems.end() ? nullptr : &it->second;
}

std::vector<int> TKVDevInfoDic::IDs() const
{
    std::vector<int> ids;
    for (const auto& [id, rec] : fItems)
        ids.push_back(id);
    return ids;
}

TKVDevInfoItem* TKVDevInfoDic::FindItem(int ID, int Address)
{
    auto it = fItems.find(ID);
    if (it == fItems.end()) return nullptr;
    for (auto& item : it->second.Items)
        if (item.Address == Address) return &item;
    return nullptr;
}

TKVDevInfoItem& TKVDevInfoDic::FindOrAddItem(TKVDevInfoRec& Rec, int Address)
{
    for (auto& item : Rec.Items)
        if (item.Address == Address) return item;
    Rec.Items.push_back(TKVDevInfoItem{Address, nullptr, nullptr});
    return Rec.Items.back();
}

bool TKVDevInfoDic::DevInfoItemExists(int ID, int Address) const
{
    return const_cast<TKVDevInfoDic*>(this)->FindItem(ID, Address) != nullptr;
}

QWidget* TKVDevInfoDic::FindChildInItems(int ID, int Address) const
{
    const TKVDevInfoItem* item = const_cast<TKVDevInfoDic*>(this)->FindItem(ID, Address);
    return item ? item->Child.data() : nullptr;
}

void TKVDevInfoDic::RecordChild(QWidget* Child, int Address, int ID)
{
    if (!Child || fReverseList.count(Child)) return;
    fReverseList[Child] = TAddressIDRec{Address, ID};
    // A window closed and freed elsewhere leaves the dictionary by itself.
    connect(Child, &QObject::destroyed, this, &TKVDevInfoDic::OnChildDestroyed);
}

void TKVDevInfoDic::OnChildDestroyed(QObject* Child)
{
    auto it = fReverseList.find(Child);
    if (it == fReverseList.end()) return;
    const TAddressIDRec rec = it->second;
    fReverseList.erase(it);
    if (TKVDevInfoItem* item = FindItem(rec.ID, rec.Address)) item->Child = nullptr;
    if (!fRefCountList.IsRefCountZero(rec.ID)) fRefCountList.ChangeRefCount(rec.ID, -1);
}

void TKVDevInfoDic::AddDevInfo(int ID, TKVDevInfo* DevInfo, int Address, bool CreateChild,
                               TKVDevInfoItem* Item)
{
    if (Contains(ID)) return;
    TKVDevInfoRec rec;
    rec.Info = DevInfo;
    if (DevInfo && ID > 0 && !fDevIDList.count(DevInfo)) fDevIDList[DevInfo] = ID;
    fItems[ID] = rec;
    if (Address >= 0 && DevInfo) {
        QObject* obj = CreateDevObject(ID, Address);
        if (CreateChild && obj) CreateChildControl(ID, Address);
    }
    const TKVDevInfoRec& stored = fItems[ID];
    if (Item && !stored.Items.empty()) *Item = stored.Items.back();
}

QObject* TKVDevInfoDic::CreateDevObject(int ID, int Address)
{
    if (Address < 0) return nullptr;
    auto it = fItems.find(ID);
    if (it == fItems.end() || !it->second.Info) return nullptr;
    TKVDevInfoItem& item = FindOrAddItem(it->second, Address);
    if (item.DevObj || item.Child) {
        if (item.DevObj && !fDevObjList.count(item.DevObj))
            fDevObjList[item.DevObj] = TAddressIDRec{Address, ID};
        return item.DevObj;
    }
    item.Address = Address;
    QObject* obj = it->second.Info->CreateDevInfo(std::uint8_t(Address));
    if (!obj) return nullptr;
    if (!it->second.Info->AssignBaseOwner(obj)) {
        if (!dynamic_cast<TKVDevInfo_Empty*>(it->second.Info)) delete obj;
        throw Exception(QStringLiteral("TKVDevInfoDic: Failed to assign Base Owner"));
    }
    item.DevObj = obj;
    fDevObjList[obj] = TAddressIDRec{Address, ID};
    return obj;
}

QWidget* TKVDevInfoDic::CreateChildControl(int ID, int Address)
{
    if (Address < 0) return nullptr;
    auto it = fItems.find(ID);
    if (it == fItems.end() || !it->second.Info) return nullptr;
    if (TKVDevInfoItem* item = FindItem(ID, Address); item && item->Child) return item->Child;
    QObject* obj = CreateDevObject(ID, Address);
    TKVDevInfoItem* item = FindItem(ID, Address);
    if (!item) return nullptr;
    QWidget* child = it->second.Info->CreateDevForm(fAppObj, obj);
    if (!child) return nullptr;
    item->Child = child;
    RecordChild(child, Address, ID);
    fRefCountList.ChangeRefCount(ID, 1);
    return child;
}

QObject* TKVDevInfoDic::CreateDevObjectOrChild(int ID, int Address, bool CreateChild, TKVDevInfoItem* Item)
{
    QObject* obj = CreateDevObject(ID, Address);
    if (CreateChild) CreateChildControl(ID, Address);
    if (Item)
        if (TKVDevInfoItem* item = FindItem(ID, Address)) *Item = *item;
    return obj;
}

int TKVDevInfoDic::AddChildControl(int ID, int Address, QWidget* AChild)
{
    auto it = fItems.find(ID);
    if (it == fItems.end()) return -1;
    TKVDevInfoItem& item = FindOrAddItem(it->second, Address);
    if (item.Child) return -1;
    item.Child = AChild;
    RecordChild(AChild, Address, ID);
    if (AChild) fRefCountList.ChangeRefCount(ID, 1);
    return int(&item - it->second.Items.data());
}

int TKVDevInfoDic::AddChildControlWithInfo(int ID, int Address, TKVDevInfo* DevInfo, QWidget* Child)
{
    if (Contains(ID)) return -1;
    TKVDevInfoRec rec;
    rec.Info = DevInfo;
    rec.Items.push_back(TKVDevInfoItem{Address, nullptr, Child});
    fItems[ID] = rec;
    if (DevInfo && ID > 0 && !fDevIDList.count(DevInfo)) fDevIDList[DevInfo] = ID;
    RecordChild(Child, Address, ID);
    if (Child) fRefCountList.ChangeRefCount(ID, 1);
    return 0;
}

bool TKVDevInfoDic::RemoveChildControl(int ID, int Address, bool DoDelete)
{
    auto it = fItems.find(ID);
    if (it == fItems.end()) return false;
    auto& items = it->second.Items;
    auto item = std::find_if(items.begin(), items.end(),
                             [&](const TKVDevInfoItem& i) { return i.Address == Address; });
    if (item == items.end()) return false;
    const bool hadChild = !item->Child.isNull();
    if (hadChild) {
        QObject::disconnect(item->Child, nullptr, this, nullptr);
        fReverseList.erase(item->Child.data());
    }
    item->Child = nullptr;
    if (DoDelete) items.erase(item);
    if (hadChild && !fRefCountList.IsRefCountZero(ID)) fRefCountList.ChangeRefCount(ID, -1);
    return true;
}

bool TKVDevInfoDic::RemoveChildControl(QWidget* Child, bool DoDelete)
{
    auto it = fReverseList.find(Child);
    if (it == fReverseList.end()) return false;
    const TAddressIDRec rec = it->second;
    return RemoveChildControl(rec.ID, rec.Address, DoDelete);
}

bool TKVDevInfoDic::ClearChildControl(QWidget* Child, bool DoFree)
{
    auto it = fReverseList.find(Child);
    if (it == fReverseList.end()) return false;
    const bool removed = RemoveChildControl(Child, false);
    if (DoFree) FreeChildForm(Child);
    return removed;
}

bool TKVDevInfoDic::ClearChildControl(int ID, int Address)
{
    return RemoveChildControl(ID, Address, false);
}

void TKVDevInfoDic::RemoveDevInfo(int ID)
{
    auto it = fItems.find(ID);
    if (it == fItems.end()) return;
    for (const auto& item : it->second.Items) {
        if (item.Child) {
            QObject::disconnect(item.Child, nullptr, this, nullptr);
            fReverseList.erase(item.Child.data());
        }
        if (item.DevObj) fDevObjList.erase(item.DevObj.data());
    }
    if (it->second.Info) fDevIDList.erase(it->second.Info);
    fItems.erase(it);
}

void TKVDevInfoDic::RemoveDevInfo(const TKVDevInfo* DevInfo)
{
    int id = -1;
    if (FindDevInfo(DevInfo, id)) RemoveDevInfo(id);
}

void TKVDevInfoDic::Clear(bool ClearDevObj, bool ClearChild)
{
    for (auto& [id, rec] : fItems) {
        for (auto& item : rec.Items) {
            if (ClearChild && item.Child) {
                QWidget* child = item.Child;
                QObject::disconnect(child, nullptr, this, nullptr);
                FreeChildForm(child);
            }
            // A placeholder's object belongs to its descriptor.
            if (ClearDevObj && item.DevObj && !dynamic_cast<TKVDevInfo_Empty*>(rec.Info))
                delete item.DevObj.data();
        }
        rec.Items.clear();
    }
    for (auto& [child, rec] : fReverseList)
        QObject::disconnect(child, nullptr, this, nullptr);
    fItems.clear();
    fReverseList.clear();
    fDevObjList.clear();
    fDevIDList.clear();
    fRefCountList = TRefCountList();
}

// --- program lifetime ---

QObject* AppObject()
{
    return gAppObject;
}

bool MainProgramReady()
{
    return gMainProgramReady;
}

void InitMainProgram()
{
    if (gMainProgramReady) return;
    gMainProgramReady = true;
    CreateKVLib();
    // A component, so the device windows it owns are freed with it.
    gAppObject = new TComponent(nullptr);
    gAppObject->setObjectName(QStringLiteral("Application"));
    LibHandleList = new TLibHandleList();
    EmulTypeList = new TKVDevInfoList(gAppObject);
    ScanTypeList = new TKVDevInfoList(gAppObject);
}

void DoneMainProgram()
{
    if (!gMainProgramReady) return;
    gMainProgramReady = false;
    // Windows first: a window may still talk to its device object or run package code.
    delete gAppObject.data();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    if (ScanTypeList) ScanTypeList->Clear(true, false);
    delete ScanTypeList;
    ScanTypeList = nullptr;
    if (EmulTypeList) EmulTypeList->Clear(true, false);
    delete EmulTypeList;
    EmulTypeList = nullptr;
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    if (EmulInfoList())
        for (const auto& empty : gEmptyDevInfos)
            EmulInfoList()->Remove(empty.get());
    gEmptyDevInfos.clear();
    delete LibHandleList;
    LibHandleList = nullptr;
    DestroyKVLib();
}

TKVDevInfo* LoadPackageEmulInfo(int ID, const QString& LibPath)
{
    TDevInfoListProxy* registry = EmulInfoList();
    const int before = registry ? registry->Count() : 0;
    SetDeviceID(ID);
    const bool loaded = LibHandleList && LibHandleList->LoadLibHandle(ID, LibPath);
    if (loaded && registry && registry->Count() > before) return registry->Last();
    gEmptyDevInfos.push_back(std::make_unique<TKVDevInfo_Empty>());
    TKVDevInfo* empty = gEmptyDevInfos.back().get();
    if (registry) registry->Add(empty);
    return empty;
}

TKVDevInfo* AddEmulType(int ID, const QString& LibPath)
{
    if (!EmulTypeList || EmulTypeList->Contains(ID)) return nullptr;
    TKVDevInfo* info = LoadPackageEmulInfo(ID, LibPath);
    EmulTypeList->AddDevInfo(ID, info, 0, false);
    return info;
}

// --- message boxes ---

QString ReplaceMsgArgs(const QString& Text, const QStringList& Args)
{
    // One pass, so an argument that itself holds "%2" is not replaced again.
    QString result;
    result.reserve(Text.size());
    for (int i = 0; i < Text.size(); ++i) {
        if (Text[i] == QLatin1Char('%') && i + 1 < Text.size() && Text[i + 1].isDigit()) {
            int end = i + 1;
            while (end < Text.size() && Text[end].isDigit())
                ++end;
            const int n = Text.mid(i + 1, end - i - 1).toInt();
            if (n >= 1 && n <= Args.size()) {
                result += Args[n - 1];
                i = end - 1;
                continue;
            }
        }
        result += Text[i];
    }
    return result;
}

namespace {
void ShowLangBox(const QString& Key, const QStringList& Args, int Icon)
{
    const QString text = KVLib ? KVLib->LangStrFunc(Key) : QString();
    const int bar = text.indexOf(QLatin1Char('|'));
    QString caption = bar >= 0 ? text.left(bar) : QString();
    QString msg = bar >= 0 ? text.mid(bar + 1) : QString();
    if (caption.isEmpty()) caption = QStringLiteral("Error Message");
    if (msg.isEmpty()) msg = QStringLiteral("Uknown Error");
    MessageBox(ReplaceMsgArgs(msg, Args), caption, MB_OK | Icon);
}
} // namespace

void ShowLangErrorBox(const QString& Key, const QStringList& Args)
{
    ShowLangBox(Key, Args, MB_ICONERROR);
}

void ShowLangInfoBox(const QString& Key, const QStringList& Args)
{
    ShowLangBox(Key, Args, MB_ICONINFORMATION);
}

void ShowLangNotReady(const QString& DevName, const QString& LangName)
{
    ShowLangErrorBox(QStringLiteral("MainProg\\LangNotReady"), {DevName, LangName});
}

void ShowDatabaseNotFound(const QString& Path)
{
    ShowLangErrorBox(QStringLiteral("MainProg\\DatabaseNotFound"), {Path});
}

void ShowLibModuleNotFound(const QString& Path)
{
    ShowLangErrorBox(QStringLiteral("MainProg\\LibModuleNotFound"), {Path});
}

void ShowReplaceDevModule(const QStringList& Args)
{
    ShowLangInfoBox(QStringLiteral("MainProg\\ReplaceDevModule"), Args);
}

QString EmulDevCaption(const QString& DevName, int Address)
{
    const QString text = KVLib ? KVLib->LangStrFunc(QStringLiteral("MainProg\\EmulCaption")) : QString();
    const int bar = text.indexOf(QLatin1Char('|'));
    QString emul = bar >= 0 ? text.left(bar) : QString();
    QString addr = bar >= 0 ? text.mid(bar + 1) : QString();
    if (emul.isEmpty()) emul = QStringLiteral("Emulation");
    if (addr.isEmpty()) addr = QStringLiteral("Address");
    if (Address == 0) return DevName + QLatin1Char(' ') + emul;
    // A text from the database that does not fit one number stays as it is.
    QString formatted;
    try {
        formatted = Format(addr, {Address});
    } catch (const Exception&) {
        formatted = addr;
    }
    return DevName + QLatin1Char(' ') + formatted;
}

void ShowChildForm(QWidget* Form)
{
    if (!Form) return;
    auto* sub = qobject_cast<QMdiSubWindow*>(Form->parentWidget());
    QWidget* window = sub ? static_cast<QWidget*>(sub) : Form;
    if (window->isMinimized())
        window->showNormal();
    else if (!window->isVisible())
        window->show();
    if (sub && sub->mdiArea()) sub->mdiArea()->setActiveSubWindow(sub);
    window->raise();
    window->activateWindow();
}

void FreeChildForm(QWidget* Form)
{
    if (!Form) return;
    QWidget* frame = qobject_cast<QMdiSubWindow*>(Form->parentWidget());
    delete (frame ? frame : Form);
}

void CloseAndFreeChildForm(QWidget* Form)
{
    if (!Form) return;
    if (auto* info = qobject_cast<IDevFormInfo*>(Form)) info->DoOnClose();
    FreeChildForm(Form);
}

bool IsSecretKeyState()
{
    return TKVLibRoutines::TestKeyboardState(true, true, false);
}
