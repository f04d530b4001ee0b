/*
 * Shows a picture picked by index from a list of keys, lets a bound register value drive that
 * index, and gives a shape's colours to a caller that reads or sets them. Changes of index, keys
 * or image preference end in UpdateImage, which turns the current key into a picture by value, as
 * a drawing, or from a stored image. Whatever loads passes through SetGraphic, and Paint draws the
 * result. While the control is loading, the setters only record their values, and Loaded then
 * fetches the picture. The register-bound picture adds binding and refresh steps that end in
 * SetItemIndex, so it has no painting of its own.
 */
#include "uRegImage.h"

#include "CanvasPainter.h"
#include "Exception.h"
#include "Graphics.h"
#include "TImageUtils.h"
#include "TStrings.h"
#include "TypInfo.h"
#include "uDataProcs.h"
#include "uDesignTypes.h"
#include "uRegCommon.h"
#include "uRegCtlUtils.h"
#include "uRegIniList.h"

#include <QBuffer>
#include <QPainter>
#include <QPen>
#include <QScopedValueRollback>

namespace uRegImage_impl {

// The scale factor of the page; a fresh work entry (0) counts as 1.
double PageScaleFactor()
{
    const double f = GetScaleFactor();
    return f > 0 ? f : 1.0;
}

} // namespace uRegImage_impl

// The comparison covers all 32 bits, alpha included, so with a key of 0xFFFFFFFF a pixel of
// 0xFFFFFFFE stays opaque. The work is done on a converted copy, and the caller's image is left as
// it was.
QImage AutoTransparentImage(const QImage& Image)
{
    if (Image.isNull() || Image.height() < 1) return Image;
    QImage out = Image.convertToFormat(QImage::Format_ARGB32);
    const QRgb key = out.pixel(0, out.height() - 1);
    for (int y = 0; y < out.height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(out.scanLine(y));
        for (int x = 0; x < out.width(); ++x)
            if (line[x] == key) line[x] = 0;
    }
    return out;
}

namespace uRegImage_impl {

// Whether a drawing's first line opens one: the original drawing header or an SVG document.
bool OpensDrawing(const QString& Line)
{
    // The test is case-sensitive, but leading blanks are ignored. Only the start of the line is
    // looked at, so an XML declaration is accepted whatever document follows it.
    const QString s = Line.trimmed();
    return s.startsWith(QLatin1String("<surface version=\"")) || s.startsWith(QLatin1String("<?xml")) ||
           s.startsWith(QLatin1String("<svg"));
}

} // namespace uRegImage_impl

// --- TRegImage ---

TRegImage::TRegImage(QObject* AOwner)
    : TRegTitledCtl<TPaintBox>(AOwner, 3), TRegSenderLink(this, adNone), fPicture(std::make_unique<TPicture>()),
      fPainter(std::make_unique<TCanvasPainter>()), fImageKeys(std::make_unique<TStringList>())
{
    SetInitialBounds(50, 50);
    SetColor(clBtnFace);
    fLinkID = NewLinkID();
    // Keys filled in place (form text, the designer) count as new keys.
    fImageKeys->OnChange = [this](TStrings*) {
        // The flag is up while this class edits the list itself. Without it, PutKey and
        // SetItemIndex would load a picture for keys that are only half filled in.
        if (!fKeysInternal) KeysChanged();
    };
    // A renamed control takes its name as the title only while the label is still empty, so a
    // title already given is kept.
    connect(this, &QObject::objectNameChanged, this, [this](const QString& name) {
        if (fEditLabel && fEditLabel->Caption().isEmpty() && !IsDesignMode()) SetTitle(name);
    });
}

TRegImage::~TRegImage()
{
    // The handler captures this object, so it is detached before the members are destroyed and
    // can't run on a control that is partly gone.
    fImageKeys->OnChange = nullptr;
    LeaveSender();
}

TStrings* TRegImage::ImageKeys() const
{
    return fImageKeys.get();
}

void TRegImage::SetImageKeys(TStrings* Keys)
{
    if (Keys == fImageKeys.get()) return;
    {
        // Assigning may signal more than once. The guard holds those signals back, and the one
        // KeysChanged call below does the work after the list is complete.
        const QScopedValueRollback<bool> keep(fKeysInternal, true);
        if (Keys)
            fImageKeys->Assign(*Keys);
        else
            fImageKeys->Clear();
    }
    KeysChanged();
}

