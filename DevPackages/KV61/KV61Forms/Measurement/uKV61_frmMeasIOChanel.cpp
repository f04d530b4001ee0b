/*
 * Lays out a tile of lamp, caption and combo box, with variants that supply the lamp type and the
 * caption format. The base constructor makes only the combo box; each variant's constructor calls
 * Build for the rest. Init then binds the lamp, and a new channel number rewrites the caption and
 * places the parts again.
 */
#include "KV61/KV61Forms/Measurement/uKV61_frmMeasIOChanel.h"

#include "Format.h"
#include "StdCtrls.h"
#include "uDBAutoFill.h"

#include <algorithm>

namespace {
constexpr int kMargin = 3;
constexpr int kTileHeight = 28;
} // namespace

TfrmMeasIOChanel::TfrmMeasIOChanel(QObject* AOwner) : TFrame(AOwner)
{
    SetBounds(0, 0, 200, kTileHeight);
    cbb = new TComboBox(this);
    cbb->SetName(QStringLiteral("cbb"));
    cbb->SetParent(this);
    cbb->SetWidth(130);
    cbb->Items()->Clear();
}

// Has to be called from the derived constructor: in the base constructor the virtual
// CreateRegImage would not yet reach the derived class.
void TfrmMeasIOChanel::Build(const QString& InitialCaption)
{
    fRegImage = CreateRegImage();
    fRegImage->SetParent(this);
    lblCaption = new TLabel(this);
    lblCaption->SetName(QStringLiteral("lblCaption"));
    lblCaption->SetParent(this);
    lblCaption->SetAutoSize(true);
    lblCaption->SetCaption(InitialCaption);
    ArrangeParts();
}

void TfrmMeasIOChanel::ArrangeParts()
{
    if (!fRegImage || !lblCaption) return;
    const int h = Height();
    fRegImage->SetLeft(kMargin);
    // A part taller than the tile starts at the top edge instead of at a negative offset.
    fRegImage->SetTop(std::max(0, (h - fRegImage->Height()) / 2));
    lblCaption->SetLeft(fRegImage->Left() + fRegImage->Width() + 2 * kMargin);
    lblCaption->SetTop(std::max(0, (h - lblCaption->Height()) / 2));
    // Captions narrower than 40 count as 40, so short ones leave the combo boxes aligned. With a
    // lamp 20 wide the caption starts at 3 + 20 + 6 = 29, and a caption 25 wide puts the combo box
    // at 29 + 40 + 6 = 75.
    const int comboLeft = lblCaption->Left() + std::max(lblCaption->Width(), 40) + 2 * kMargin;
    cbb->SetBounds(comboLeft, std::max(0, (h - cbb->Height()) / 2), cbb->Width(), cbb->Height());
}

void TfrmMeasIOChanel::Init(TMBLetterAutoFill* DBLetter, TDBMBRegsAutoFill* DBAutoFill, const QString& RegName)
{
    if (!fRegImage) return;
    fRegImage->SetMBLetterAutoFill(DBLetter);
    fRegImage->SetMBRegsAutoFill(DBAutoFill);
    fRegImage->SetRegName(RegName);
}

void TfrmMeasIOChanel::SetChanelNumber(std::uint8_t Value)
{
    if (Value == fChanelNumber) return;
    fChanelNumber = Value;
    SetChanelCaption();
    // The new caption may differ in width, which moves the combo box.
    ArrangeParts();
}

std::uint32_t TfrmMeasIOChanel::GetChannelSize() const
{
    int width = 0;
    int height = 0;
    if (fRegImage && fRegImage->Visible()) {
        width += fRegImage->Width() + 2 * kMargin;
        height = std::max(height, fRegImage->Height());
    }
    if (lblCaption && lblCaption->Visible()) {
        width += lblCaption->Left() + lblCaption->Width() + 2 * kMargin;
        height = std::max(height, lblCaption->Height());
    }
    if (cbb->Visible()) {
        width += cbb->Width() + 2 * kMargin;
        height = std::max(height, cbb->Height());
    }
    // The height goes in the upper 16 bits and the width in the lower 16: 28 high and 200 wide
    // gives 1835208. The masks keep one from spilling into the other.
    return (std::uint32_t(height & 0xFFFF) << 16) | std::uint32_t(width & 0xFFFF);
}

// ---------------------------------------------------------------------------------------------------

TfrmMeasDIChanel::TfrmMeasDIChanel(QObject* AOwner) : TfrmMeasIOChanel(AOwner)
{
    Build(QStringLiteral("DI"));
}

TKVRegImage* TfrmMeasDIChanel::CreateRegImage()
{
    // imgDI and the base's fRegImage point to the same lamp.
    imgDI = new TKVRegDI(this);
    imgDI->SetName(QStringLiteral("imgDI"));
    return imgDI;
}

void TfrmMeasDIChanel::SetChanelCaption()
{
    lblCaption->SetCaption(Format(QStringLiteral("DI%.d"), {int(fChanelNumber)}));
}

TfrmMeasKLChanel::TfrmMeasKLChanel(QObject* AOwner) : TfrmMeasIOChanel(AOwner)
{
    Build(QStringLiteral("KL"));
}

TKVRegImage* TfrmMeasKLChanel::CreateRegImage()
{
    imgKL = new TKVRegKL(this);
    imgKL->SetName(QStringLiteral("imgKL"));
    return imgKL;
}

void TfrmMeasKLChanel::SetChanelCaption()
{
    // The number is padded to two digits: 7 gives "KL07", 12 gives "KL12".
    lblCaption->SetCaption(Format(QStringLiteral("KL%.2d"), {int(fChanelNumber)}));
}

TfrmMeasVDChanel::TfrmMeasVDChanel(QObject* AOwner) : TfrmMeasIOChanel(AOwner)
{
    SizeShift = 30;
    Build(QStringLiteral("VD"));
}

TKVRegImage* TfrmMeasVDChanel::CreateRegImage()
{
    // The lamp is also kept under its own type because the colour accessors below need TKVRegVD.
    imgVD = new TKVRegVD(this);
    imgVD->SetName(QStringLiteral("imgVD"));
    return imgVD;
}

void TfrmMeasVDChanel::SetChanelCaption()
{
    lblCaption->SetCaption(Format(QStringLiteral("VD%.2d"), {int(fChanelNumber)}));
}

TKVRegVD::TVDColor TfrmMeasVDChanel::VDColor() const
{
    return imgVD->VDColor();
}

// No null check is needed, as the constructor has already created the lamp through Build.
void TfrmMeasVDChanel::SetVDColor(TKVRegVD::TVDColor Value)
{
    imgVD->SetVDColor(Value);
}
