/*
 * Builds one stage's row, binds it to registers and shows the stage's setting through the
 * caption's font. The constructor creates the caption, three lamps and the current label without
 * registers; Init has to follow before anything is read. From then on the value of the caption
 * register drives lblNameRegValue, which can also unbind the block lamp and so change what
 * LineRegsNameStrAr returns.
 */
#include "KV61/KV61Forms/Measurement/uKV61_ProtectionStatusLine.h"

#include "ExceptionGuard.h"
#include "Graphics.h"
#include "StdCtrls.h"
#include "TKVRegImage.h"
#include "TKVRegLable.h"
#include "TMBReg.h"
#include "uBasicLib.h"

TKV61_ProtectionStatusLine::TKV61_ProtectionStatusLine(QObject* AOwner) : TFrame(AOwner)
{
    SetName(QStringLiteral("KV61_ProtectionStatusLine"));
    SetHeight(26);
    lblName = new TKVRegLable(this);
    lblName->SetName(QStringLiteral("lblName"));
    lblName->SetParent(this);
    lblName->SetAlign(alLeft);
    lblName->SetCaption(QStringLiteral("-"));
    lblName->OnRegValue = [this](QObject*, const TMBReg& Reg, bool& IsChange) {
        lblNameRegValue(Reg);
        IsChange = true; // the caption stays the stage's name
    };
    TKVRegVD** lamps[3] = {&VDStatus, &VDKvit, &VDBlock};
    const char* names[3] = {"VDStatus", "VDKvit", "VDBlock"};
    for (int i = 0; i < 3; ++i) {
        auto* lamp = new TKVRegVD(this);
        lamp->SetName(QString::fromLatin1(names[i]));
        lamp->SetParent(this);
        lamp->SetAlign(alLeft);
        lamp->SetAutoSize(false);
        lamp->SetCenter(true);
        lamp->SetProportional(true);
        *lamps[i] = lamp;
    }
    lblI = new TLabel(this);
    lblI->SetName(QStringLiteral("lblI"));
    lblI->SetParent(this);
    lblI->SetAlign(alLeft);
    lblI->SetAlignment(taCenter);
    lblI->SetCaption(QStringLiteral("-"));
}

void TKV61_ProtectionStatusLine::Init(TMBLetterAutoFill* Letter, TDBMBRegsAutoFill* LetterAutoFill,
                                      const QString& RegCaption, const QString& CaptionRegName,
                                      const QString& StatusRegName, const QString& KvitRegName)
{
    lblName->SetMBLetterAutoFill(Letter);
    lblName->SetMBRegsAutoFill(LetterAutoFill);
    lblName->SetRegName(CaptionRegName);
    lblName->SetCaption(RegCaption);
    // The block lamp gets an empty name because its input is not known at this point; it is bound
    // later from outside.
    const std::pair<TKVRegVD*, QString> bound[] = {{VDStatus, StatusRegName}, {VDKvit, KvitRegName}, {VDBlock, QString()}};
    for (const auto& [lamp, reg] : bound) {
        lamp->SetMBLetterAutoFill(Letter);
        lamp->SetMBRegsAutoFill(LetterAutoFill);
        lamp->SetRegName(reg);
        lamp->SetAutoSize(false);
    }
}

QStringList TKV61_ProtectionStatusLine::LineRegsNameStrAr() const
{
    QStringList names;
    // Unbound lamps are skipped so that no empty name reaches a read list. A line with just a
    // state register returns one name.
    for (const TKVRegVD* lamp : {VDStatus, VDKvit, VDBlock})
        if (!lamp->RegName().isEmpty()) names << lamp->RegName();
    return names;
}

void TKV61_ProtectionStatusLine::lblNameRegValue(const TMBReg& Reg)
{
    const int value = Reg.ValueInt();
    // With a Tag of 2, value 2 turns the caption bold, while value 1 takes neither branch and
    // keeps the style it had.
    if (value != 0 && value >= lblName->Tag()) {
        lblName->Font()->SetStyle(TFontStyles(fsBold));
    } else if (value == 0) {
        lblName->Font()->SetStyle(TFontStyles(fsItalic));
        // Clearing the name also takes the input out of LineRegsNameStrAr until a new one is set.
        VDBlock->SetIOEnable(false);
        VDBlock->SetRegName(QString());
    }
}

void TKV61_ProtectionStatusLine::FrameResize()
{
    TBasicLib::ControlEquallyWidth(this);
}

void TKV61_ProtectionStatusLine::resizeEvent(QResizeEvent* event)
{
    TFrame::resizeEvent(event);
    Guarded([this] { FrameResize(); });
}