void TRegImage::KeysChanged()
{
    if (fItemIndex < 0 && fImageKeys->Count() > 0) fItemIndex = 0;
    if (!IsLoading()) UpdateImage();
}

// The list grows to fit the index: with one key and a Value of 3, three empty keys are added,
// making four. A negative Value adds nothing and clears the picture, because CurImageKey is then
// empty.
void TRegImage::SetItemIndex(int Value)
{
    if (Value == fItemIndex) return;
    fItemIndex = Value;
    if (Value >= 0) {
        const QScopedValueRollback<bool> keep(fKeysInternal, true);
        while (fImageKeys->Count() <= Value)
            fImageKeys->Add(QString());
    }
    if (!IsLoading()) UpdateImage();
}

void TRegImage::SetInverseCount(int Value)
{
    if (Value == fInverseCount) return;
    fInverseCount = Value;
    // The inversion belongs to the sender's index, so that index is applied again instead of the
    // picture being reloaded.
    ApplyServerChange();
}

void TRegImage::SetUseImage(bool Value)
{
    if (Value == fUseImage) return;
    fUseImage = Value;
    if (!IsLoading()) UpdateImage();
}

void TRegImage::SetAutoSize(bool Value)
{
    if (Value == fAutoSize) return;
    fAutoSize = Value;
    Repaint();
}

void TRegImage::SetTransparent(bool Value)
{
    if (Value == fTransparent) return;
    fTransparent = Value;
    Repaint();
}

void TRegImage::SetDesignMode(bool Value)
{
    fNeedFrame = Value;
    Repaint();
}

void TRegImage::Repaint()
{
    update();
}

void TRegImage::Loaded()
{
    // The setters skipped their loading until now, so the picture is fetched once, with the index,
    // keys and UseImage all in place.
    TRegTitledCtl<TPaintBox>::Loaded();
    if (fItemIndex < 0 && fImageKeys->Count() > 0) fItemIndex = 0;
    UpdateImage();
}

int TRegImage::GetHashID()
{
    return LinkTextToInt(fLinkID);
}

// --- pictures ---

const QImage& TRegImage::Graphic() const
{
    return fPicture->Image();
}

void TRegImage::SetGraphic(const QImage& Image)
{
    fPicture->SetImage(Image.isNull() ? QImage() : Image.convertToFormat(QImage::Format_ARGB32));
    Repaint();
}

void TRegImage::SetPicture(const TPicture* Picture)
{
    SetGraphic(Picture ? Picture->Image() : QImage());
}

void TRegImage::ClearPicture()
{
    fPicture->Clear();
    Repaint();
}

QString TRegImage::CurImageKey() const
{
    return fItemIndex >= 0 && fItemIndex < fImageKeys->Count() ? fImageKeys->Get(fItemIndex) : QString();
}

void TRegImage::SetTargetStr(const QString& Value)
{
    // A key needs a position to be stored at, so a control without an index takes the first one.
    if (fItemIndex < 0) fItemIndex = 0;
    PutKey(fItemIndex, Value);
    UpdateImage();
}

void TRegImage::PutKey(int Index, const QString& Value)
{
    const QScopedValueRollback<bool> keep(fKeysInternal, true);
    while (fImageKeys->Count() <= Index)
        fImageKeys->Add(QString());
    fImageKeys->Put(Index, Value);
}

void TRegImage::UpdateImage()
{
    LoadPictureByKey(CurImageKey());
}

// The sources are tried in order: an empty key clears the picture, then the key is resolved by
// value, and last comes a drawing or stored image. If none of them delivers, SetGraphic isn't
// called and the previous picture stays.
void TRegImage::LoadPictureByKey(const QString& Key)
{
    if (Key.isEmpty()) {
        ClearPicture();
        return;
    }
    TPicture byValue;
    if (AssignPictureByValue(&byValue, Key)) {
        SetGraphic(byValue.Image());
        return;
    }
    LoadChartOrImage(Key);
}

void TRegImage::LoadChartOrImage(const QString& Key)
{
    // Small pages show stored images: a drawing is not readable below half size.
    const bool tryChart = !fUseImage && uRegImage_impl::PageScaleFactor() >= 0.5;
    // A scale of 0.5 still tries the drawing, while 0.4 goes straight to the stored image, as
    // UseImage does at any scale.
    if (tryChart && LoadChart(Key, QSize())) return;
    LoadImage(Key);
}

