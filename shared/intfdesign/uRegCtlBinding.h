#pragma once

// What the page controls run the same way about their data: binding a value to the page's buffer and
// its load cycle (TRegBoundValue), taking an item's place from its description, following a data sender
// (TRegSenderLink), serving data clients (TRegClientList) and passing the server's selection on to its
// list client. The classes are held beside the platform control a page control derives from; what a
// control shows and how it encodes its value stays in the control.

#include "uDataTypes.h"
#include "uLibTypes.h"
#include "uRegCtlTypes.h"
#include "uRegCtlUtils.h"

#include <QList>
#include <QPointer>
#include <QString>
#include <QVariant>

class TRegIniList;
class TStrings;

// Binds Info into Source (a copy unless DirectSave). A binding outside the buffer keeps its reason in
// Error and leaves Mem not ready, so that the page goes on with its next control; answers whether it bound.
bool BindToSource(const TDataSizeRec& Source, const TInfoRec& Info, bool DirectSave, TMemRec& Mem,
                  QString& Error);
// Forgets the binding: the next load computes the offset again and binds anew.
void ClearBinding(TMemRec& Mem, TInfoRec& Info);

// Reads a description as Ident; Error receives the reader's message (empty without one). Answers
// whether it was read without error.
bool ReadDescription(TRegIniList& Ini, TStrings* List, TTypeIdent Ident, QString& Error);
// The item's template, token sizes and values, offset and size from a description read by Ini.
void TakeItemPlace(const TRegIniList& Ini, TTemplateRec& TemplateRec, TInfoRec& Info);

// The integer carried by item Index of a control's list; no value for an index outside the list.
QVariant ListItemData(TStrings* Items, int Index);

// The event that drops Server's list-client link; it does nothing once Server is gone.
TNotifyEvent RemoveClientLinkEvent(QObject* Server, TServerSideRec& SideRec);
// Passes Index to the linked list client when the link is active for ClientKey.
void ActivateListClient(const TServerSideRec& SideRec, int Index, int ClientKey);

// The bound value a page value control holds beside its platform control: where the value lives (offset,
// size, bit, template and token values, link ID), the live binding, the loaded and saved data, the last
// description or binding error, the manager and its change callback. It runs the common part of the
// loading interface; the control reads, shows, encodes and saves its own value. The control declares the
// published properties and lists the interfaces in Q_INTERFACES.
class TRegBoundValue : public ISmartLoadable, public IMessageAware, public IHashControl
{
public:
    int DataOffset() const { return fInfoRec.Offset; }
    void SetDataOffset(int v) { fInfoRec.Offset = v; }
    int DataSize() const { return fInfoRec.DataSize; }
    void SetDataSize(int v) { fInfoRec.DataSize = std::uint8_t(v); }
    QString Template() const { return fTemplateRec.Template; }
    void SetTemplate(const QString& v) { fTemplateRec.Template = v; }
    QString TokenSizeStr() const { return fTemplateRec.TokenSizeStr; }
    void SetTokenSizeStr(const QString& v) { fTemplateRec.TokenSizeStr = v; }
    QString TokenValueStr() const { return fTemplateRec.TokenValueStr; }
    void SetTokenValueStr(const QString& v) { fTemplateRec.TokenValueStr = v; }
    QString LinkID() const { return fInfoRec.LinkID; }
    void SetLinkID(const QString& v) { fInfoRec.LinkID = v; }
    bool IsLoaded() const { return fMemRec.Ready(); }

