#pragma once

// A one-line text field of the device pages, bound to a text in a raw register buffer.

#include "ExtCtrls.h"
#include "uDataTypes.h"
#include "uLibTypes.h"
#include "uRegCtlTypes.h"

#include <QPointer>

class TRegEdit : public TLabeledEdit,
                 public IRegDataClient,
                 public IAcceptSelectionRec,
                 public ICancelable,
                 public ISmartLoadable,
                 public IMessageAware,
                 public ISaveAlways,
                 public IBoundsAware,
                 public ITitleAdjustable,
                 public ITitleHolder,
                 public IHashControl
{
    Q_OBJECT
    Q_INTERFACES(IRegDataClient IAcceptSelectionRec ICancelable IManagerAware ISmartLoadable IMessageAware
                     ISaveAlways IBoundsAware ITitleAdjustable ITitleHolder IHashControl)
    Q_PROPERTY(QString LinkID READ LinkID WRITE SetLinkID)
    Q_PROPERTY(int DataOffset READ DataOffset WRITE SetDataOffset)
    Q_PROPERTY(int DataSize READ DataSize WRITE SetDataSize)
    Q_PROPERTY(QString Title READ GetTitle WRITE SetTitle STORED false)
    Q_PROPERTY(QString Template READ Template WRITE SetTemplate)
    Q_PROPERTY(QString TokenSizeStr READ TokenSizeStr WRITE SetTokenSizeStr)
    Q_PROPERTY(QString TokenValueStr READ TokenValueStr WRITE SetTokenValueStr)
    Q_PROPERTY(QString DataSenderID READ DataSenderID WRITE SetDataSenderID)
    Q_PROPERTY(int ApplyDataTypeCode READ ApplyDataTypeCode WRITE SetApplyDataTypeCode STORED false)
public:
    Q_INVOKABLE explicit TRegEdit(QObject* AOwner = nullptr);
    ~TRegEdit() override;

    QString LinkID() const { return fInfoRec.LinkID; }
    void SetLinkID(const QString& v) { fInfoRec.LinkID = v; }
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
    QString DataSenderID() const { return fDataSenderID; }
    void SetDataSenderID(const QString& v) { fDataSenderID = v; }
    TApplyDataType ApplyDataType() const { return fApplyDataType; }
    void SetApplyDataType(TApplyDataType v) { fApplyDataType = v; }
    int ApplyDataTypeCode() const { return fApplyDataType; }
    void SetApplyDataTypeCode(int v) { fApplyDataType = TApplyDataType(v); }

    void SetMemParams(void* Root, int Offset, int Size);
    bool SetOutlook(TStrings* List);
    int ResolveRefs() { return 0; }
    bool IsLoaded() const { return fMemRec.Ready(); }

    // IRegDataClient
    int GetServerLink() override;
    QObject* GetServerComp() override { return fDataSender.data(); }
    void NotifyServerOrClient(QObject* Component, int Option) override;
    // IAcceptSelectionRec, ICancelable, IMessageAware
    bool AcceptSelectionRec(const TSelectionRec& Rec) override;
    void Cancel() override;
    QString GetLastErrorMessage() override { return fErrorMessage; }
    void SetErrorMessage(const QString& Value) override { fErrorMessage = Value; }
    // ISmartLoadable
    void SetManager(QObject* Manager) override { fManager = Manager; }
    void LoadWithParams(const TDataSizeRec& Source, bool DirectSave,
                        const TNotifyEvent& ChangeEvent) override;
    void LoadBySource(const TDataSizeRec& Source, bool DirectSave) override;
    void SetTemplateRec(const TTemplateRec& Rec) override { fTemplateRec.TokenValueStr = Rec.TokenValueStr; }
    void ClearReadyState() override;
    void LazyLoad() override {}
    void RefreshOutlook() override;
    void Save() override;
    // IBoundsAware, ITitleAdjustable, ITitleHolder
    QRect GetUnionRect() override;
    void AdjustTitle() override {}
    QString GetTitle() override;
    void SetTitle(const QString& Value) override;
    void SetTitleVisible(bool Value) override;
    // IHashControl
    int GetHashID() override;

protected:
    void Change() override;

private:
    void ShowText(const QString& Text);
    void ApplyServerChange();

    QPointer<QObject> fManager;
    TDataRec fDataRec, fPrevData;
    TInfoRec fInfoRec;
    TMemRec fMemRec;
    TStringDataHandlingRec fHandlingRec;
    TTemplateRec fTemplateRec;
    TNotifyEvent fOnControlChange;
    TTypeIdent fWaitForIdent = tiStr;
    QPointer<QObject> fDataSender;
    QString fDataSenderID;
    QString fErrorMessage;
    QString fDataText;
    QString fPrevText;
    TApplyDataType fApplyDataType = adNone;
    bool fIsLoaded = false;
    bool fChangeAttached = true;
    int fShowing = 0;
};
