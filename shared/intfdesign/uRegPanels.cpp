/*
 * Draws frames and pictures on panels and keeps bitmaps for look-up. A paint of TCanvasPanel runs
 * in a fixed order: the base panel, the frame lines, AfterPaint and last the OnPaint handler, so
 * later steps cover earlier ones. TRegGfxPnl draws its picture in AfterPaint, and TRegImagePanel
 * fills that picture from streams with a hook around the work. TRegImgPnl stands outside this
 * chain: it fetches its background by key and leaves its children to shared helpers. TRegBmpList
 * keeps two independent tables, one by name and one by key.
 */
#include "uRegPanels.h"

#include "ExceptionGuard.h"
#include "Graphics.h"
#include "TImageUtils.h"
#include "uRegImage.h"
#include "uRegCommon.h"
#include "uRegCtlUtils.h"

#include <QBuffer>
#include <QPainter>
#include <QPen>
#include <QScopedValueRollback>

// --- TCanvasPanel ---

TCanvasPanel::TCanvasPanel(QObject* AOwner) : TPanel(AOwner)
{
    SetBevelOuter(bvNone);
    SetShowCaption(false);
}

void TCanvasPanel::SetFrame(TFrameEdges Value)
{
    fFrame = Value;
    AdjustPadding();
    update();
}

void TCanvasPanel::SetFrameColor(TColor Value)
{
    fFrameColor = Value;
    update();
}

void TCanvasPanel::SetFrameWidth(int Value)
{
    // A negative width becomes 0, and paintEvent then draws no lines.
    fFrameWidth = std::clamp(Value, 0, 255);
    AdjustPadding();
    update();
}

void TCanvasPanel::AdjustPadding()
{
    // Children aligned inside the panel keep clear of its frame lines.
    TPadding* p = Padding();
    // One more than the line width. With width 3, a padding of 2 is raised to 4 while a padding of
    // 3 stays. Padding is raised but not lowered here, so a thinner frame or a dropped edge keeps
    // the room it had.
    const int room = fFrameWidth + 1;
    if (fFrame.testFlag(feLeft) && p->Left() < fFrameWidth) p->SetLeft(room);
    if (fFrame.testFlag(feTop) && p->Top() < fFrameWidth) p->SetTop(room);
    if (fFrame.testFlag(feRight) && p->Right() < fFrameWidth) p->SetRight(room);
    if (fFrame.testFlag(feBottom) && p->Bottom() < fFrameWidth) p->SetBottom(room);
}

void TCanvasPanel::resizeEvent(QResizeEvent* event)
{
    TPanel::resizeEvent(event);
    // The right and bottom lines move with the size, so the whole panel is repainted, not just the
    // newly exposed strip.
    update();
}

void TCanvasPanel::paintEvent(QPaintEvent* event)
{
    TPanel::paintEvent(event);
    QPainter p(this);
    // Canvas() is valid just for this paint. The rollback is declared after the painter, so the
    // pointer is reset before the painter goes, even when an exception passes through.
    const QScopedValueRollback<QPainter*> canvas(fCanvas, &p);
    if (fFrame && fFrameWidth > 0) {
        p.setPen(QPen(ColorToQColor(fFrameColor), fFrameWidth, Qt::SolidLine, Qt::SquareCap));
        // A pen lies half on each side of its path, so the path runs about half a width inside the
        // edge: width 1 gives an inset of 1, width 3 gives 2.
        const int inset = (fFrameWidth + 1) / 2;
        // The platform's client rectangle: right and bottom lie just outside the control.
        const int left = inset, top = inset, right = Width() - inset, bottom = Height() - inset;
        if (fFrame.testFlag(feLeft)) p.drawLine(left, top, left, bottom);
        if (fFrame.testFlag(feTop)) p.drawLine(left, top, right, top);
        if (fFrame.testFlag(feRight)) p.drawLine(right, bottom, right, top);
        if (fFrame.testFlag(feBottom)) p.drawLine(right, bottom, left, bottom);
    }
    Guarded([&] {
        AfterPaint(p);
        if (fOnPaint.Assigned()) fOnPaint(this);
    });
}

void TCanvasPanel::AfterPaint(QPainter&) {}