// The request fills the local line list through rec, and Res must be above zero for the lines to
// be used. False tells LoadChartOrImage to fall back to the stored image, and until the last step
// the shown picture is untouched.
bool TRegImage::LoadChart(const QString& Key, const QSize&)
{
    TStringList lines;
    TChartDataRec rec;
    rec.ImageKey = Key;
    rec.List = &lines;
    rec.DoRead = true;
    TRequestRec<TChartDataRec> request(rec);
    InvokeEditIntfEvent(&request, 405);
    if (rec.Res <= 0) return false;
    // A drawing that cannot be read counts as missing: the stored image is tried instead.
    if (!fPainter->LoadFromLines(lines.ToStringList())) return false;
    fPainter->SetBackgroundColor(ColorToQColor(GetColorValueDef(Parent(), Color())));
    QSize size;
    // In native mode the control's own size is used and the zoom is left alone, because
    // ChangeScale has just set it. Otherwise the size comes from the answer, or from the drawing
    // when the answer has none, and the page scale becomes the zoom.
    if (fNativeSize) {
        size = QSize(Width(), Height());
    } else {
        size = rec.ImageSize.isEmpty() ? fPainter->ImageSize() : rec.ImageSize;
        fPainter->SetZoom(uRegImage_impl::PageScaleFactor());
    }
    fPainter->PaintTo(fImageBitmap, size, fNativeSize);
    if (fImageBitmap.isNull()) return false;
    SetGraphic(fImageBitmap);
    return true;
}

// Text of fewer than two lines, or whose first line opens no drawing, is refused with 0, as is a
// save with no key given and none current. Otherwise the result is the request's own answer.
int TRegImage::SaveChart(TStrings* Lines, const QString& Key, const QSize& Size)
{
    if (!Lines || Lines->Count() < 2 || !uRegImage_impl::OpensDrawing(Lines->Get(0))) return 0;
    const QString key = Key.isEmpty() ? CurImageKey() : Key;
    if (key.isEmpty()) return 0;
    TChartDataRec rec;
    rec.ImageKey = key;
    rec.List = Lines;
    // A default QSize is -1 by -1 and counts as invalid, so it is sent as 0 by 0.
    rec.ImageSize = Size.isValid() ? Size : QSize(0, 0);
    rec.DoRead = false;
    TRequestRec<TChartDataRec> request(rec);
    InvokeEditIntfEvent(&request, 405);
    return rec.Res;
}

bool TRegImage::LoadImage(const QString& Key)
{
    QBuffer stream;
    stream.open(QIODevice::ReadWrite);
    if (!LoadImageToStream(&stream, Key)) return false;
    // Flags of 0 only show the picture; the stored image isn't written back under its key.
    return LoadPicture(&stream, 0);
}

// Flag 32 also stores the stream, and 16 together with 32 stores it before decoding: 48 saves
// first, 32 saves afterwards, and 16 alone has no effect. Storing doesn't depend on decoding, so
// the return value tells only whether the picture could be shown.
bool TRegImage::LoadPicture(QIODevice* Stream, int Flags)
{
    if (!Stream) return false;
    const bool store = (Flags & 32) != 0;
    const bool storeFirst = store && (Flags & 16) != 0;
    QString key;
    if (store) {
        key = CurImageKey();
        // An image without a key gets a new one. It is entered in the list only when an index is
        // selected, and PutKey does so without starting a load.
        if (key.isEmpty()) {
            key = NewLinkID();
            if (fItemIndex >= 0) PutKey(fItemIndex, key);
        }
    }
    if (storeFirst) SaveImageByStream(Stream, key);
    // Decoding has to start at the beginning, wherever the caller or the save above left the
    // position.
    Stream->seek(0);
    TPicture loaded;
    const bool ok = TImageUtils::LoadPictureFromStream(Stream, &loaded);
    if (ok) SetGraphic(loaded.Image());
    if (store && !storeFirst) SaveImageByStream(Stream, key);
    return ok;
}

bool TRegImage::SavePicture(QIODevice* Stream, bool AsBitmap)
{
    return Stream && !fPicture->Empty() && TImageUtils::SavePictureToStream(Stream, fPicture.get(), AsBitmap);
}

