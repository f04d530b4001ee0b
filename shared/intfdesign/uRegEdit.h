#pragma once

// A one-line text field of the device pages, bound to a text in a raw register buffer.

#include "ExtCtrls.h"
#include "uDataTypes.h"
#include "uLibTypes.h"
#include "uRegCtlBinding.h"
#include "uRegCtlTypes.h"

#include <QPointer>

class TRegEdit : public TLabeledEdit,
                 public TRegSenderLink,
                 public TRegBoundValue,
                 public IAcceptSelectionRec,
                 public ICancelable,
                 public ISaveAlways,
                 public IBoundsAware,
                 public ITitleAdjustable,
                 public ITitleHolder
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

    void SetMemParams(void* Root, int Offset, int Size);
    bool SetOutlook(TStrings* List);
    int ResolveRefs() { return 0; }

    // IAcceptSelectionRec, ICancelable
    bool AcceptSelectionRec(const TSelectionRec& Rec) override;
    void Cancel() override;
    // ISmartLoadable: the control's own part
    // A text value: its own load, over the text it keeps.
    void LoadBySource(const TDataSizeRec& Source, bool DirectSave) override;
    void RefreshOutlook() override;
    void Save() override;
    // IBoundsAware, ITitleAdjustable, ITitleHolder
    QRect GetUnionRect() override;
    void AdjustTitle() override {}
    QString GetTitle() override;
    void SetTitle(const QString& Value) override;
    void SetTitleVisible(bool Value) override;

protected:
    void Change() override;
    void ReloadChanged() override { Change(); }

private:
    void ShowText(const QString& Text);
    void ApplyServerChange() override;

    TStringDataHandlingRec fHandlingRec;
    TTypeIdent fWaitForIdent = tiStr;
    QString fDataText;
    QString fPrevText;
    bool fIsLoaded = false;
    int fShowing = 0;
};
