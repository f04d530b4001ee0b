#include "uRegCtlManager.h"

#include "Controls.h"
#include "Exception.h"
#include "TParseUtils.h"
#include "TypInfo.h"
#include "uRegCommon.h"

#include <QStringList>

namespace uRegCtlManager_impl {

// Restores a boolean flag when the scope ends, also when a control raises.
class TFlagRestorer
{
public:
    TFlagRestorer(bool& Flag, bool Value) : fFlag(Flag), fOld(Flag) { fFlag = Value; }
    ~TFlagRestorer() { fFlag = fOld; }
    TFlagRestorer(const TFlagRestorer&) = delete;
    TFlagRestorer& operator=(const TFlagRestorer&) = delete;

private:
    bool& fFlag;
    bool fOld;
};

} // namespace uRegCtlManager_impl

// --- TOrderedCtlList ---

int TOrderedCtlList::Add(QObject* Obj)
{
    auto it = fIndex.constFind(Obj);
    if (it != fIndex.constEnd()) return it.value();
    const int index = int(fItems.size());
    fItems.emplace_back(Obj);
    fIndex.insert(Obj, index);
    return index;
}

bool TOrderedCtlList::Remove(QObject* Obj)
{
    auto it = fIndex.find(Obj);
    if (it == fIndex.end()) return false;
    const int index = it.value();
    fIndex.erase(it);
    fItems.erase(fItems.begin() + index);
    for (int i = index; i < int(fItems.size()); ++i)
        fIndex[fItems[std::size_t(i)].data()] = i;
    return true;
}

void TOrderedCtlList::Clear()
{
    fItems.clear();
    fIndex.clear();
}

// --- TRegCtlManager ---

TRegCtlManager::TRegCtlManager(QObject* AOwner) : TComponent(AOwner) {}

TRegCtlManager::~TRegCtlManager()
{
    // Pending edits reach the buffers when the page goes; the final Option 1 only reaches a listener
    // that is still alive (the guard is checked in FireRestore).
    if (!fIgnoreChangedData) {
        try {
            SaveChangedData();
        } catch (...) {
            // A destructor must not throw; the control that failed keeps its old buffer value.
        }
    }
}

QString TRegCtlManager::GetTemplateRoot(const QObject* Control)
{
    if (!Control) return {};
    const QString tpl = Control->property("Template").toString();
    return tpl.section(u'\\', 0, 0).trimmed();
}

void TRegCtlManager::AddSourceWithName(const QString& AName, std::uint8_t* ASource, int ASize, bool IsMain,
                                       bool IsStatus)
{
    if (SrcDic.contains(AName)) return;
    SrcDic.insert(AName, TSourceRec{ASource, ASize});
    if (IsMain) fMainSourceName = AName;
    if (IsStatus) fStatusSrcName = AName;
}

bool TRegCtlManager::RepointSource(const QString& AName, std::uint8_t* ASource, int ASize)
{
    auto it = SrcDic.find(AName);
    if (it == SrcDic.end()) return false;
    *it = TSourceRec{ASource, ASize};
    return true;
}

void TRegCtlManager::SetDataSizeRec(const TDataSizeRec& Value)
{
    if (!SrcDic.contains(Value.FName)) {
        fMainSourceName = Value.FName;
        SrcDic.insert(Value.FName, TSourceRec{Value.FData, Value.FSize});
        fRootListEvent = Value.FListEvent;
    }
    fDirectSave = Value.DirectSave;
}

bool TRegCtlManager::TryGetDataSizeRec(const QString& AName, TDataSizeRec& DataSizeRec)
{
    auto it = SrcDic.constFind(AName);
    if (it == SrcDic.constEnd()) return false;
    DataSizeRec.FName = AName;
    DataSizeRec.FData = it->Source;
    DataSizeRec.FSize = it->Size;
    DataSizeRec.FListEvent = TNotifyEvent(this, &TRegCtlManager::AcceptRootList);
    DataSizeRec.DirectSave = fDirectSave;
    return true;
}

TDataSizeRec TRegCtlManager::GetDataSizeRec(bool IsMain)
{
    TDataSizeRec rec;
    if (!TryGetDataSizeRec(IsMain ? fMainSourceName : fStatusSrcName, rec)) return TDataSizeRec();
    return rec;
}

bool TRegCtlManager::GetSourceAndSize(QObject* Control)
{
    const QString root = GetTemplateRoot(Control);
    if (root.isEmpty()) return false;
    auto it = SrcDic.constFind(root);
    if (it == SrcDic.constEnd())
        throw Exception(QStringLiteral("GetSourceAndSize: Template '%1' is not found for %2")
                            .arg(root, Control->objectName()));
    Src = it->Source;
    fSrcName = root;
    return true;
}

