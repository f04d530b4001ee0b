/*
 * Runs the shared life of a register page: Init binds it to a device, the first activation fills
 * the registers and builds the editors, and the button saves. The name list held by DBAutoFill is
 * the shared state that filling, building and both special saves work from. Init must come before
 * FirstActive, since without a client no editors are made. The save paths all end with Confirm and
 * KVUpdate, but not in the same order.
 */
#include "uKV610LNb_ConfigFrame.h"

#include "ExtCtrls.h"
#include "StdCtrls.h"
#include "KV610/KV610Forms/Units/uKV610_RootInfo.h"
#include "TMBClient.h"
#include "TMBLib.h"
#include "uBasicLib.h"
#include "uDBAutoFill.h"
#include "uKVControlsLib.h"
#include "uMBLetters.h"
#include "QBPanel.h"
#include "uDMDiagActions.h"
#include "uKV610LNb_frmConfig.h"

#include <QSet>

namespace KV610Pattern {

TConfigFrame::TConfigFrame(const QStringList& RegNames, int Channel, QObject* AOwner) : TPnlFrame(AOwner)
{
    DBAutoFill->SetChanelID(Channel);
    SetNames(RegNames);
    btnSave->SetCaption(QStringLiteral("Сохранить"));
    btnSave->SetOnClick(TNotifyEvent([this](QObject* Sender) { btnSaveClick(Sender); }));
}

QStringList TConfigFrame::Names() const
{
    return TMBLib::ListToStrDynArray(DBAutoFill->RegNameList());
}

void TConfigFrame::SetNames(const QStringList& Names)
{
    TMBLib::StrDynArrayToList(DBAutoFill->RegNameList(), Names, true);
}

void TConfigFrame::Init(TKV610_RootInfo* Info)
{
    fDevInfo = Info;
    if (Info) InitFrame(Info->GetClient(), Info->GetMBTypeInfo(), Info->GetDevDBCon());
}

void TConfigFrame::FirstActive()
{
    TPnlFrame::FirstActive();
    PrepareRegNames();
    if (!DBLetter->Client()) return;
    // FillRegs works from the plain names. AfterFillRegs may then extend them, and Names() is read
    // afresh below, so the editors get the extended list.
    DBAutoFill->FillRegs();
    AfterFillRegs();
    const TControlArray made = TBasicLib::AddKVControls(pnlMain, Names(), DBAutoFill, DBLetter, EditorChangeEvent(),
                                                        Access(), StartTop(), 10, 100, RowSpacing());
    pnlMain->SetWidth(TKVControlsLib::MaxWidthAllKVControls(pnlMain, 1.15));
    // The panel ends 10 below the last editor plus the button bar: top 200, height 21 and a bar of
    // 40 give 271. With no editors the height stays as it was.
    if (!made.isEmpty()) {
        TControl* last = made.last();
        pnlMain->SetHeight(last->Top() + last->Height() + pnlBtn->Height() + 10);
    }
    AfterBuild();
    Recenter();
}

void TConfigFrame::btnSaveClick(QObject*)
{
    // The editor being edited hands its text over when it loses the focus.
    if (!hasFocus()) setFocus(Qt::OtherFocusReason);
    SaveAndConfirm();
}

void TConfigFrame::SaveAndConfirm()
{
    SaveChange();
    KVUpdate();
    Confirm();
}

void TConfigFrame::SaveSchemeThenConfirm(TWinControl* Scheme)
{
    QStringList others;
    QSet<QString> seen;
    for (const QString& name : Names()) {
        // Bit entries are skipped because a bit-set register is written whole, so it must also be
        // listed by its bare name. From X, X[0], X only X is handled, once.
        if (name.contains(QLatin1Char('[')) || seen.contains(name)) continue;
        seen.insert(name);
        TMBReg* reg = DBLetter->Regs()->GetItemByName(name);
        if (!reg) continue;
        if (reg->RegType() == rtBin)
            TBasicLib::WriteBinRegToDev(Scheme, name, TBytes(), 0);
        else if (reg->RegType() == rtList || reg->RegType() == rtNum)
            others << name;
    }
    TKVControlsLib::WriteToDevKVControlWithRegName(Scheme, others, 0);
    Confirm();
    KVUpdate();
}

void TConfigFrame::LoadScheme(TQBPanel* Scheme)
{
    TfrmConfig* window = nullptr;
    // Climbs to the nearest enclosing TfrmConfig, whatever the nesting depth; without one the list
    // stays null and nothing is drawn.
    for (QWidget* w = parentWidget(); w && !window; w = w->parentWidget()) window = qobject_cast<TfrmConfig*>(w);
    DiagEdit::TDiagActionsList* list = window && window->HasStoredScheme(Name()) ? window->Diagrams() : nullptr;
    if (!list || !Scheme) return;
    if (DiagEdit::TdmDiagActions* module = list->CreateDiagActions(Name(), Scheme, Scheme->Canvas())) {
        module->LoadDiagram(QString());
        module->SetDesignMode(false);
    }
}

void TConfigFrame::SaveModeRegisterThenConfirm(const QString& ModeReg)
{
    TBasicLib::WriteBinRegToDev(pnlMain, ModeReg, TBytes(), 0);
    QStringList others;
    for (const QString& name : Names())
        if (!name.contains(QLatin1Char('['))) others << name;
    TKVControlsLib::WriteToDevKVControlWithRegName(pnlMain, others, 0);
    Confirm();
    KVUpdate();
}

void TConfigFrame::Confirm()
{
    if (fDevInfo && fDevInfo->GetClient()) fDevInfo->GetClient()->ConfirmComandKV610();
}

} // namespace KV610Pattern
