/*
 * Declares a label that stands on both sides of a link: it follows a data sender through
 * TRegSenderLink, and it offers its own caption list to other controls through IListable. Its
 * state is a list of captions, an index into it and an optional mask. Plain setters only store
 * their value, while SetItemIndex, SetItems and SetTitle can also change the visible caption.
 */
#pragma once

// A caption of the device pages that follows a data sender: it picks one of its captions by the sender's
// selection, formats a mask with it, or passes it to one of its properties.

#include "StdCtrls.h"
#include "VclTypesExt.h"
#include "uRegCtlBinding.h"
#include "uRegCtlTypes.h"

#include <QPointer>
#include <memory>

// The forward declaration is enough for the unique_ptr member because the constructor and
// destructor are defined in the .cpp, which includes TStrings.h.
class TStringList;

class TRegLabel : public TLabel,
                  public TRegSenderLink,
                  public IListable,
                  public INumCaptionAware,
                  public IBoundsAware,
                  public IAcceptIndex,
                  public IApplyToken,
                  public ITitleAdjustable,
                  public ITitleHolder,
                  public IFontAware,
                  public IColorAware,
                  public IHashControl
{
    Q_OBJECT
    Q_INTERFACES(IRegDataClient IListable INumCaptionAware IBoundsAware IAcceptIndex IApplyToken
                     ITitleAdjustable ITitleHolder IFontAware IColorAware IHashControl)
    Q_PROPERTY(QString LinkID READ LinkID WRITE SetLinkID)
    Q_PROPERTY(QString TitleID READ TitleID WRITE SetTitleID)
    Q_PROPERTY(QString Title READ GetTitle WRITE SetTitle STORED false)
    Q_PROPERTY(QString CaptionMask READ CaptionMask WRITE SetCaptionMask)
    Q_PROPERTY(int ItemIndex READ ItemIndex WRITE SetItemIndex)
    Q_PROPERTY(TStrings* Items READ Items WRITE SetItems)
    Q_PROPERTY(int ApplyDataTypeCode READ ApplyDataTypeCode WRITE SetApplyDataTypeCode STORED false)
    Q_PROPERTY(QString DataSenderID READ DataSenderID WRITE SetDataSenderID)
    Q_PROPERTY(VclExt::TPenStyle FrameStyle READ FrameStyle WRITE SetFrameStyle)
public:
    Q_INVOKABLE explicit TRegLabel(QObject* AOwner = nullptr);
    ~TRegLabel() override;

    QString LinkID() const { return fLinkID; }
    // Replaces the ID generated by the constructor. GetHashID is worked out from this text on each
    // call, so it changes too.
    void SetLinkID(const QString& v) { fLinkID = v; }
    QString TitleID() const { return fTitleID; }
    void SetTitleID(const QString& v) { fTitleID = v; }
    QString CaptionMask() const { return fCaptionMask; }
    // Setting a mask does not format the caption again; the mask is used at the next
    // AcceptIndexValue.
    void SetCaptionMask(const QString& v) { fCaptionMask = v; }
    int ItemIndex() const { return fItemIndex; }
    void SetItemIndex(int v);
    TStrings* Items() const;
    // Copies the lines into the label's own list; the caller keeps ownership of v.
    void SetItems(TStrings* v);
    TPenStyle FrameStyle() const { return fFrameStyle; }
    void SetFrameStyle(TPenStyle v);

    int ResolveRefs() { return 0; }

    // IListable
    int GetItemCount() override;
    // May lie outside the items, since SetItemIndex stores what it is given; check it against
    // GetItemCount before using it.
    int GetCurIndex() override { return fItemIndex; }
    void SetCurIndex(int Value) override { SetItemIndex(Value); }
    void AcceptList(TStrings* List) override;
    void OutputList(TStrings* List) override;
    void DeleteItem(int Index) override;
    void ClearList() override;
    QVariant GetData(int Index) override;
    // INumCaptionAware
    bool AcceptNumCaption(TStrings* List) override;
    // IBoundsAware, IAcceptIndex, IApplyToken
    QRect GetUnionRect() override { return BoundsRect(); }
    void AcceptIndexValue(int Value) override;
    // Tokens are taken only while the index feeds the caption mask.
    bool ApplyTokenEnabled() override { return fApplyDataType == adCaption; }
    bool ApplyTokenNameAndValue(const QString& Text) override;
    // ITitleAdjustable, ITitleHolder
    void AdjustTitle() override {}
    QString GetTitle() override;
    void SetTitle(const QString& Value) override;
    // The title is the label itself, so hiding it hides the whole control.
    void SetTitleVisible(bool Value) override { SetVisible(Value); }
    // IFontAware, IColorAware
    void GetSetFont(TFont* Font) override;
    // Gives -1 for whatever is passed in and stores nothing; the frame is painted in black.
    void GetSetPenColor(TColor& Color) override { Color = TColor(-1); }
    void GetSetBrushColor(TColor& Color) override;
    void GetSetFontColor(TColor& Color) override;
    // IHashControl
    int GetHashID() override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    // Acts only with an apply type other than adNone and a living sender.
    void ApplyServerChange() override;
    void Reselect();

    QString fLinkID;
    QString fTitleID;
    // -1 means that no item is chosen.
    int fItemIndex = -1;
    std::unique_ptr<TStringList> fItems;
    QString fCaptionMask;
    // psClear means no frame: paintEvent then stops after the base drawing.
    TPenStyle fFrameStyle = psClear;
};