// --- TRegGfxPnl ---

TRegGfxPnl::TRegGfxPnl(QObject* AOwner) : TCanvasPanel(AOwner), fPicture(std::make_unique<TPicture>())
{
    fLinkID = NewLinkID();
}

TRegGfxPnl::~TRegGfxPnl() = default;

void TRegGfxPnl::SetPicture(const TPicture* Value)
{
    // Null clears the panel. Otherwise just the image is taken over, and the caller's TPicture is
    // not kept.
    SetGraphic(Value ? Value->Image() : QImage());
}

const QImage& TRegGfxPnl::Graphic() const
{
    return fPicture->Image();
}

void TRegGfxPnl::SetGraphic(const QImage& Value)
{
    fPicture->SetImage(Value);
    update();
}

void TRegGfxPnl::SetAutoSize(bool Value)
{
    // The flag leaves the panel's own size alone: AfterPaint stretches the picture over the panel
    // when it is set and draws it unscaled at the top left when it is not.
    if (Value == fAutoSize) return;
    fAutoSize = Value;
    update();
}

void TRegGfxPnl::SetTransparent(bool Value)
{
    if (Value == fTransparent) return;
    fTransparent = Value;
    update();
}

int TRegGfxPnl::GetHashID()
{
    return LinkTextToInt(fLinkID);
}

void TRegGfxPnl::AfterPaint(QPainter& Canvas)
{
    const QRect client(0, 0, Width(), Height());
    if (fPicture->Empty()) {
        Canvas.fillRect(client, ColorToQColor(Color()));
        return;
    }
    // Worked out anew at each paint, so switching Transparent off brings back the picture as it
    // was set.
    const QImage shown = fTransparent ? AutoTransparentImage(fPicture->Image()) : fPicture->Image();
    if (fAutoSize)
        Canvas.drawImage(client, shown);
    else
        Canvas.drawImage(QPoint(0, 0), shown);
}

// --- TRegImagePanel ---

TRegImagePanel::TRegImagePanel(QObject* AOwner) : TRegGfxPnl(AOwner) {}

void TRegImagePanel::StreamProc(QIODevice*, int) {}

bool TRegImagePanel::LoadPicture(QIODevice* Stream, int Flags)
{
    // The hook runs before the null check, so an override must be ready for a null stream, as it
    // must in ClearPicture.
    StreamProc(Stream, Flags | spLoad | spBefore);
    if (!Stream) return false;
    // Rewinds after the hook, which may have moved the position.
    Stream->seek(0);
    const TGraphicPtr graphic = TImageUtils::LoadImageFromStream(Stream, false);
    // Data that gives no picture clears the panel, and the result is still true; false just means
    // that there was no stream.
    SetGraphic(graphic ? graphic->Image : QImage());
    StreamProc(Stream, Flags | spLoad | spAfter);
    return true;
}

bool TRegImagePanel::SavePicture(QIODevice* Stream, bool AsBitmap)
{
    if (Picture()->Empty()) return false;
    StreamProc(Stream, spSave | spBefore);
    const bool ok = TImageUtils::SavePictureToStream(Stream, Picture(), AsBitmap);
    StreamProc(Stream, spSave | spAfter);
    return ok;
}

void TRegImagePanel::ClearPicture()
{
    SetGraphic(QImage());
    StreamProc(nullptr, spClear | spAfter);
}

// --- TSimpleImage ---

TSimpleImage::TSimpleImage(QObject* AOwner) : TImage(AOwner)
{
    fLinkID = NewLinkID();
}

int TSimpleImage::GetHashID()
{
    return LinkTextToInt(fLinkID);
}

// --- TRegImgPnl ---

TRegImgPnl::TRegImgPnl(QObject* AOwner) : TImagePanel(AOwner)
{
    fLinkID = NewLinkID();
    SetBevelInner(bvNone);
    SetBevelOuter(bvNone);
    SetShowCaption(false);
    SetAutoSize(false);
    SetCaption(QString());
    CreateFunc = GetDefCreateCtlFunc();
    fSpaceInfo = TSpaceInfo::Create({10, 7}, {7, 7}, orVertical, alRight);
}