TDataSizeRec TRegCtlManager::CurrentSource() const
{
    TDataSizeRec rec;
    rec.FName = fSrcName;
    auto it = SrcDic.constFind(fSrcName);
    if (it != SrcDic.constEnd()) {
        rec.FData = it->Source;
        rec.FSize = it->Size;
    }
    rec.FListEvent = TNotifyEvent(const_cast<TRegCtlManager*>(this), &TRegCtlManager::AcceptRootList);
    rec.DirectSave = fDirectSave;
    return rec;
}

TNotifyEvent TRegCtlManager::ChangeEvent()
{
    return TNotifyEvent(this, &TRegCtlManager::OnControlChangeEvent);
}

int TRegCtlManager::UpdateControl(QObject* Control, int Option, int)
{
    switch (Option) {
    case 200:
        return RegisterControl(Control);
    case 201:
        return LoadControl(Control);
    case 202:
        return fUpdList.Add(Control);
    default:
        return 0;
    }
}

int TRegCtlManager::RegisterControl(QObject* Control)
{
    if (!Control) return -1;
    if (qobject_cast<IRegDataOperation*>(Control)) fOperList.Add(Control);
    if (auto* emb = qobject_cast<IEmbeddedShowAware*>(Control); emb && !fEmbList.Contains(Control)) {
        emb->SetChangeEvent(ForwardingRestoreEvent());
        fEmbList.Add(Control);
        if (qobject_cast<ITemplateAware*>(Control)) {
            if (auto* ctl = qobject_cast<TControl*>(Control)) {
                const QString key = GetControlTemplateWithIndex(ctl, false);
                if (!key.isEmpty() && !TplDic.contains(key)) TplDic.insert(key, ctl);
            }
        }
    }
    if (auto* tk = qobject_cast<IApplyToken*>(Control); tk && tk->ApplyTokenEnabled() && !fTknList.Contains(Control)) {
        fTknList.Add(Control);
        ++fLoadCount;
        if (IsPublishedProp(Control, QStringLiteral("DataOffset")))
            CtlOfsDic.insert(Control, Control->property("DataOffset").toInt());
    }
    if (auto* ma = qobject_cast<IManagerAware*>(Control)) ma->SetManager(this);
    auto* loadable = qobject_cast<ISmartLoadable*>(Control);
    if (!loadable) return -1;
    if (fRegList.Contains(Control)) return fRegList.IndexOf(Control);
    if (!GetSourceAndSize(Control)) return -1;
    const int index = fRegList.Add(Control);
    if (fOnRegisterEvent.Assigned()) fOnRegisterEvent(Control);
    if (auto* uc = qobject_cast<IUpdateColorAware*>(Control)) uc->UpdateForColorUse();
    loadable->LoadWithParams(CurrentSource(), fDirectSave, ChangeEvent());
    if (auto* cr = qobject_cast<ICheckRange*>(Control)) cr->SetOutOfRangeEvent(fOutOfRangeEvent);
    ++fLoadCount;
    return index;
}

int TRegCtlManager::LoadControl(QObject* Control)
{
    auto* loadable = qobject_cast<ISmartLoadable*>(Control);
    if (!loadable || !GetSourceAndSize(Control)) return -1;
    auto it = CtlOfsDic.constFind(Control);
    if (it != CtlOfsDic.constEnd()) Control->setProperty("DataOffset", it.value());
    loadable->LoadWithParams(CurrentSource(), fDirectSave, ChangeEvent());
    return fRegList.IndexOf(Control);
}

void TRegCtlManager::LoadAllControlsEx(const TTemplateRec* TemplateRec, const TRegProgressProc& Proc,
                                       bool ClearUpdList)
{
    {
        uRegCtlManager_impl::TFlagRestorer off(fEnableChanges, false);
        if (Proc) Proc(-fRegList.Count());
        int i = 0;
        for (const QPointer<QObject>& c : fRegList.Snapshot()) {
            ++i;
            auto* loadable = qobject_cast<ISmartLoadable*>(c.data());
            if (!loadable) continue;
            if (TemplateRec) {
                loadable->SetTemplateRec(*TemplateRec);
                loadable->ClearReadyState();
            }
            GetSourceAndSize(c.data());
            loadable->LoadBySource(CurrentSource(), fDirectSave);
            if (Proc) Proc(i);
        }
        UpdateEmbedControls();
    }
    fEnableChanges = true;
    if (ClearUpdList) ClearUpdateList();
}

void TRegCtlManager::LoadAllControls(const TTemplateRec* TemplateRec, const TRegProgressProc& Proc)
{
    LoadAllControlsEx(TemplateRec, Proc, true);
}

int TRegCtlManager::LoadSelectedControls(const QList<QObject*>& AControls)
{
    int result = -1;
    for (QObject* c : AControls)
        if (UpdateControl(c, 201, 0) >= 0) ++result;
    return result;
}