void TRegImage::ChangeScale(int M, int D)
{
    if (M <= 0 || D <= 0) return;
    const QString key = CurImageKey();
    if (key.isEmpty()) return;
    // The flag makes LoadChart keep the zoom set below, for example 1.5 for M = 3 and D = 2, and
    // is restored on return.
    const QScopedValueRollback<bool> native(fNativeSize, true);
    fPainter->SetZoom(double(M) / D);
    LoadPictureByKey(key);
}

// --- sender and clicks ---

int TRegImage::GetDataIndex()
{
    auto* list = qobject_cast<IListable*>(fDataSender.data());
    const int c = list ? list->GetCurIndex() : -1;
    // With InverseCount 3, indexes 0 to 3 become 3 to 0 and 5 stays 5. The default of -1 leaves
    // real indexes alone, but turns the -1 of a missing list into 0.
    if (fInverseCount >= c) return fInverseCount - c;
    return c;
}

void TRegImage::ApplyServerChange()
{
    if (fApplyDataType == adNone) return;
    SetApplyDataTypeForControl(this, GetDataIndex(), fApplyDataType, nullptr);
}

void TRegImage::OnChangeEvent(QObject*)
{
    // ReadOnly starts as true, so clicks do nothing until it is switched off. After the last key
    // the step wraps round: with three keys, index 2 goes to 0.
    if (fReadOnly || fItemIndex < 0 || fImageKeys->Count() < 2) return;
    SetItemIndex((fItemIndex + 1) % fImageKeys->Count());
}

void TRegImage::SetVisible(bool Value)
{
    TRegTitledCtl<TPaintBox>::SetVisible(Value);
    if (fEditLabel) fEditLabel->SetVisible(Value);
}

void TRegImage::Click()
{
    TRegTitledCtl<TPaintBox>::Click();
    OnChangeEvent(this);
}

void TRegImage::Paint()
{
    TPaintBox::Paint();
    QPainter& p = *Canvas()->Painter();
    const QRect client(0, 0, Width(), Height());
    if (fPicture->Empty()) {
        if (fNeedFrame) {
            p.setPen(QPen(Qt::black, 1, Qt::DashLine));
            p.setBrush(Qt::NoBrush);
            // A one-pixel outline reaches one pixel beyond the rectangle's width and height, so
            // both are reduced to keep the right and bottom edges inside the control.
            p.drawRect(client.adjusted(0, 0, -1, -1));
        } else {
            p.fillRect(client, ColorToQColor(GetColorValueDef(Parent(), Color())));
        }
        return;
    }
    // Transparency is applied to a copy at each paint. The stored picture keeps its pixels, which
    // is why switching the property needs only a repaint.
    const QImage shown = fTransparent ? AutoTransparentImage(fPicture->Image()) : fPicture->Image();
    // AutoSize stretches the picture to the control, without keeping its proportions; the
    // control's bounds don't change.
    if (fAutoSize)
        p.drawImage(client, shown);
    else
        p.drawImage(QPoint(0, 0), shown);
}

// --- TRegBitImg ---

TRegBitImg::TRegBitImg(QObject* AOwner) : TRegImage(AOwner)
{
    SetInitialBounds(26, 20);
    fInfoRec.LinkID = LinkID();
    PutKey(1, QString()); // the off and on keys, empty; no state until the value is read
}

TRegBitImg::~TRegBitImg() = default;

QString TRegBitImg::OffKey() const
{
    return ImageKeys()->Count() > 0 ? ImageKeys()->Get(0) : QString();
}

QString TRegBitImg::OnKey() const
{
    return ImageKeys()->Count() > 1 ? ImageKeys()->Get(1) : QString();
}

void TRegBitImg::SetOffKey(const QString& Value)
{
    SetStateKey(0, Value);
}

void TRegBitImg::SetOnKey(const QString& Value)
{
    SetStateKey(1, Value);
}

void TRegBitImg::SetStateKey(int State, const QString& Value)
{
    if ((State == 0 ? OffKey() : OnKey()) == Value) return;
    PutKey(State, Value);
    // Only the key of the state on show needs loading; the other is fetched when the value
    // switches to it.
    if (ItemIndex() == State && !IsLoading()) UpdateImage();
}

void TRegBitImg::LoadWithParams(const TDataSizeRec& Source, bool DirectSave, const TNotifyEvent&)
{
    LoadBySource(Source, DirectSave);
}

