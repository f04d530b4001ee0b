#pragma once

// The painted pictures of the device pages: a picture chosen by an item index from a list of image
// keys (TRegImage), the same bound to one register bit or small value (TRegBitImg), and a shape whose
// colours the page designer reads and sets (TRegShape). A key's picture comes from the device window's
// picture function, or as a drawing (request 405) or a stored image (request 404).

#include "ExtCtrlsExt.h"
#include "Graphics.h"
#include "uDesignTypes.h"
#include "uDataTypes.h"
#include "uLibTypes.h"
#include "uRegCtlBinding.h"
#include "uRegCtlTypes.h"
#include "uRegTitledCtl.h"

#include <QImage>
#include <QPointer>
#include <memory>

class QIODevice;
class TCanvasPainter;
class TStringList;
class TStrings;

class TRegImage : public TRegTitledCtl<TPaintBox>,
                  public TRegSenderLink,
                  public ITargetAware,
                  public IDesignMode,
                  public IImageAware,
                  public IPictureAware,
                  public IChartLoadSave,
                  public IZoomAware,
                  public IHashControl
{
    Q_OBJECT
    Q_INTERFACES(IRegDataClient ITargetAware ITitleAdjustable ITitleHolder IBoundsAware IDesignMode IImageAware
                     IPictureAware IChartLoadSave IZoomAware IHashControl)
    Q_PROPERTY(TBoundLabel* EditLabel READ EditLabel)
    Q_PROPERTY(Vcl::TLabelPosition LabelPosition READ LabelPosition WRITE SetLabelPosition)
    Q_PROPERTY(int LabelSpacing READ LabelSpacing WRITE SetLabelSpacing)
    Q_PROPERTY(QString Title READ GetTitle WRITE SetTitle)
    Q_PROPERTY(QString CaptionMask READ CaptionMask WRITE SetCaptionMask)
    Q_PROPERTY(QString LinkID READ LinkID WRITE SetLinkID)
    Q_PROPERTY(TStrings* ImageKeys READ ImageKeys WRITE SetImageKeys)
    Q_PROPERTY(int ItemIndex READ ItemIndex WRITE SetItemIndex)
    Q_PROPERTY(QString DataSenderID READ DataSenderID WRITE SetDataSenderID)
    Q_PROPERTY(int ApplyDataTypeCode READ ApplyDataTypeCode WRITE SetApplyDataTypeCode STORED false)
    Q_PROPERTY(int InverseCount READ InverseCount WRITE SetInverseCount)
    Q_PROPERTY(bool UseImage READ UseImage WRITE SetUseImage)
    Q_PROPERTY(bool AutoSize READ AutoSize WRITE SetAutoSize)
    Q_PROPERTY(bool Transparent READ Transparent WRITE SetTransparent)
    Q_PROPERTY(bool ReadOnly READ ReadOnly WRITE SetReadOnly)
public:
    Q_INVOKABLE explicit TRegImage(QObject* AOwner = nullptr);
    ~TRegImage() override;

    QString CaptionMask() const { return fCaptionMask; }
    void SetCaptionMask(const QString& v) { fCaptionMask = v; }
    QString LinkID() const { return fLinkID; }
    void SetLinkID(const QString& v) { fLinkID = v; }
    TStrings* ImageKeys() const;
    // Copies the keys; an ItemIndex of -1 becomes 0 when there is a key; shows the current key.
    void SetImageKeys(TStrings* Keys);
    int ItemIndex() const { return fItemIndex; }
    // Appends empty keys up to Value and shows its picture; nothing when unchanged.
    void SetItemIndex(int Value);
    int InverseCount() const { return fInverseCount; }
    void SetInverseCount(int Value);
    bool UseImage() const { return fUseImage; }
    // A change keeps the key and loads its picture again.
    void SetUseImage(bool Value);
    bool AutoSize() const { return fAutoSize; }
    void SetAutoSize(bool Value);
    bool Transparent() const { return fTransparent; }
    void SetTransparent(bool Value);
    bool ReadOnly() const { return fReadOnly; }
    void SetReadOnly(bool Value) { fReadOnly = Value; }

    // What the control shows; a null image for none.
    const QImage& Graphic() const;
    void SetGraphic(const QImage& Image);
    void SetPicture(const TPicture* Picture);
    // The key of ItemIndex; empty outside the keys.
    QString CurImageKey() const;
    // The sender's index, reversed below InverseCount (Algorithms of the picture index).
    int GetDataIndex();
    void LoadPictureByKey(const QString& Key);
    void LoadChartOrImage(const QString& Key);
    bool LoadImage(const QString& Key);
    // IZoomAware: renders the current key again at the control's new size with zoom M / D.
    void ChangeScale(int M, int D) override;
    // The click: steps to the next key when not ReadOnly and there are two keys or more.
    void OnChangeEvent(QObject* Sender);
    void Click() override;
    // The title label shows and hides with the picture.
    void SetVisible(bool Value) override;

    // ITargetAware
    void SetTargetStr(const QString& Value) override;
    QString GetTargetStr() override { return CurImageKey(); }
    // IDesignMode
    void SetDesignMode(bool Value) override;
    // IImageAware
    void UpdateImage() override;
    // IPictureAware
    void ClearPicture() override;
    bool LoadPicture(QIODevice* Stream, int Flags) override;
    bool SavePicture(QIODevice* Stream, bool AsBitmap) override;
    // IChartLoadSave
    bool LoadChart(const QString& Key, const QSize& Size) override;
    int SaveChart(TStrings* Lines, const QString& Key, const QSize& Size) override;
    // IHashControl
    int GetHashID() override;

protected:
    void Paint() override;
    void Loaded() override;
    void ApplyServerChange() override;
    // Sets key Index (appending empty keys up to it) without loading anything.
    void PutKey(int Index, const QString& Value);

    // The picture shown; always a 32-bit image.
    std::unique_ptr<TPicture> fPicture;
    int fItemIndex = -1;

private:
    void KeysChanged();
    void Repaint();

    std::unique_ptr<TCanvasPainter> fPainter;
    std::unique_ptr<TStringList> fImageKeys;
    QImage fImageBitmap;
    QString fCaptionMask;
    QString fLinkID;
    int fInverseCount = -1;
    bool fAutoSize = false;
    bool fTransparent = false;
    bool fNeedFrame = true;
    bool fReadOnly = true;
    bool fNativeSize = false;
    bool fUseImage = false;
    bool fKeysInternal = false;
};