void TRegCtlManager::SaveAllControls(const TRegProgressProc& Proc)
{
    if (Proc) Proc(-fRegList.Count());
    int i = 0;
    for (const QPointer<QObject>& c : fRegList.Snapshot()) {
        ++i;
        if (auto* loadable = qobject_cast<ISmartLoadable*>(c.data())) loadable->Save();
        if (Proc) Proc(i);
    }
    ClearUpdateList();
}

void TRegCtlManager::FireRestore(QObject* Sender, int Option)
{
    if (!fRestoreEvent) return;
    if (fRestoreGuarded && !fRestoreGuard) return;
    // A copy: the listener may replace the event or destroy this page's window.
    const TRestoreFormEvent event = fRestoreEvent;
    event(Sender, Option);
}

void TRegCtlManager::EmbeddedRestoreProc(QObject* Sender, int Option)
{
    for (const QPointer<QObject>& c : fEmbList.Snapshot())
        if (auto* rp = qobject_cast<IRestoreProc*>(c.data())) rp->RestoreProc(Sender, Option);
}

void TRegCtlManager::SaveChangedData()
{
    for (const QPointer<QObject>& c : fUpdList.Snapshot()) {
        if (!c) continue;
        if (!(fDirectSave && !qobject_cast<ISaveAlways*>(c.data())))
            if (auto* loadable = qobject_cast<ISmartLoadable*>(c.data())) loadable->Save();
        const QString root = GetTemplateRoot(c.data());
        if (!root.isEmpty() && !RootWasChanged(root)) fRootList.append(root);
    }
    FireRestore(this, 1);
    EmbeddedRestoreProc(this, 2);
    ClearUpdateList();
}

void TRegCtlManager::CancelChangedData()
{
    if (!fDirectSave)
        for (const QPointer<QObject>& c : fUpdList.Snapshot())
            if (auto* cc = qobject_cast<ICancelable*>(c.data())) cc->Cancel();
    FireRestore(this, -1);
    ClearUpdateList();
}

void TRegCtlManager::RestoreChangedData(QObject* Sender, int Option)
{
    const bool saving = Option == 1 || Option == 2;
    if (saving)
        for (const QPointer<QObject>& c : fUpdList.Snapshot())
            if (auto* loadable = qobject_cast<ISmartLoadable*>(c.data())) loadable->Save();
    const std::vector<QPointer<QObject>> restored = fRstList.Snapshot();
    for (const QPointer<QObject>& c : restored) {
        if (!c) continue;
        if (Option == -1) {
            if (auto* cc = qobject_cast<ICancelable*>(c.data())) {
                fUpdList.Remove(c.data());
                cc->Cancel();
            }
        } else if (saving && !fUpdList.Contains(c.data())) {
            if (auto* loadable = qobject_cast<ISmartLoadable*>(c.data())) loadable->Save();
        }
    }
    if (Option == -1)
        for (const QPointer<QObject>& c : restored)
            if (auto* ds = qobject_cast<IRegDataServer*>(c.data())) ds->UpdateDataClients();
    FireRestore(this, Option);
    fRstList.Clear();
    if (Option == 2) ClearUpdateList();
    EmbeddedRestoreProc(Sender, Option);
}

void TRegCtlManager::ChangeAllControls()
{
    ClearUpdateList();
    for (const QPointer<QObject>& c : fRegList.Snapshot())
        if (c) fUpdList.Add(c.data());
}

int TRegCtlManager::NotSavedCount() const
{
    if (fIgnoreChangedData) return 0;
    int n = fUpdList.Count() + fExtraChangeCount;
    for (const QPointer<QObject>& c : fEmbList.Snapshot())
        if (auto* cc = qobject_cast<IChangeCount*>(c.data())) n += cc->GetChangeCount();
    return n;
}

int TRegCtlManager::RestoreCount() const
{
    int n = fRstList.Count();
    for (const QPointer<QObject>& c : fEmbList.Snapshot())
        if (auto* rc = qobject_cast<IRestoreCount*>(c.data())) n += rc->GetRestoreCount();
    return n;
}

void TRegCtlManager::ClearUpdateList()
{
    fUpdList.Clear();
    fExtraChangeCount = 0;
}

bool TRegCtlManager::RootWasChanged(const QString& RootName) const
{
    return fRootList.contains(RootName, Qt::CaseInsensitive);
}

void TRegCtlManager::AcceptRootList(QObject* Sender)
{
    // The sender carries its roots as the string list property "Roots" (string lists are no objects
    // that an event could pass).
    if (!Sender) return;
    AddRoots(Sender->property("Roots").toStringList());
}

void TRegCtlManager::AddRoots(const QStringList& Roots)
{
    for (const QString& root : Roots)
        if (!root.isEmpty() && !RootWasChanged(root)) fRootList.append(root);
}