void TRegBitImg::LoadBySource(const TDataSizeRec& Source, bool DirectSave)
{
    // Binding is done only while the record isn't ready, and later calls just refresh. The offset
    // is worked out before binding because BindToSource receives it in the info record. If binding
    // fails, the method returns with the picture unchanged.
    if (!fMemRec.Ready()) {
        CalcRealOffsetForInfoRec(fInfoRec, fTemplateRec);
        fInfoRec.DataType = fInfoRec.BitIndex >= 0 ? dtBit : dtInteger;
        if (!BindToSource(Source, fInfoRec, DirectSave, fMemRec, fErrorMessage)) return;
    }
    RefreshOutlook();
}

void TRegBitImg::ClearReadyState()
{
    ClearBinding(fMemRec, fInfoRec);
}

void TRegBitImg::RefreshOutlook()
{
    if (!fMemRec.Ready()) return;
    MemToDataVar(fMemRec, fInfoRec, fDataRec);
    const int value = fInfoRec.DataType == dtBit ? (fDataRec.VBool ? 1 : 0) : fDataRec.VInt;
    // The mask keeps the index within 0 to 255. SetItemIndex appends keys up to the index, so an
    // unmasked large value would grow the list to match; 256 shows key 0 and -1 shows key 255.
    SetItemIndex(value & 0xFF);
}

void TRegBitImg::Save()
{
    if (fMemRec.Ready()) SaveToRoot(fMemRec);
}

bool TRegBitImg::AcceptSelectionRec(const TSelectionRec& Rec)
{
    // Stays false if the callback isn't run, so a record that yields no list counts as not
    // accepted.
    bool accepted = false;
    AcceptSelectionList(Rec, [&](TStrings* List) { accepted = SetOutlook(List); });
    return accepted;
}

bool TRegBitImg::SetOutlook(TStrings* Params)
{
    AcceptIniParams(Params);
    return fErrorMessage.isEmpty();
}

void TRegBitImg::AcceptIniParams(TStrings* Params)
{
    TRegIniList ini;
    if (!ReadDescription(ini, Params, tiImage, fErrorMessage)) return;
    // Only an item with exactly an off and an on state is one bit.
    SetBitIndex(ini.GetBitIndex());
    // Parsing the caption reads the bit index, so that has to be set first.
    ParseItemCaption(ini.ItemCaption());
    TakeItemPlace(ini, fTemplateRec, fInfoRec);
    // A two-state picture starts in its off state, before any register value has been read.
    if (ImageKeys()->Count() == 2) SetItemIndex(0);
}

// For a bit, "Ready [RDY]" gives the bit name "RDY" and the title text before the bracket. With no
// closing bracket, or nothing between the two, the name is empty and the whole caption is the
// title. Without a bit index, brackets have no special meaning.
void TRegBitImg::ParseItemCaption(const QString& Caption)
{
    if (fInfoRec.BitIndex < 0) {
        fInfoRec.BitName.clear();
        SetTitle(Caption);
        return;
    }
    const qsizetype open = Caption.indexOf(u'[');
    const qsizetype close = open >= 0 ? Caption.indexOf(u']', open + 1) : -1;
    fInfoRec.BitName = close > open ? Caption.mid(open + 1, close - open - 1) : QString();
    SetTitle(fInfoRec.BitName.isEmpty() ? Caption : Caption.left(open));
}

// --- TRegShape ---

TRegShape::TRegShape(QObject* AOwner) : TShape(AOwner)
{
    fLinkID = NewLinkID();
    Brush()->SetColor(clSilver);
}

void TRegShape::GetSetPenColor(TColor& Color)
{
    // Since clNone is the question, it can't be set as a colour through this call.
    if (Color == clNone) {
        Color = Pen()->Color();
        return;
    }
    Pen()->SetColor(Color);
    Color = 0;
}

void TRegShape::GetSetBrushColor(TColor& Color)
{
    if (Color == clNone) {
        Color = Brush()->Color();
        return;
    }
    Brush()->SetColor(Color);
    Color = 0;
}

int TRegShape::GetHashID()
{
    return LinkTextToInt(fLinkID);
}

TColor GetColorValueDef(QObject* Control, TColor Default)
{
    // The property is checked before it is read, so a parent without a published colour falls back
    // to Default. The picture code passes its own colour there, which means the parent's colour
    // wins when it has one.
    if (!Control || !IsPublishedProp(Control, QStringLiteral("Color"))) return Default;
    return TColor(GetPropValue(Control, QStringLiteral("Color"), false).toInt());
}