void TRegImgPnl::AcceptTokens(const QString& Tokens)
{
    // Stores the string without handing it to the children, unlike TRegPanel::AcceptTokens.
    if (Tokens != fTokenStr) fTokenStr = Tokens;
}

void TRegImgPnl::SetTargetStr(const QString& Value)
{
    if (Value == fTargetStr) return;
    fTargetStr = Value;
    // During page reading the key is just stored, and Loaded fetches the picture afterwards.
    if (!IsLoading()) LoadBackImage();
}

void TRegImgPnl::Loaded()
{
    TImagePanel::Loaded();
    if (!fTargetStr.isEmpty()) LoadBackImage();
}

void TRegImgPnl::LoadBackImage()
{
    if (fTargetStr.isEmpty()) {
        TPicture none;
        SetPicture(&none);
        return;
    }
    QBuffer stream;
    stream.open(QIODevice::ReadWrite);
    // A failed fetch, like unreadable data below, leaves the former picture on show. The target
    // name is passed by address so that the fetch can fill it in.
    if (!LoadImageToStream(&stream, fTargetStr, &fTargetName)) return;
    // Writing leaves the position at the end of the buffer; without the rewind there would be
    // nothing to read.
    stream.seek(0);
    TPicture loaded;
    if (TImageUtils::LoadPictureFromStream(&stream, &loaded)) SetPicture(&loaded);
}

int TRegImgPnl::AcceptSelectionGroup(const TSelectionRecArray& Recs)
{
    return AcceptSelectionGroupEx(this, Recs, fSpaceInfo, fChildEvent, CreateFunc);
}

TControl* TRegImgPnl::GetChild(int Index)
{
    return Index >= 0 && Index < ControlCount() ? Controls(Index) : nullptr;
}

void TRegImgPnl::RemoveChildren()
{
    RemoveChildrenEx(this, fChildEvent);
}

void TRegImgPnl::ResizeGroup(int)
{
    // The caller's options are not used: width and height are set whatever is passed, unlike in
    // TRegPanel::ResizeGroup.
    ResizeGroupEx(this, fSpaceInfo, fChildEvent, csoSetWidth | csoSetHeight, true);
}

void TRegImgPnl::AdjustChildren()
{
    AdjustChildrenEx(this, fSpaceInfo);
}

void TRegImgPnl::UpdateChildren()
{
    UpdateChildrenEx(this, fChildEvent);
}

void TRegImgPnl::RenumberChildren()
{
    RenumberChildrenEx(this, fSpaceInfo);
}

bool TRegImgPnl::CanResize()
{
    return Align() == alNone || Align() == alCustom;
}

void TRegImgPnl::ResizeChildren(const TGetSizeFunc& Func, bool Value)
{
    ResizeChildrenBySizeFunc(this, Func, Value);
}

int TRegImgPnl::GetHashID()
{
    return LinkTextToInt(fLinkID);
}

// --- TRegBmpList ---

void TRegBmpList::AddBitmap(const QString& Key, const QString& Name, const QImage& Bitmap)
{
    const QString name = Name.toLower(), key = Key.toLower();
    // The tables are checked apart. A second bitmap with a taken name but a new key is found by
    // that key, while the name still gives the first one.
    if (!fNames.contains(name)) fNames.insert(name, Bitmap);
    if (!key.isEmpty() && !fKeys.contains(key)) fKeys.insert(key, Bitmap);
}

QImage TRegBmpList::GetByName(const QString& Name) const
{
    return fNames.value(Name.toLower());
}

QImage TRegBmpList::GetByKey(const QString& Key) const
{
    return fKeys.value(Key.toLower());
}

QImage TRegBmpList::GetBitmap(const QString& NameOrKey) const
{
    if (NameOrKey.isEmpty()) return {};
    // The "$" stays part of the key, so a key must have been added with it to be found here. A
    // name that begins with "$" is reached through GetByName instead.
    return NameOrKey.startsWith(u'$') ? GetByKey(NameOrKey) : GetByName(NameOrKey);
}

void TRegBmpList::ClearAll()
{
    // Images handed out earlier stay valid, as QImage shares its data by reference count.
    fNames.clear();
    fKeys.clear();
}
