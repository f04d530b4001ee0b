#include "TKVRegImage.h"

#include "Exception.h"
#include "TMBLib.h"
#include "TMBReg.h"
#include "uDBAutoFill.h"

#include <QDir>
#include <QHash>

TKVRegImage::TKVRegImage(QObject* AOwner) : TImage(AOwner), fBinding(this)
{
    SetCenter(true);
    SetAutoSize(true);
}

TKVRegImage::~TKVRegImage()
{
    fBinding.Unbind();
}

QImage TKVRegImage::LoadResourcePicture(const QString& Name)
{
    // The pictures are built into the program and never change: each is decoded once, however many
    // indicators show it (a window of inputs and relays makes a hundred of them).
    static QHash<QString, QImage> decoded;
    const QString key = Name.toCaseFolded();
    if (const auto found = decoded.constFind(key); found != decoded.constEnd()) return *found;
    const QDir dir(QStringLiteral(":/kvcontrols"));
    for (const QString& entry : dir.entryList(QDir::Files))
        if (entry.compare(Name, Qt::CaseInsensitive) == 0) {
            QImage image(dir.filePath(entry), "PNG");
            if (!image.isNull()) return *decoded.insert(key, image);
        }
    throw Exception(QStringLiteral("Resource %1 not found").arg(Name));
}

QImage* TKVRegImage::PictureOf(TPic Which)
{
    std::unique_ptr<QImage>& p = Which == TPic::Off ? fPngOff : Which == TPic::On ? fPngOn : fPngMid;
    return p.get();
}

void TKVRegImage::SetResource(TPic Which, QString& Name, const QString& Value)
{
    std::unique_ptr<QImage>& p = Which == TPic::Off ? fPngOff : Which == TPic::On ? fPngOn : fPngMid;
    if (p && Name == Value) return;
    Name = Value;
    if (Value.isEmpty()) return;
    QImage image = LoadResourcePicture(Value);
    if (!p) p = std::make_unique<QImage>();
    *p = std::move(image);
}

void TKVRegImage::SetOnResourceName(const QString& Value)
{
    SetResource(TPic::On, fOnResourceName, Value);
}

void TKVRegImage::SetOffResourceName(const QString& Value)
{
    SetResource(TPic::Off, fOffResourceName, Value);
    // A new indicator shows off as soon as it has its off picture.
    if (fIOEnable == -1) SetIOEnable(false);
}

void TKVRegImage::SetMidResourceName(const QString& Value)
{
    SetResource(TPic::Mid, fMidResourceName, Value);
}

void TKVRegImage::ShowPicture(TPic Which)
{
    if (const QImage* image = PictureOf(Which)) Picture()->SetImage(*image);
}

void TKVRegImage::ShowState()
{
    ShowPicture(fIOEnable == 0 ? TPic::Off : fMidState ? TPic::Mid : TPic::On);
}

bool TKVRegImage::MidSource()
{
    if (!fUseMidState) return false;
    if (fMidStateReg)
        return fIOIndex >= 0 && fIOIndex < 32 &&
               TMBLib::BitFromCardinal(std::uint32_t(fMidStateReg->ValueInt()), fIOIndex);
    return MidStateFunc && MidStateFunc(this);
}

void TKVRegImage::SetIOEnable(bool Value)
{
    fMidState = MidSource();
    const std::int8_t state = std::int8_t(int(Value) + 2 * int(fMidState));
    if (state == fLastState) return;
    fLastState = state;
    fIOEnable = Value ? 1 : 0;
    ShowState();
}

void TKVRegImage::SetResNameAndEnable(const QString& ResName, bool Enable)
{
    fIOEnable = Enable ? 1 : 0;
    if (!fIgnoreResName) SetOnResourceName(ResName);
    ShowState();
}

void TKVRegImage::SetRegValue(const TMBReg& Reg)
{
    if (fSkipUpdate) return;
    bool on = false;
    if (Reg.RegType() == rtBin) {
        if (fIOIndex < 0 || fIOIndex > 31) return;
        on = TMBLib::BitFromCardinal(std::uint32_t(Reg.ValueInt()), fIOIndex) != fIORevers;
    } else if (Reg.RegType() == rtNum) {
        std::uint32_t v = std::uint32_t(Reg.ValueInt());
        if (fIORevers) v ^= 1u;
        on = (v & 0xFFu) != 0;
    } else {
        return;
    }
    SetIOEnable(on);
}

// ---------------------------------------------------------------------------------------------------

TKVRegDI::TKVRegDI(QObject* AOwner) : TKVRegImage(AOwner)
{
    SetOnResourceName(QStringLiteral("LedRed"));
    SetOffResourceName(QStringLiteral("LedOff"));
}

TKVRegVD::TKVRegVD(QObject* AOwner) : TKVRegImage(AOwner)
{
    SetOffResourceName(QStringLiteral("LedOff"));
    SetOnResourceName(QStringLiteral("LedGreen"));
}

void TKVRegVD::SetVDColor(TVDColor Value)
{
    if (fVDColorSet && fVDColor == Value) return;
    fVDColor = Value;
    fVDColorSet = true;
    SetOnResourceName(Value == VDRed ? QStringLiteral("LedRed") : QStringLiteral("LedGreen"));
    if (IOState() == 1) SetResNameAndEnable(OnResourceName(), true);
    Invalidate();
}

TKVRegKL::TKVRegKL(QObject* AOwner) : TKVRegImage(AOwner)
{
    SetOnResourceName(QStringLiteral("KLOn"));
    SetOffResourceName(QStringLiteral("KLOff"));
}