    // ISmartLoadable: a load by the manager runs with the change cycle off, so that values it shows are
    // not recorded as changes.
    void SetManager(QObject* Manager) override { fManager = Manager; }
    void LoadWithParams(const TDataSizeRec& Source, bool DirectSave,
                        const TNotifyEvent& ChangeEvent) override;
    // The first load binds (after PrepareBinding); every load shows the bound value, a reload that brought
    // a different value runs ReloadChanged, and the loaded value is what a cancel returns to.
    void LoadBySource(const TDataSizeRec& Source, bool DirectSave) override;
    void SetTemplateRec(const TTemplateRec& Rec) override { fTemplateRec.TokenValueStr = Rec.TokenValueStr; }
    void ClearReadyState() override { ClearBinding(fMemRec, fInfoRec); }
    void LazyLoad() override {}
    // IMessageAware
    QString GetLastErrorMessage() override { return fErrorMessage; }
    void SetErrorMessage(const QString& Value) override { fErrorMessage = Value; }
    // IHashControl
    int GetHashID() override { return LinkTextToInt(fInfoRec.LinkID); }

protected:
    TRegBoundValue();
    ~TRegBoundValue() override = default;
    TRegBoundValue(const TRegBoundValue&) = delete;
    TRegBoundValue& operator=(const TRegBoundValue&) = delete;

    // Sets the binding's offset (and, in the control, its value type) before the first load.
    virtual void PrepareBinding();
    // Runs the change cycle for a value that a reload changed.
    virtual void ReloadChanged() = 0;
    // Writes the bound value into the buffer (a copy binding) and makes it the state a cancel returns to.
    void SaveBound();

    QPointer<QObject> fManager;
    TDataRec fDataRec, fPrevData;
    TInfoRec fInfoRec;
    TMemRec fMemRec;
    TTemplateRec fTemplateRec;
    TNotifyEvent fOnControlChange;
    QString fErrorMessage;
    bool fChangeAttached = true;
};

// The data sender a page control follows: the sender's link ID as stored in form text, the sender once
// resolved on the page, and what the control takes from it (ApplyDataType). The control says what it
// does when the sender changes, and leaves its sender in its own destructor, while it is still whole.
class TRegSenderLink : public IRegDataClient
{
public:
    QString DataSenderID() const { return fDataSenderID; }
    void SetDataSenderID(const QString& v) { fDataSenderID = v; }
    TApplyDataType ApplyDataType() const { return fApplyDataType; }
    void SetApplyDataType(TApplyDataType v) { fApplyDataType = v; }
    int ApplyDataTypeCode() const { return fApplyDataType; }
    void SetApplyDataTypeCode(int v) { fApplyDataType = TApplyDataType(v); }

    // IRegDataClient
    int GetServerLink() override { return LinkTextToInt(fDataSenderID); }
    QObject* GetServerComp() override { return fDataSender.data(); }
    void NotifyServerOrClient(QObject* Component, int Option) override;

protected:
    // Self is the control itself, the client the sender sees.
    TRegSenderLink(QObject* Self, TApplyDataType ApplyDataType);
    ~TRegSenderLink() override = default;
    TRegSenderLink(const TRegSenderLink&) = delete;
    TRegSenderLink& operator=(const TRegSenderLink&) = delete;

    // Takes what ApplyDataType names from the sender.
    virtual void ApplyServerChange() = 0;
    void LeaveSender();

    QPointer<QObject> fDataSender;
    QString fDataSenderID;
    TApplyDataType fApplyDataType;

private:
    QObject* fSelf;
};

// The data clients a page control serves: each joins once, leaving also drops clients freed meanwhile, and
// they are told of changes on a snapshot of the list. The control tells them it goes in its own destructor.
class TRegClientList : public IRegDataServer
{
public:
    // IRegDataServer
    void AddDataClient(QObject* Component) override;
    void RemoveDataClient(QObject* Component) override;
    void UpdateDataClients() override;

protected:
    // Self is the control itself, the server its clients see.
    explicit TRegClientList(QObject* Self) : fSelf(Self) {}
    ~TRegClientList() override = default;
    TRegClientList(const TRegClientList&) = delete;
    TRegClientList& operator=(const TRegClientList&) = delete;

    void NotifyClients(int Option);
    // Tells every client that the server goes and forgets them.
    void ReleaseClients();

private:
    QObject* fSelf;
    QList<QPointer<QObject>> fDataClients;
};
