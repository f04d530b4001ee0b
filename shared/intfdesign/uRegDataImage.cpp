/*
 * Shows a register field as one picture out of an image list and lets a click step the field to
 * its next value. A bit list taken from the ini parameters says which register bits make up the
 * value; that value plus a shift picks the image. A click reads the bits, writes the next value
 * back, refreshes the picture and then notifies the listener. The image list has to be set and the
 * register data ready before the picture follows the register.
 */
#include "uRegDataImage.h"

#include "Canvas.h"
#include "Graphics.h"
#include "TImageUtils.h"
#include "TStrings.h"
#include "uDesignTypes.h"
#include "uRegCommon.h"
#include "uRegCtlUtils.h"
#include "uRegIniList.h"

#include <QPainter>

TRegDataImage::TRegDataImage(QObject* AOwner)
    : TRegTitledCtl<TPaintBox>(AOwner, 3), fPicture(new TPicture(this)), fSecondLinkID(NewLinkID())
{
    fInfoRec.LinkID = NewLinkID();
    fInfoRec.BitIndex = -1;
    SetBounds(Left(), Top(), 26, 20);
    SetOnClick(
        TNotifyEvent(std::function<void(QObject*)>([this](QObject* Sender) { OnChangeEvent(Sender); })));
}

TRegDataImage::~TRegDataImage()
{
    // The handler captures this, so it is dropped before the members it uses are destroyed.
    SetOnClick(TNotifyEvent());
}

// The order of the fields matters: the first one listed supplies the lowest bit of the value.
// "3,4" gives two indexes and an item count of 4.
void TRegDataImage::SetBitStr(const QString& Value)
{
    if (Value == fBitStr) return;
    fBitStr = Value;
    fBitIndexes.clear();
    if (!Value.trimmed().isEmpty())
        for (const QString& field : Value.split(u','))
            fBitIndexes.push_back(std::uint8_t(field.trimmed().toInt() & 0xFF));
    fItemCount = int(1u << (fBitIndexes.size() % 32));
}

// Gathers the listed bits, which need not be adjacent, into one number. With "3,4" and a first
// byte of 0x10, bit 3 is clear and bit 4 is set, so the result is 2. Without a bit list it returns
// -1, and while the register is not ready it returns 0.
int TRegDataImage::GetBitValues()
{
    if (fBitIndexes.empty()) return -1;
    if (!fMemRec.Ready()) return 0;
    const std::uint8_t* data = fMemRec.GetPtr();
    const int bits = int(fMemRec.Size) * 8;
    int value = 0;
    for (std::size_t i = 0; i < fBitIndexes.size(); ++i) {
        const int n = fBitIndexes[i];
        // A bit past the register is a description fault: no value rather than a read past it.
        if (!data || n >= bits) return -1;
        if ((data[n / 8] >> (n % 8)) & 1) value |= 1 << i;
    }
    return value;
}

void TRegDataImage::SetBitValues(int Value)
{
    if (fBitIndexes.empty() || !fMemRec.Ready()) return;
    std::uint8_t* data = fMemRec.GetPtr();
    const int bits = int(fMemRec.Size) * 8;
    // Every index is checked before the first write, so the register is never left partly updated.
    for (std::uint8_t n : fBitIndexes)
        if (!data || n >= bits) return;
    // Only the listed bits change; the other bits of each byte keep their state.
    for (std::size_t i = 0; i < fBitIndexes.size(); ++i) {
        const int n = fBitIndexes[i];
        const std::uint8_t mask = std::uint8_t(1u << (n % 8));
        if ((Value >> i) & 1)
            data[n / 8] |= mask;
        else
            data[n / 8] &= std::uint8_t(~mask);
    }
}

void TRegDataImage::SetItemIndex(int Value)
{
    SetBitValues(Value);
    UpdateImage();
}

// Picks image fIndexShift + value: a shift of 10 and a value of 2 show image 12. Without a list,
// or with a value or index out of range, the picture is cleared.
void TRegDataImage::UpdateImage()
{
    int index = -1;
    const int v = fImageList ? GetBitValues() : -1;
    if (fImageList && v >= 0 && v < fItemCount) {
        index = fIndexShift + v;
        if (index < 0 || index >= fImageList->size()) index = -1;
    }
    if (index < 0)
        fPicture->Clear();
    else
        fPicture->SetImage(fImageList->at(index));
    update();
}

