#pragma once

// The check box of the device pages: one bit of a raw register buffer, with its own title label.

#include "ExtCtrls.h"
#include "StdCtrls.h"
#include "uDataTypes.h"
#include "uLibTypes.h"
#include "uRegCtlTypes.h"
#include "uRegTitledCtl.h"

#include <QPointer>
#include <memory>

class TStringList;

class TRegCheck : public TRegTitledCtl<TCheckBox>,
                  public IAcceptSelectionRec,
                  public ISmartLoadable,
                  public IMessageAware,
                  public IParamsAware,
                  public ICancelable,
                  public IRegNameHolder,
                  public IServerSide,
                  public IListable,
                  public IHashControl
{
    Q_OBJECT
    Q_INTERFACES(IAcceptSelectionRec ITitleAdjustable ITitleHolder IManagerAware ISmartLoadable IMessageAware
                     IParamsAware ICancelable IRegNameHolder IBoundsAware IServerSide IListable IHashControl)
    Q_PROPERTY(bool AutoCheck READ AutoCheck WRITE SetAutoCheck)
    Q_PROPERTY(TBoundLabel* EditLabel READ EditLabel)
    Q_PROPERTY(Vcl::TLabelPosition LabelPosition READ LabelPosition WRITE SetLabelPosition)
    Q_PROPERTY(int LabelSpacing READ LabelSpacing WRITE SetLabelSpacing)
    Q_PROPERTY(QString Title READ GetTitle WRITE SetTitle)
    Q_PROPERTY(int DataOffset READ DataOffset WRITE SetDataOffset)
    Q_PROPERTY(int DataSize READ DataSize WRITE SetDataSize)
    Q_PROPERTY(QString Template READ Template WRITE SetTemplate)
    Q_PROPERTY(QString TokenSizeStr READ TokenSizeStr WRITE SetTokenSizeStr)
    Q_PROPERTY(QString TokenValueStr READ TokenValueStr WRITE SetTokenValueStr)
    Q_PROPERTY(int BitIndex READ BitIndex WRITE SetBitIndex)
    Q_PROPERTY(QString BitName READ BitName WRITE SetBitName)
    Q_PROPERTY(QString LinkID READ LinkID WRITE SetLinkID)
    Q_PROPERTY(QString ClientLink READ ClientLink WRITE SetClientLink)
public:
    Q_INVOKABLE explicit TRegCheck(QObject* AOwner = nullptr);
    ~TRegCheck() override;

    bool AutoCheck() const { return fAutoCheck; }
    void SetAutoCheck(bool v) { fAutoCheck = v; }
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
    int BitIndex() const { return fInfoRec.BitIndex; }
    void SetBitIndex(int v) { fInfoRec.BitIndex = std::int16_t(v); }
    QString BitName() const { return fInfoRec.BitName; }
    void SetBitName(const QString& v) { fInfoRec.BitName = v; }
    QString LinkID() const { return fInfoRec.LinkID; }
    void SetLinkID(const QString& v) { fInfoRec.LinkID = v; }
    QString ClientLink() const { return fServerSideRec.fClientLink; }
    void SetClientLink(const QString& v) { fServerSideRec.fClientLink = v; }

    void SetBounds(int left, int top, int width, int height) override;
    void SetVisible(bool value) override;
    void Click() override;

    // IAcceptSelectionRec
    bool AcceptSelectionRec(const TSelectionRec& Rec) override;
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
    // IMessageAware, IParamsAware, ICancelable, IRegNameHolder
    QString GetLastErrorMessage() override { return fErrorMessage; }
    void SetErrorMessage(const QString& Value) override { fErrorMessage = Value; }
    bool SetOutlook(TStrings* List) override;
    void Cancel() override;
    QString GetRegName() override { return fRegName; }
    void UpdateRegName() override {}
    // IServerSide
    void SetClient(TControl* Client, int ClientLink, int ClientKey) override;
    TControl* GetClient() override;
    bool IsLinkActive() override { return fServerSideRec.fLinkActive; }
    int GetClientLink() override;
    TNotifyEvent GetRemoveLinkEvent() override;
    void ActivateClient(int ClientLink, int ClientKey) override;
    // IListable
    int GetItemCount() override;
    int GetCurIndex() override { return Checked() ? 1 : 0; }
    void SetCurIndex(int Value) override;
    void AcceptList(TStrings* List) override;
    void OutputList(TStrings* List) override;
    void DeleteItem(int) override {}
    void ClearList() override {}
    QVariant GetData(int Index) override;
    // IHashControl
    int GetHashID() override;

    bool IsLoaded() const { return fMemRec.Ready(); }

protected:
    Qt::Alignment TitleAlignment() const override { return QtAlignment(Alignment()); }
    void FirstParented() override;

private:
    void ShowValue();
    void ChangeHandler();
    void LabelClick(QObject* Sender);

    QPointer<QObject> fManager;
    TDataRec fDataRec, fPrevData;
    TInfoRec fInfoRec;
    TMemRec fMemRec;
    TTemplateRec fTemplateRec;
    TServerSideRec fServerSideRec;
    TNotifyEvent fOnControlChange;
    std::unique_ptr<TStringList> fItems;
    TTypeIdent fWaitForIdent = tiBin;
    QString fRegName;
    QString fErrorMessage;
    bool fAutoCheck = true;
    bool fWidthUpdated = false;
    bool fChangeAttached = true;
    int fShowing = 0;
};
