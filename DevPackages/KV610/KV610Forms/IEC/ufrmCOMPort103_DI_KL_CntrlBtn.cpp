#include "ufrmCOMPort103_DI_KL_CntrlBtn.h"

#include "ExceptionGuard.h"
#include "StdCtrls.h"
#include "TKVComboBox.h"
#include "uKVControlsLib.h"
#include "uKVFormEnv.h"

TfrmCntrlBtn::TfrmCntrlBtn(QObject* AOwner) : TFrame(AOwner)
{
    SetName(QStringLiteral("frmCntrlBtn"));
    SetHeight(33);
    btnOffAll = new TButton(this);
    btnOffAll->SetName(QStringLiteral("btnOffAll"));
    btnOffAll->SetParent(this);
    btnOffAll->SetCaption(QStringLiteral("Откл. все"));
    btnOffAll->SetBounds(4, 4, 75, 25);
    btnOffAll->SetOnClick(TNotifyEvent([this](QObject*) { Guarded([this] { SetAllInGroup(0); }); }));
    btnOnAll = new TButton(this);
    btnOnAll->SetName(QStringLiteral("btnOnAll"));
    btnOnAll->SetParent(this);
    btnOnAll->SetCaption(QStringLiteral("Вкл. все"));
    btnOnAll->SetBounds(84, 4, 75, 25);
    btnOnAll->SetOnClick(TNotifyEvent([this](QObject*) { Guarded([this] { SetAllInGroup(1); }); }));
    // The program's texts, found by the class name.
    KVGlobal::LoadFormCaptions(QStringLiteral("KVGlobal"), this, true);
}

void TfrmCntrlBtn::SetAllInGroup(int Index)
{
    auto* group = qobject_cast<TGroupBox*>(Parent());
    if (!group) return;
    TKVControlsLib::ChildProcControl(group, [Index](TControl* Control) {
        auto* box = qobject_cast<TKVComboBox*>(Control);
        if (!box || Index >= box->Items()->Count()) return;
        box->SetItemIndex(Index);
        if (box->OnChange().Assigned()) box->OnChange()(box);
    });
}
