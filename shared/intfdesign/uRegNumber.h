#pragma once

// The numeric field of the device pages: a fixed-point set point of a raw register buffer in a spin edit
// whose range, step and decimals come from the item's description.

#include "ExtCtrls.h"
#include "Spin.h"
#include "uDataTypes.h"
#include "uLibTypes.h"
#include "uRegCtlBinding.h"
#include "uRegCtlTypes.h"
#include "uRegTitledCtl.h"

#include <QPointer>

class TRegNumber : public TRegTitledCtl<TJvSpinEdit>,
                   public TRegSenderLink,
                   public TRegBoundValue,
                   public TRegClientList,
                   public IApplyToken,
                   public IDesignMode,
                   public IAcceptSelectionRec,
                   public IAcceptIndex,
                   public ICheckRange,
                   public ICancelable,
                   public IParamsAware,
                   public IOnlineReset,
                   public IRegNameHolder
{
    Q_OBJECT
    Q_INTERFACES(IRegDataServer IRegDataClient IApplyToken IDesignMode IAcceptSelectionRec IAcceptIndex
                     ICheckRange ITitleAdjustable ITitleHolder ICancelable IManagerAware ISmartLoadable
                         IMessageAware IParamsAware IOnlineReset IRegNameHolder IBoundsAware IHashControl)
    Q_PROPERTY(TBoundLabel* EditLabel READ EditLabel)
    Q_PROPERTY(Vcl::TLabelPosition LabelPosition READ LabelPosition WRITE SetLabelPosition)
    Q_PROPERTY(int LabelSpacing READ LabelSpacing WRITE SetLabelSpacing)
    Q_PROPERTY(QString Title READ GetTitle WRITE SetTitle)
    Q_PROPERTY(int DataOffset READ DataOffset WRITE SetDataOffset)
    Q_PROPERTY(int DataSize READ DataSize WRITE SetDataSize)
    Q_PROPERTY(int FracSize READ FracSize WRITE SetFracSize)
    Q_PROPERTY(QString Template READ Template WRITE SetTemplate)
    Q_PROPERTY(QString TokenSizeStr READ TokenSizeStr WRITE SetTokenSizeStr)
    Q_PROPERTY(QString TokenValueStr READ TokenValueStr WRITE SetTokenValueStr)
    Q_PROPERTY(QString LinkID READ LinkID WRITE SetLinkID)
    Q_PROPERTY(QString ApplyBitName READ ApplyBitName WRITE SetApplyBitName)
    Q_PROPERTY(bool TitleVisible READ TitleVisible WRITE SetTitleVisible)
    Q_PROPERTY(bool ShowTitle READ ShowTitle WRITE SetShowTitle)
    Q_PROPERTY(bool DesignMode READ DesignMode WRITE SetDesignMode STORED false)
    Q_PROPERTY(int ApplyDataTypeCode READ ApplyDataTypeCode WRITE SetApplyDataTypeCode STORED false)
    Q_PROPERTY(QString DataSenderID READ DataSenderID WRITE SetDataSenderID)
public:
    Q_INVOKABLE explicit TRegNumber(QObject* AOwner = nullptr);
    ~TRegNumber() override;

    int FracSize() const { return fInfoRec.fi.FracSize; }
    void SetFracSize(int v) { fInfoRec.fi.FracSize = std::uint8_t(v); }
    QString ApplyBitName() const { return fInfoRec.ApplyBitName; }
    void SetApplyBitName(const QString& v) { fInfoRec.ApplyBitName = v; }
    bool TitleVisible() const;
    bool ShowTitle() const { return fShowTitle; }
    void SetShowTitle(bool v);
    bool DesignMode() const;

    // The focus left the field: a value outside the range is reported, not corrected.
    void DoExit();
    // Saves, takes Value as the token values and has the manager reload the control.
    void ReloadWithNewTokenValue(const QString& Value);
    void Load() {}
    int ResolveRefs() { return 0; }

    // IApplyToken, IDesignMode, IAcceptSelectionRec, IAcceptIndex
    bool ApplyTokenEnabled() override { return !fTemplateRec.TokenValueStr.isEmpty(); }
    bool ApplyTokenNameAndValue(const QString& Text) override;
    void SetDesignMode(bool Value) override;
    bool AcceptSelectionRec(const TSelectionRec& Rec) override;
    void AcceptIndexValue(int Value) override;
    // ICheckRange: true (1 or -1 through RangeState) when the value lies outside the limits.
    bool CheckRange() override { return RangeState() != 0; }
    int RangeState() const;
    double GetMaxValue() override { return MaxValue(); }
    double GetMinValue() override { return MinValue(); }
    void SetOutOfRangeEvent(const TNotifyEvent& Event) override { fOutOfRangeEvent = Event; }
    // ICancelable, ISmartLoadable: the control's own part
    void Cancel() override;
    void RefreshOutlook() override;
    void Save() override;
    // IParamsAware, IOnlineReset, IRegNameHolder
    bool SetOutlook(TStrings* List) override;
    void ResetState() override { AdjustTitle(); }
    QString GetRegName() override { return fRegName; }
    void UpdateRegName() override {}

protected:
    // Outside design mode the title shows only with ShowTitle.
    void FirstParented() override;
    void PrepareBinding() override;
    void ReloadChanged() override;
    void Change() override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void ShowValue(double Value);
    void ApplyServerChange() override;

    TNotifyEvent fOutOfRangeEvent;
    TTypeIdent fWaitForIdent = tiNum;
    QString fRegName;
    bool fShowTitle = true;
    int fShowing = 0;
};
