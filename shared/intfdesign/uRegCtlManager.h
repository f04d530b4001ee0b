#pragma once

// The control manager of a page: binds the page's register controls to named raw buffers owned by the
// host, records the user's changes, saves or cancels them and remembers which buffer roots were
// written so the host knows which memory areas to send.

#include "Classes.h"
#include "uDataTypes.h"
#include "uDesignTypes.h"
#include "uRegCtlTypes.h"

#include <QHash>
#include <QPointer>
#include <QStringList>
#include <functional>
#include <vector>

class TControl;

using TRegProgressProc = std::function<void(int Value)>;

// An insertion-ordered set of controls: the change list's order is the order of the user's edits and
// saving follows it, so address order is never used. Lookups go through the hash index.
class TOrderedCtlList
{
public:
    int IndexOf(QObject* Obj) const { return fIndex.value(Obj, -1); }
    bool Contains(QObject* Obj) const { return fIndex.contains(Obj); }
    int Add(QObject* Obj);
    bool Remove(QObject* Obj);
    void Clear();
    int Count() const { return int(fItems.size()); }
    QObject* At(int Index) const { return fItems[std::size_t(Index)].data(); }
    // A copy for iteration: the callbacks run during a walk may change the list.
    std::vector<QPointer<QObject>> Snapshot() const { return fItems; }

private:
    std::vector<QPointer<QObject>> fItems;
    QHash<QObject*, int> fIndex;
};

struct TSourceRec
{
    std::uint8_t* Source = nullptr; // not owned
    std::int32_t Size = 0;
};

class TRegCtlManager : public TComponent, public IShowEventExposable, public IControlManager
{
    Q_OBJECT
    Q_INTERFACES(IShowEventExposable IControlManager)
public:
    Q_INVOKABLE explicit TRegCtlManager(QObject* AOwner = nullptr);
    ~TRegCtlManager() override;

    void AddSourceWithName(const QString& AName, std::uint8_t* ASource, int ASize, bool IsMain, bool IsStatus);
    // A known source's bytes moved (the host's buffer was replaced): the next load binds the controls to
    // the new bytes. False for an unknown name.
    bool RepointSource(const QString& AName, std::uint8_t* ASource, int ASize);
    void SetDataSizeRec(const TDataSizeRec& Value);
    bool TryGetDataSizeRec(const QString& AName, TDataSizeRec& DataSizeRec);
    TDataSizeRec GetDataSizeRec(bool IsMain);
    void Init(std::uint8_t*, int) {}

    // IControlManager
    int UpdateControl(QObject* Control, int Option, int Hint) override;
    bool GetNeedUpdate() override { return fNeedUpdate; }
    void SetNeedUpdate(bool Value) override { fNeedUpdate = Value; }
    void SetNeedShow(bool Value) override { fNeedShow = Value; }
    bool GetNeedShow() override { return fNeedShow; }
    void SaveChangedData() override;
    void RestoreChangedData(QObject* Sender, int Option) override;
    TControl* GetControlByTemplate(const QString& Template) override;

    // IShowEventExposable
    TObjKeyValueEvent GetEmbedShowEvent() override { return fEmbedShowEvent; }
    void SetFirstShowEvent(const TObjKeyValueEvent& Event) { fEmbedShowEvent = Event; }

    void LoadAllControlsEx(const TTemplateRec* TemplateRec, const TRegProgressProc& Proc, bool ClearUpdList);
    void LoadAllControls(const TTemplateRec* TemplateRec, const TRegProgressProc& Proc);
    int LoadSelectedControls(const QList<QObject*>& AControls);
    void SaveAllControls(const TRegProgressProc& Proc);
    void CancelChangedData();
    void ChangeAllControls();

    int NotSavedCount() const;
    int RestoreCount() const;
    bool DataChanged() const { return fUpdList.Count() > 0; }
    void IncExtraChangeCount(int Value) { fExtraChangeCount += Value; }
    void ClearExtraChangeCount() { fExtraChangeCount = 0; }
    void ClearUpdateList();
    void ClearRootList() { fRootList.clear(); }
    bool RootWasChanged(const QString& RootName) const;
    void AcceptRootList(QObject* Sender);
    void AddRoots(const QStringList& Roots);

