/*
 * Builds the LED tiles and colours them from registers read together with their states. Init only
 * remembers the device; FirstInit creates the groups and then binds them through the base. Each
 * complete read calls ApplyColours, which uses either the pair of colour registers or the one
 * named by SetColourReg. ListsShown, VDInGroup and that name are therefore to be set before the
 * first showing.
 */
#include "uKV610LNb_frmVDStatus.h"

#include "KV610/KV610Forms/Units/uKV610_RootInfo.h"
#include "ExceptionGuard.h"
#include "TMBReg.h"
#include "TMBRegs.h"
#include "TStrings.h"
#include "uDBAutoFill.h"
#include "uMBLetters.h"

namespace KV610Pattern {

namespace {
constexpr int cVDGroups = 2;
constexpr int cVDExtraHeight = 20;
// The position in this array is the group number ApplyColours uses.
const char* const cColourRegs[cVDGroups] = {"UST_VDs_ColorVD01_08", "UST_VDs_ColorVD09_16"};
} // namespace

TKV610LNb_frmVDStatus::TKV610LNb_frmVDStatus(QObject* AOwner) : TfrmMeasIOStatus(AOwner, TTileKind::VD)
{
    SetName(QStringLiteral("frmVDStatus"));
    SetCaption(QStringLiteral("VD"));
    GroupRegNameMask = QStringLiteral("MEAS_VD%.2d");
    GroupCaptionMask = QStringLiteral("VD%.2d - VD%.2d");
    for (const char* name : cColourRegs)
        DIStatusAutoFill->RegNameList()->Add(QString::fromLatin1(name));
    DIStatusLetter->OnReadAllRegs = [this](TMBLetter*) { Guarded([this] { ApplyColours(); }); };
}

TKV610LNb_frmVDStatus::~TKV610LNb_frmVDStatus()
{
    // The letter's handler captures this window and must not outlive it.
    DIStatusLetter->OnReadAllRegs = nullptr;
}

void TKV610LNb_frmVDStatus::Init(TKV610_RootInfo* Info)
{
    fInfo = Info;
}

void TKV610LNb_frmVDStatus::FirstInit()
{
    CreateIOGroups(cVDGroups, VDInGroup, ListsShown, ListsShown ? 0 : cVDExtraHeight);
    // The groups exist by now, as the base's binding comes after them; if the device object is
    // gone, they stay unbound.
    if (fInfo) TfrmMeasIOStatus::Init(fInfo);
}

void TKV610LNb_frmVDStatus::SetColourReg(const QString& Name)
{
    TStrings* names = DIStatusAutoFill->RegNameList();
    for (const char* pair : cColourRegs) {
        const int at = names->IndexOf(QString::fromLatin1(pair));
        if (at >= 0) names->Delete(at);
    }
    // The name from an earlier call goes too, so a second call replaces the register instead of
    // adding one.
    if (!fColourReg.isEmpty()) {
        const int at = names->IndexOf(fColourReg);
        if (at >= 0) names->Delete(at);
    }
    fColourReg = Name;
    names->Add(Name);
}

void TKV610LNb_frmVDStatus::ApplyOneColourReg()
{
    const TMBReg* reg = DIStatusLetter->Regs()->GetItemByName(fColourReg);
    if (!reg) return;
    const TBytes& data = reg->DataAr();
    for (int n = 1; n <= cVDGroups * VDInGroup; ++n) {
        auto* tile = qobject_cast<TfrmMeasVDChanel*>(Chanel(n));
        const int byte = (n - 1) / 8;
        // A reply too short for an LED leaves its colour as it was.
        if (!tile || byte >= data.size()) continue;
        // LED 10 takes byte 1, bit 1, so the data 01 02 makes LEDs 1 and 10 green and the others
        // red.
        const bool green = (std::uint8_t(data[byte]) >> ((n - 1) % 8)) & 1u;
        tile->SetVDColor(green ? TKVRegVD::VDGreen : TKVRegVD::VDRed);
    }
}

void TKV610LNb_frmVDStatus::ApplyColours()
{
    if (!fColourReg.isEmpty()) return ApplyOneColourReg();
    TMBRegs* regs = DIStatusLetter->Regs();
    // Before the first showing there are no groups, and nothing is coloured.
    for (int g = 0; g < cVDGroups && g < GroupList.size(); ++g) {
        const TMBReg* reg = regs->GetItemByName(QString::fromLatin1(cColourRegs[g]));
        // A missing or empty register leaves its own group unchanged; the other group is still
        // coloured.
        if (!reg || reg->CountInByte() == 0) continue;
        const std::uint8_t last = reg->GetData(reg->CountInByte() - 1);
        for (int j = 0; j < VDInGroup; ++j) {
            // Bits restart at 0 in each group while tile numbers run on: with six LEDs a group,
            // bit 0 of the second register colours tile 7.
            auto* tile = qobject_cast<TfrmMeasVDChanel*>(Chanel(g * VDInGroup + j + 1));
            if (!tile) continue;
            // The lamp itself skips a colour it already shows; a lamp never coloured still takes red.
            tile->SetVDColor((last >> j) & 1 ? TKVRegVD::VDGreen : TKVRegVD::VDRed);
        }
    }
}

} // namespace KV610Pattern