class TRegBitImg : public TRegImage, public IAcceptSelectionRec, public ISmartLoadable, public IMessageAware
{
    Q_OBJECT
    Q_INTERFACES(IAcceptSelectionRec IManagerAware ISmartLoadable IMessageAware)
    Q_PROPERTY(int DataOffset READ DataOffset WRITE SetDataOffset)
    Q_PROPERTY(int DataSize READ DataSize WRITE SetDataSize)
    Q_PROPERTY(QString Template READ Template WRITE SetTemplate)
    Q_PROPERTY(QString TokenSizeStr READ TokenSizeStr WRITE SetTokenSizeStr)
    Q_PROPERTY(QString TokenValueStr READ TokenValueStr WRITE SetTokenValueStr)
    Q_PROPERTY(int BitIndex READ BitIndex WRITE SetBitIndex)
    Q_PROPERTY(int BitShift READ BitShift WRITE SetBitShift)
    Q_PROPERTY(QString BitName READ BitName WRITE SetBitName)
    Q_PROPERTY(QString OnKey READ OnKey WRITE SetOnKey STORED false)
    Q_PROPERTY(QString OffKey READ OffKey WRITE SetOffKey STORED false)
public:
    Q_INVOKABLE explicit TRegBitImg(QObject* AOwner = nullptr);
    ~TRegBitImg() override;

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
    int BitShift() const { return fInfoRec.BitShift; }
    void SetBitShift(int v) { fInfoRec.BitShift = std::int16_t(v); }
    QString BitName() const { return fInfoRec.BitName; }
    void SetBitName(const QString& v) { fInfoRec.BitName = v; }
    QString OnKey() const;
    void SetOnKey(const QString& Value);
    QString OffKey() const;
    void SetOffKey(const QString& Value);
    // Where the value lies once bound (its offset includes the token offsets).
    const TInfoRec& InfoRec() const { return fInfoRec; }
    bool IsLoaded() const { return fMemRec.Ready(); }

    // Description text of a bit picture; the error text says why one was refused.
    void AcceptIniParams(TStrings* Params);
    void ParseItemCaption(const QString& Caption);
    bool SetOutlook(TStrings* Params);

    // IAcceptSelectionRec
    bool AcceptSelectionRec(const TSelectionRec& Rec) override;
    // ISmartLoadable
    void SetManager(QObject* Manager) override { fManager = Manager; }
    void LoadWithParams(const TDataSizeRec& Source, bool DirectSave, const TNotifyEvent& ChangeEvent) override;
    void LoadBySource(const TDataSizeRec& Source, bool DirectSave) override;
    void SetTemplateRec(const TTemplateRec& Rec) override { fTemplateRec.TokenValueStr = Rec.TokenValueStr; }
    void ClearReadyState() override;
    void LazyLoad() override {}
    void RefreshOutlook() override;
    void Save() override;
    // IMessageAware
    QString GetLastErrorMessage() override { return fErrorMessage; }
    void SetErrorMessage(const QString& Value) override { fErrorMessage = Value; }

private:
    void SetStateKey(int State, const QString& Value);

    QPointer<QObject> fManager;
    TDataRec fDataRec;
    TInfoRec fInfoRec;
    TMemRec fMemRec;
    TTemplateRec fTemplateRec;
    QString fErrorMessage;
};

class TRegShape : public TShape, public IColorAware, public IHashControl
{
    Q_OBJECT
    Q_INTERFACES(IColorAware IHashControl)
    Q_PROPERTY(QString LinkID READ LinkID WRITE SetLinkID)
public:
    Q_INVOKABLE explicit TRegShape(QObject* AOwner = nullptr);

    QString LinkID() const { return fLinkID; }
    void SetLinkID(const QString& v) { fLinkID = v; }

    // IColorAware: clNone asks for the colour, any other value sets it and is answered with 0.
    void GetSetPenColor(TColor& Color) override;
    void GetSetBrushColor(TColor& Color) override;
    // A shape has no font: always -1.
    void GetSetFontColor(TColor& Color) override { Color = TColor(-1); }
    // IHashControl
    int GetHashID() override;

private:
    QString fLinkID;
};

// A bitmap shown transparent: every pixel of the colour of its bottom-left pixel becomes clear.
QImage AutoTransparentImage(const QImage& Image);

// The published "Color" of Control, or Default when it has none.
TColor GetColorValueDef(QObject* Control, TColor Default);

namespace uRegImage_impl {
// Whether a drawing's first line opens one: the original drawing header or an SVG document.
bool OpensDrawing(const QString& Line);
// The scale factor of the page; a fresh work entry (0) counts as 1.
double PageScaleFactor();
} // namespace uRegImage_impl
