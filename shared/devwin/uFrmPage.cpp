#include "uFrmPage.h"

#include "ExtCtrls.h"
#include "StdCtrls.h"
#include "uDBAutoFill.h"
#include "uDM.h"
#include "uKVControlsLib.h"
#include "uKVLib.h"
#include "uLanguage.h"

TfrmPage::TfrmPage(QObject* AOwner) : TFrame(AOwner) {}

void TfrmPage::KVActive()
{
    if (!fIsFirstActive) return;
    fIsFirstActive = false;
    FirstActive();
    TBasicLib::SetAccessToAllCntrl(this, fAccess);
}

// ---------------------------------------------------------------------------------------------------

TPnlFrame::TPnlFrame(QObject* AOwner) : TfrmPage(AOwner)
{
    SetBounds(0, 0, 451, 304);
    SetAlign(alClient);
    SetAutoScroll(true);

    pnlMain = new TPanel(this);
    pnlMain->SetName(QStringLiteral("pnlMain"));
    pnlMain->SetParent(this);
    pnlMain->SetBevelOuter(bvNone);
    pnlMain->SetCaption(QString());
    pnlMain->SetBounds(0, 0, 425, 489);

    pnlBtn = new TPanel(this);
    pnlBtn->SetName(QStringLiteral("pnlBtn"));
    pnlBtn->SetParent(pnlMain);
    pnlBtn->SetBevelOuter(bvNone);
    pnlBtn->SetCaption(QString());
    pnlBtn->SetHeight(48);
    pnlBtn->SetAlign(alBottom);

    btnSave = new TButton(this);
    btnSave->SetName(QStringLiteral("btnSave"));
    btnSave->SetParent(pnlBtn);
    btnSave->SetCaption(QStringLiteral("Сохранить"));
    btnSave->SetDefault(true);
    btnSave->SetEnabled(false);
    btnSave->SetOnClick(TNotifyEvent([this](QObject*) {
        SaveChange();
        KVUpdate();
    }));

    DBAutoFill = new TDBMBRegsAutoFill(this);
    DBAutoFill->SetName(QStringLiteral("DBAutoFill"));
    DBAutoFill->SetChanelID(-1);
    DBAutoFill->SetChanelIDMask(QStringLiteral("%d"));
    DBLetter = new TMBLetterAutoFill(this);
    DBLetter->SetName(QStringLiteral("DBLetter"));
    DBLetter->SetMaxHole(0);
    DBAutoFill->SetMBLetter(DBLetter);
    DBLetter->OnReadAllRegs = [this](TMBLetter*) { UpdateSaveButton(); };

    if (KVLib && KVLib->Lang())
        KVLib->Lang()->LangLoadFormCaptions(QStringLiteral("KVGlobal"), QStringLiteral("pnlFrame"), this);
    Recenter();
}

void TPnlFrame::InitFrame(TMBClient* MBClient, TMBTypeInfo* MBTypeInfo, TFDConnection* DBCon)
{
    DBAutoFill->SetDBConnection(DBCon);
    DBLetter->SetClient(MBClient);
    DBLetter->Regs()->SetMBTypeInfo(MBTypeInfo);
}

void TPnlFrame::KVActive()
{
    TfrmPage::KVActive();
    Recenter();
}

void TPnlFrame::KVUpdate()
{
    if (DBLetter->Client()) DBLetter->ReadAllRegs();
}

bool TPnlFrame::IsChange()
{
    return TKVControlsLib::ChekValToSave(pnlMain);
}

void TPnlFrame::SaveChange()
{
    TBasicLib::WriteAllReg(DBAutoFill, DBLetter, pnlMain);
}

TNotifyEvent TPnlFrame::ControlChangeEvent()
{
    return TNotifyEvent([this](QObject*) { UpdateSaveButton(); });
}

void TPnlFrame::UpdateSaveButton()
{
    btnSave->SetEnabled(IsChange());
}

void TPnlFrame::Recenter()
{
    if (pnlMain->Width() < Width()) TBasicLib::ControlToCenter(pnlMain, TKVCenter{true, false});
    TBasicLib::ControlToCenter(btnSave, TKVCenter{true, true});
}

void TPnlFrame::resizeEvent(QResizeEvent* event)
{
    TfrmPage::resizeEvent(event);
    Recenter();
}