void TRegCtlManager::SetRestoreEvent(const TRestoreFormEvent& Event, QObject* Guard)
{
    fRestoreEvent = Event;
    fRestoreGuard = Guard;
    fRestoreGuarded = Guard != nullptr;
}

bool TRegCtlManager::HasRestoreEvent() const
{
    if (fRestoreActive) return fRestoreActive();
    return fRestoreEvent && (!fRestoreGuarded || fRestoreGuard);
}

TObjIntEvent TRegCtlManager::ForwardingRestoreEvent()
{
    QPointer<TRegCtlManager> self(this);
    return [self](QObject* Sender, int Option) {
        if (self) self->FireRestore(Sender, Option);
    };
}

void TRegCtlManager::OnControlChangeEvent(QObject* Sender)
{
    if (!Src || !fEnableChanges || !Sender) return;
    if (HasRestoreEvent()) fRstList.Add(Sender);
    fUpdList.Add(Sender);
    FireRestore(Sender, 0);
}

void TRegCtlManager::ApplyTokenNameAndValue(const QString& Tokens)
{
    if (fTknList.Count() == 0) return;
    const std::vector<QPointer<QObject>> opers = fOperList.Snapshot();
    const std::vector<QPointer<QObject>> tokens = fTknList.Snapshot();
    for (const QPointer<QObject>& c : opers)
        if (auto* op = qobject_cast<IRegDataOperation*>(c.data())) op->ExecDataOperation(nullptr, dotDisable);
    auto finish = [&]() {
        for (const QPointer<QObject>& c : opers)
            if (auto* op = qobject_cast<IRegDataOperation*>(c.data())) {
                op->ExecDataOperation(nullptr, dotEnable);
                op->ExecDataOperation(nullptr, dotRefresh);
            }
        for (const QPointer<QObject>& c : tokens)
            if (auto* ctl = qobject_cast<TControl*>(c.data())) ctl->Invalidate();
    };
    try {
        SaveChangedData();
        for (const QPointer<QObject>& c : tokens) {
            auto* tk = qobject_cast<IApplyToken*>(c.data());
            if (tk && tk->ApplyTokenNameAndValue(Tokens) && LoadControl(c.data()) >= 0)
                if (auto* cr = qobject_cast<ICheckRange*>(c.data())) cr->SetOutOfRangeEvent(fOutOfRangeEvent);
        }
        uRegCtlManager_impl::TFlagRestorer off(fEnableChanges, false);
        for (const QPointer<QObject>& c : tokens)
            if (auto* ds = qobject_cast<IRegDataServer*>(c.data())) ds->UpdateDataClients();
    } catch (...) {
        finish();
        throw;
    }
    finish();
}

QObject* TRegCtlManager::GetControl(int Index) const
{
    if (Index < 0 || Index >= fRegList.Count()) return nullptr;
    return fRegList.At(Index);
}

TControl* TRegCtlManager::GetControlByTemplate(const QString& Template)
{
    if (Template.isEmpty()) return nullptr;
    return TplDic.value(Template).data();
}

int TRegCtlManager::UpdateEmbedControls()
{
    int n = 0;
    for (const QPointer<QObject>& c : fEmbList.Snapshot())
        if (auto* lc = qobject_cast<ILoadComponents*>(c.data())) {
            lc->LoadComponents();
            ++n;
        }
    return n;
}

void TRegCtlManager::FreeEmbedControls()
{
    const std::vector<QPointer<QObject>> items = fEmbList.Snapshot();
    fEmbList.Clear();
    for (const QPointer<QObject>& c : items)
        delete c.data();
}

int TRegCtlManager::GetDataIndex(QObject* Control) const
{
    auto* l = qobject_cast<IListable*>(Control);
    return l ? l->GetCurIndex() : -1;
}

QString TRegCtlManager::ApplyDataIndex(int AIndex) const
{
    if (AIndex < 0) {
        if (!fTokenStr.isEmpty())
            throw Exception(QStringLiteral("TRegCtlManager.ApplyDataIndex: Failed to ApplyDataIndex with %1")
                                .arg(AIndex));
        return fTokenStr;
    }
    bool ok = false;
    const QString s = TParseUtils::SetEquIntValue(fTokenStr, AIndex, &ok);
    if (!ok)
        throw Exception(QStringLiteral("TRegCtlManager.ApplyDataIndex: Failed to ApplyDataIndex with %1")
                            .arg(AIndex));
    return s;
}

void TRegCtlManager::ApplyControlTokenStr(QObject* Control)
{
    const int index = GetDataIndex(Control);
    if (index < 0) return;
    const QString tokens = ApplyDataIndex(index);
    for (const QPointer<QObject>& c : fEmbList.Snapshot())
        if (auto* ta = qobject_cast<ITokenAcceptable*>(c.data())) ta->AcceptTokens(tokens);
}