    void ApplyTokenNameAndValue(const QString& Tokens);
    void OnControlChangeEvent(QObject* Sender);

    // The registered control at Index; none outside the list. The count is RegListCount.
    QObject* GetControl(int Index) const;
    int RegListCount() const { return fRegList.Count(); }
    int UpdateEmbedControls();
    void FreeEmbedControls();

    int GetDataIndex(QObject* Control) const;
    QString ApplyDataIndex(int AIndex) const;
    void ApplyControlTokenStr(QObject* Control);

    // The single listener of changes (0), Save (1), save-all (2) and Cancel (-1). With a Guard the
    // event is skipped once that object is gone: a closed window or a parent page destroyed first.
    void SetRestoreEvent(const TRestoreFormEvent& Event, QObject* Guard = nullptr);
    TRestoreFormEvent RestoreEvent() const { return fRestoreEvent; }
    bool HasRestoreEvent() const;

    // For nested pages: an event that calls this manager's restore event as it is when fired, so a
    // listener set after the build still hears the nested page. Bound to this manager's lifetime.
    TObjIntEvent ForwardingRestoreEvent();
    // Whether a forwarder handed out by another manager currently leads to a listener.
    void SetRestoreActiveCheck(const std::function<bool()>& Check) { fRestoreActive = Check; }

    int LoadCount() const { return fLoadCount; }
    void SetLoadCount(int Value) { fLoadCount = Value; }
    bool EnableChanges() const { return fEnableChanges; }
    void SetEnableChanges(bool Value) { fEnableChanges = Value; }
    bool DirectSave() const { return fDirectSave; }
    void SetDirectSave(bool Value) { fDirectSave = Value; }
    bool IgnoreChangedData() const { return fIgnoreChangedData; }
    void SetIgnoreChangedData(bool Value) { fIgnoreChangedData = Value; }
    QString TokenStr() const { return fTokenStr; }
    void SetTokenStr(const QString& Value) { fTokenStr = Value; }
    void SetOnRegisterEvent(const TNotifyEvent& Event) { fOnRegisterEvent = Event; }
    void SetOutOfRangeEvent(const TNotifyEvent& Event) { fOutOfRangeEvent = Event; }
    QString MainSourceName() const { return fMainSourceName; }
    QString StatusSourceName() const { return fStatusSrcName; }
    int ChangeListCount() const { return fUpdList.Count(); }
    int RestoreListCount() const { return fRstList.Count(); }
    QObject* ChangedControl(int Index) const { return fUpdList.At(Index); }

    static QString GetTemplateRoot(const QObject* Control);

private:
    bool GetSourceAndSize(QObject* Control);
    int RegisterControl(QObject* Control);
    int LoadControl(QObject* Control);
    TDataSizeRec CurrentSource() const;
    TNotifyEvent ChangeEvent();
    void FireRestore(QObject* Sender, int Option);
    void EmbeddedRestoreProc(QObject* Sender, int Option);

    std::uint8_t* Src = nullptr;
    QString fSrcName;
    QHash<QString, TSourceRec> SrcDic;
    QHash<QString, QPointer<TControl>> TplDic;
    TOrderedCtlList fRegList, fUpdList, fRstList, fEmbList, fTknList, fOperList;
    QStringList fRootList;
    QHash<QObject*, int> CtlOfsDic;
    TRestoreFormEvent fRestoreEvent;
    QPointer<QObject> fRestoreGuard;
    bool fRestoreGuarded = false;
    std::function<bool()> fRestoreActive;
    TObjKeyValueEvent fEmbedShowEvent;
    int fLoadCount = 0;
    int fExtraChangeCount = 0;
    TNotifyEvent fOnRegisterEvent;
    TNotifyEvent fRootListEvent;
    TNotifyEvent fOutOfRangeEvent;
    QString fMainSourceName, fStatusSrcName;
    QString fTokenStr;
    bool fEnableChanges = true;
    bool fDirectSave = false;
    bool fIgnoreChangedData = false;
    bool fNeedUpdate = false;
    bool fNeedShow = false;
};
