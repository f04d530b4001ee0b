/*
 * Builds register editors on a settings page when it is first shown and sizes the page to fit
 * them. The constructor stores the register names, Init binds the page to a device object, and
 * FirstActive then makes the editors, so Init has to come first. Saving writes the changed values
 * through the base page and reads them again. The general-settings page only supplies its name
 * list and asks for two columns.
 */
#include "uKV61Y7_ConfigBasic.h"

#include "uKV61Y7_Info.h"
#include "uKV61Y7_ModBusMap.h"

#include "ExtCtrls.h"
#include "StdCtrls.h"
#include "TMBLib.h"
#include "uBasicLib.h"
#include "uDBAutoFill.h"
#include "uKVControlsLib.h"
#include "uMBLetters.h"

#include <cmath>

namespace KV61Y7 {

namespace {

// The caption is cleared after the name is set, so the name cannot stay behind as visible panel
// text.
TPanel* MakePanel(QObject* Owner, TWinControl* Parent, const char* Name, TAlign Align)
{
    auto* panel = new TPanel(Owner);
    panel->SetName(QString::fromLatin1(Name));
    panel->SetParent(Parent);
    panel->SetBevelOuter(bvNone);
    panel->SetCaption(QString());
    panel->SetAlign(Align);
    return panel;
}

// Takes the last control as the lowest one, so the array must run from top to bottom. An empty
// array gives 0.
int BottomOf(const TControlArray& Controls)
{
    return Controls.isEmpty() ? 0 : Controls.last()->Top() + Controls.last()->Height();
}

} // namespace

TRegPanel::TRegPanel(const QStringList& Names, bool TwoColumns, QObject* AOwner)
    : TPnlFrame(AOwner), fTwoColumns(TwoColumns)
{
    TMBLib::StrDynArrayToList(DBAutoFill->RegNameList(), Names, true);
    // The names are plain register names.
    DBAutoFill->SetDecodeRegName(false);
    btnSave->SetOnClick(TNotifyEvent([this](QObject*) { btnSaveClick(); }));
    if (!TwoColumns) return;
    pnlAll = MakePanel(this, pnlMain, "pnlAll", alClient);
    pnlLeft = MakePanel(this, pnlAll, "pnlLeft", alLeft);
    pnlRight = MakePanel(this, pnlAll, "pnlRight", alClient);
    pnlAll->SetOnResize(TNotifyEvent([this](QObject*) { pnlAllResize(); }));
}

void TRegPanel::Init(TKV61Y7_Info* Info)
{
    fInfo = Info;
    if (Info) InitFrame(Info->Client, Info->GetMBTypeInfo(), Info->GetDevDBCon());
}

// Blank entries in the fill list get no editor and are dropped here, so they do not shift the
// split into two halves.
QStringList TRegPanel::ShownNames() const
{
    QStringList names;
    for (const QString& name : TMBLib::ListToStrDynArray(DBAutoFill->RegNameList()))
        if (!name.trimmed().isEmpty()) names << name;
    return names;
}

void TRegPanel::FirstActive()
{
    TPnlFrame::FirstActive();
    // Without a client there is nothing to read through, so the page stays empty.
    if (!DBLetter->Client()) return;
    KV61Y7FillEachReg(DBAutoFill);
    const QStringList names = ShownNames();
    auto build = [&](TWinControl* Parent, const QStringList& Part) {
        return TBasicLib::AddKVControls(Parent, Part, DBAutoFill, DBLetter, ControlChangeEvent(), Access(), 10, 10,
                                        100, 10);
    };
    int width = 0;
    int bottom = 0;
    if (fTwoColumns) {
        // With an odd count the last name gets no editor.
        const qsizetype half = names.size() / 2;
        // For the twenty general settings half is 10: the left column runs from CONFIG_KTN1 to
        // CONFIG_DI2Inv and the right one starts at CONFIG_DI3Inv.
        const TControlArray left = build(pnlLeft, names.mid(0, half));
        CntrlAr = build(pnlRight, names.mid(half, half));
        AfterBuild();
        // Both columns' widths are added with a tenth to spare: 200 and 300 give 550.
        width = int(std::lround(1.1 * (TKVControlsLib::MaxWidthAllKVControls(pnlLeft, 1.15) +
                                       TKVControlsLib::MaxWidthAllKVControls(pnlRight, 1.15))));
        bottom = BottomOf(left);
    } else {
        CntrlAr = build(pnlMain, names);
        AfterBuild();
        width = TKVControlsLib::MaxWidthAllKVControls(pnlMain, 1.15);
        bottom = BottomOf(CntrlAr);
    }
    pnlMain->SetWidth(width);
    pnlMain->SetHeight(bottom + pnlBtn->Height() + 20);
    // Called directly so that the split follows the new width even if no resize event arrives;
    // with one column it does nothing.
    pnlAllResize();
    Recenter();
}

void TRegPanel::pnlAllResize()
{
    if (pnlAll && pnlLeft) pnlLeft->SetWidth(pnlAll->Width() / 2);
}

void TRegPanel::btnSaveClick()
{
    if (!hasFocus()) setFocus(Qt::OtherFocusReason);
    SaveChange();
    KVUpdate();
}

TfrmConfigBasic::TfrmConfigBasic(QObject* AOwner) : TRegPanel(RegNames(), true, AOwner)
{
    SetName(QStringLiteral("frmConfigBasic"));
}

const QStringList& TfrmConfigBasic::RegNames()
{
    static const QStringList names{
        QStringLiteral("CONFIG_KTN1"),        QStringLiteral("CONFIG_KTT1"),       QStringLiteral("CONFIG_I1"),
        QStringLiteral("CONFIG_KTN2"),        QStringLiteral("CONFIG_KTT2"),       QStringLiteral("CONFIG_I2"),
        QStringLiteral("CONFIG_DIDemp"),      QStringLiteral("CONFIG_TimeSet"),    QStringLiteral("CONFIG_DI1Inv"),
        QStringLiteral("CONFIG_DI2Inv"),      QStringLiteral("CONFIG_DI3Inv"),     QStringLiteral("CONFIG_DI4Inv"),
        QStringLiteral("CONFIG_DI5Inv"),      QStringLiteral("CONFIG_RPNMode"),    QStringLiteral("CONFIG_CntrlChanel"),
        QStringLiteral("CONFIG_DI6DI7Work"),  QStringLiteral("CONFIG_DIKvit"),     QStringLiteral("CONFIG_RPNCntrl"),
        QStringLiteral("CONFIG_RPNCount"),    QStringLiteral("CONFIG_RPNCountMax")};
    return names;
}

} // namespace KV61Y7
