/*
 * Joins a titled check box with a bound register value and offers the result as a list of two
 * items. The base TRegTitledCtl supplies the label and placement, while TRegBoundValue holds the
 * link to the buffer and calls back through PrepareBinding and ReloadChanged. As a server, the box
 * passes its state to one linked client; as a list, it reports that state as index 0 or 1. Each
 * change, by click or reload, goes through ChangeHandler, so buffer, client and events stay in
 * step.
 */
#pragma once

// The check box of the device pages: one bit of a raw register buffer, with its own title label.

#include "ExtCtrls.h"
#include "StdCtrls.h"
#include "uDataTypes.h"
#include "uLibTypes.h"
#include "uRegCtlBinding.h"
#include "uRegCtlTypes.h"
#include "uRegTitledCtl.h"

#include <QPointer>
#include <memory>

class TStringList;

// The widget base comes first, as moc requires for a QObject. Q_INTERFACES also names interfaces
// that arrive through the two bases; without an entry there, qobject_cast would not find them on
// this class.
class TRegCheck : public TRegTitledCtl<TCheckBox>,
                  public TRegBoundValue,
                  public IAcceptSelectionRec,
                  public IParamsAware,
                  public ICancelable,
                  public IRegNameHolder,
                  public IServerSide,
                  public IListable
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
    // Defaulted in the source file, where TStringList is complete and fItems can be destroyed.
    ~TRegCheck() override;

    bool AutoCheck() const { return fAutoCheck; }
    // Decides whether a click on the title label toggles the box.
    void SetAutoCheck(bool v) { fAutoCheck = v; }
    int BitIndex() const { return fInfoRec.BitIndex; }
    // Stored in 16 bits, so a larger number would not survive the cast.
    void SetBitIndex(int v) { fInfoRec.BitIndex = std::int16_t(v); }
    QString BitName() const { return fInfoRec.BitName; }
    void SetBitName(const QString& v) { fInfoRec.BitName = v; }
    QString ClientLink() const { return fServerSideRec.fClientLink; }
    // Text form of the link; GetClientLink converts it to a number.
    void SetClientLink(const QString& v) { fServerSideRec.fClientLink = v; }

    void SetBounds(int left, int top, int width, int height) override;
    void SetVisible(bool value) override;
    void Click() override;

    // IAcceptSelectionRec
    bool AcceptSelectionRec(const TSelectionRec& Rec) override;
    // ISmartLoadable: the control's own part
    void RefreshOutlook() override;
    void Save() override;
    // IParamsAware, ICancelable, IRegNameHolder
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
    // The two items stand for the two states, so deleting or clearing them does nothing.
    void DeleteItem(int) override {}
    void ClearList() override {}
    QVariant GetData(int Index) override;

protected:
    Qt::Alignment TitleAlignment() const override { return QtAlignment(Alignment()); }
    void FirstParented() override;
    void PrepareBinding() override;
    // A reload that changed the value is passed on like a click, to the client and the change
    // events.
    void ReloadChanged() override { ChangeHandler(); }

private:
    // Sets the box from fDataRec without starting ChangeHandler.
    void ShowValue();
    void ChangeHandler();
    void LabelClick(QObject* Sender);

    // Everything about the linked client: the control, its link text and whether the link is
    // active.
    TServerSideRec fServerSideRec;
    // Item texts, "False" and "True" until AcceptList replaces them.
    std::unique_ptr<TStringList> fItems;
    TTypeIdent fWaitForIdent = tiBin;
    QString fRegName;
    bool fAutoCheck = true;
    // Set once the box has been made square, so that later widths are respected.
    bool fWidthUpdated = false;
    // Above 0 while ShowValue sets the box; Click then skips ChangeHandler. A counter rather than
    // a flag, so nested calls can share it.
    int fShowing = 0;
};