void TRegDataImage::OnChangeEvent(QObject*)
{
    if (fReadOnly || fItemCount <= 0) return;
    // Wraps after the last value: with four items, 3 goes to 0. An unreadable value of -1 also
    // gives 0.
    SetItemIndex((GetBitValues() + 1) % fItemCount);
    if (fOnControlChange.Assigned()) fOnControlChange(this);
}

void TRegDataImage::SetImageTree(QObject* Tree)
{
    if (auto* expose = qobject_cast<IExposeImageListEx*>(Tree))
        fImageList = expose->GetImageListByName(fStartName);
}

bool TRegDataImage::AcceptSelectionRec(const TSelectionRec& Rec)
{
    AcceptSelectionList(Rec, [&](TStrings* List) { SetOutlook(List); });
    return false;
}

bool TRegDataImage::SetOutlook(TStrings* List)
{
    AcceptIniParams(List);
    return false;
}

void TRegDataImage::AcceptIniParams(TStrings* Params)
{
    TRegIniList ini;
    const int code = ini.AcceptListFast(Params, tiImage);
    fErrorMessage = TRegIniList::GetErrorMessage(code, tiImage);
    // On a parse error the bit list, title and place keep their earlier values.
    if (!TRegIniList::NoError(code, tiImage)) return;
    SetBitStr(ini.GetBitStr());
    if (fBitStr.isEmpty()) {
        fErrorMessage = QStringLiteral("Bit Count should be positive");
        return;
    }
    ParseItemCaption(ini.GetItemCaptionEx(-1));
    TakeItemPlace(ini, fTemplateRec, fInfoRec);
}

void TRegDataImage::ParseItemCaption(const QString& Caption)
{
    // Without a single bit index, brackets in the caption stay part of the title.
    if (fInfoRec.BitIndex < 0) {
        fInfoRec.BitName.clear();
        SetTitle(Caption);
        return;
    }
    QString title;
    SplitTitleAndBitName(Caption, title, fInfoRec.BitName);
    SetTitle(title);
}

void TRegDataImage::CopyData(bool ToPrev)
{
    if (ToPrev)
        fPrevData = fDataRec;
    else
        fDataRec = fPrevData;
}

void TRegDataImage::PrepareBinding()
{
    TRegBoundValue::PrepareBinding();
    fInfoRec.DataType = fInfoRec.BitIndex < 0 ? 1 : 0;
}

void TRegDataImage::SetGraphic(const QImage& Image)
{
    fPicture->SetImage(Image);
    update();
}

void TRegDataImage::SetAutoSize(bool Value)
{
    if (Value == fAutoSize) return;
    fAutoSize = Value;
    update();
}

void TRegDataImage::SetTransparent(bool Value)
{
    if (Value == fTransparent) return;
    fTransparent = Value;
    update();
}

void TRegDataImage::SetDesignMode(bool Value)
{
    fNeedFrame = Value;
    update();
}

void TRegDataImage::ClearPicture()
{
    fPicture->Clear();
    update();
}

bool TRegDataImage::LoadPicture(QIODevice* Stream, int)
{
    const bool ok = TImageUtils::LoadPictureFromStream(Stream, fPicture);
    update();
    return ok;
}

bool TRegDataImage::SavePicture(QIODevice* Stream, bool AsBitmap)
{
    return TImageUtils::SavePictureToStream(Stream, fPicture, AsBitmap);
}

void TRegDataImage::Paint()
{
    QPainter* p = Canvas() ? Canvas()->Painter() : nullptr;
    if (!p) return;
    const QRect r(0, 0, Width(), Height());
    const auto fill = [&] {
        TWinControl* parent = Parent();
        p->fillRect(r, ColorToQColor(fTransparent && parent ? parent->Color() : Color()));
    };
    if (fPicture->Empty()) {
        if (fNeedFrame) {
            p->setBrush(Qt::NoBrush);
            // The dashed frame marks an empty picture in design mode, where it would otherwise be
            // just a filled area.
            p->setPen(QPen(Qt::black, 1, Qt::DashLine));
            // The outline is drawn one pixel beyond the rectangle's size, so it is shrunk to keep
            // the right and bottom edges inside the control.
            p->drawRect(r.adjusted(0, 0, -1, -1));
        } else {
            fill();
        }
        return;
    }
    if (fAutoSize) {
        // Auto size stretches the image to the control's bounds; the control itself keeps its
        // size.
        p->drawImage(r, fPicture->Image());
        return;
    }
    fill();
    p->drawImage(QPoint(0, 0), fPicture->Image());
}
