#pragma once

// Small register controls for driving the control manager: each reads one byte of its source at
// "DataOffset", writes it back on Save and counts the calls it receives.

#include "Controls.h"
#include "uRegCtlTypes.h"

#include <QList>
#include <QVariant>

#include <functional>

class TMgrProbeNoCancel : public TWinControl, public ISmartLoadable
{
    Q_OBJECT
    Q_INTERFACES(IManagerAware ISmartLoadable)
    Q_PROPERTY(QString Template MEMBER fTemplate)
    Q_PROPERTY(int DataOffset MEMBER fOffset)
public:
    explicit TMgrProbeNoCancel(QObject* owner = nullptr) : TWinControl(owner) {}
    void SetManager(QObject* m) override { Manager = m; }
    void LoadWithParams(const TDataSizeRec& Source, bool, const TNotifyEvent& ChangeEvent) override
    {
        fSource = Source;
        fChange = ChangeEvent;
        Value = Read();
        ++Loads;
    }
    void LoadBySource(const TDataSizeRec& Source, bool) override
    {
        if (OnLoad) OnLoad();
        if (!fSource.FData) fSource = Source;
        Value = Read();
        ++Loads;
    }
    void SetTemplateRec(const TTemplateRec&) override {}
    void ClearReadyState() override {}
    void LazyLoad() override {}
    void RefreshOutlook() override {}
    void Save() override
    {
        ++Saves;
        if (OnSave) OnSave();
        if (fSource.FData && fOffset >= 0 && fOffset < fSource.FSize) fSource.FData[fOffset] = Value;
    }
    void Cancel()
    {
        ++Cancels;
        Value = Read();
    }
    // What a user edit does: a new value and the change event.
    void Edit(std::uint8_t v)
    {
        Value = v;
        if (fChange.Assigned()) fChange(this);
    }

    QString fTemplate;
    int fOffset = 0;
    std::uint8_t Value = 0;
    int Loads = 0, Saves = 0, Cancels = 0;
    QObject* Manager = nullptr;
    std::function<void()> OnLoad; // runs as the manager reloads the control
    std::function<void()> OnSave; // runs as the control saves

private:
    std::uint8_t Read() const
    {
        return fSource.FData && fOffset >= 0 && fOffset < fSource.FSize ? fSource.FData[fOffset] : 0;
    }
    TDataSizeRec fSource;
    TNotifyEvent fChange;
};

class TMgrProbe : public TMgrProbeNoCancel, public ICancelable
{
    Q_OBJECT
    Q_INTERFACES(IManagerAware ISmartLoadable ICancelable)
public:
    using TMgrProbeNoCancel::TMgrProbeNoCancel;
    void Cancel() override { TMgrProbeNoCancel::Cancel(); }
};

class TMgrProbeSaveAlways : public TMgrProbe, public ISaveAlways
{
    Q_OBJECT
    Q_INTERFACES(IManagerAware ISmartLoadable ICancelable ISaveAlways)
public:
    using TMgrProbe::TMgrProbe;
};

// A token client without a "DataOffset" property: not loadable, only token-aware.
class TMgrTokenProbe : public TWinControl, public IApplyToken
{
    Q_OBJECT
    Q_INTERFACES(IApplyToken)
public:
    explicit TMgrTokenProbe(QObject* owner = nullptr) : TWinControl(owner) {}
    bool ApplyTokenEnabled() override { return true; }
    bool ApplyTokenNameAndValue(const QString& Text) override
    {
        Applied.append(Text);
        return true;
    }
    QStringList Applied;
};

// A page of a page list.
class TLinkTabProbe : public TWinControl, public ITabAware
{
    Q_OBJECT
    Q_INTERFACES(ITabAware)
public:
    explicit TLinkTabProbe(QObject* owner = nullptr) : TWinControl(owner) {}
    int GetParentIndex() override { return 0; }
    void SetActive() override {}
    TWinControl* GetPageParent() override { return Parent(); }
};

// A list control that selects pages: its linked page is the one showing.
class TLinkListProbe : public TWinControl, public ILinkPageAware
{
    Q_OBJECT
    Q_INTERFACES(ILinkPageAware)
public:
    explicit TLinkListProbe(QObject* owner = nullptr) : TWinControl(owner) {}
    TControl* GetLinkPage() override { return Page; }
    TControl* Page = nullptr;
};

// A page list that measures its items and tells a listener when it changes pages.
class TFitListProbe : public TLinkListProbe, public IUpdateEventAware, public IMeasureItems, public IListable
{
    Q_OBJECT
    Q_INTERFACES(IUpdateEventAware IMeasureItems IListable)
public:
    explicit TFitListProbe(QObject* owner = nullptr) : TLinkListProbe(owner) {}
    void SetUpdateEvent(const TNotifyEvent& Event) override
    {
        UpdateEvent = Event;
        ++UpdateEventsGiven;
    }
    int GetItemHeight() override { return ItemHeight; }
    int GetItemCount() override { return ItemCount; }
    int GetCurIndex() override { return 0; }
    void SetCurIndex(int) override {}
    void AcceptList(TStrings*) override {}
    void OutputList(TStrings*) override {}
    void DeleteItem(int) override {}
    void ClearList() override {}
    QVariant GetData(int) override { return {}; }

    TNotifyEvent UpdateEvent;
    int UpdateEventsGiven = 0;
    int ItemHeight = 0;
    int ItemCount = 0;
};

// An embedded page panel that counts the first shows forced on it.
class TEmbedProbe : public TWinControl, public IEmbeddedShowAware
{
    Q_OBJECT
    Q_INTERFACES(IEmbeddedShowAware)
public:
    explicit TEmbedProbe(QObject* owner = nullptr) : TWinControl(owner) {}
    void SetOneTarget(bool) override {}
    void SetFirstShowEvent(const TObjKeyValueEvent&) override {}
    void SetEmbedControl(TControl*) override {}
    TControl* GetEmbedControl() override { return nullptr; }
    void ForceFirstShow() override { ++FirstShows; }
    TObjIntEvent GetChangeEvent() override { return {}; }
    void SetChangeEvent(const TObjIntEvent&) override {}
    int FirstShows = 0;
};

// A clickable control that remembers what it was given.
class TClickProbe : public TWinControl, public IClickable
{
    Q_OBJECT
    Q_INTERFACES(IClickable)
public:
    explicit TClickProbe(QObject* owner = nullptr) : TWinControl(owner) {}
    void SetDisableClicks(bool Value) override { DisableClicks = Value; }
    void SetCtrlClickEvent(const TNotifyEvent& Event) override { CtrlClick = Event; }
    void HandleMouseClick(QObject*, Qt::MouseButton, Qt::KeyboardModifiers, int, int) override {}
    bool DisableClicks = true;
    TNotifyEvent CtrlClick;
};

// A data server that records the client it is given.
class TServerProbe : public TWinControl, public IServerSide
{
    Q_OBJECT
    Q_INTERFACES(IServerSide)
public:
    explicit TServerProbe(QObject* owner = nullptr) : TWinControl(owner) {}
    void SetClient(TControl* Client, int ClientLink, int ClientKey) override
    {
        this->Client = Client;
        Link = ClientLink;
        Key = ClientKey;
    }
    TControl* GetClient() override { return Client; }
    bool IsLinkActive() override { return Client != nullptr; }
    int GetClientLink() override { return ClientLinkHash; }
    TNotifyEvent GetRemoveLinkEvent() override { return {}; }
    void ActivateClient(int, int) override {}
    int ClientLinkHash = 0;
    TControl* Client = nullptr;
    int Link = 0, Key = 0;
};
