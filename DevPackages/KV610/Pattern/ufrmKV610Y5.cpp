/*
 * Adds a patch command to the VS6 window and lets one patch run at a time. A click goes through
 * mmBNNClick to a password update, whose callback calls StartPatch, and fPatch marks the run until
 * OnEnded clears it. The callbacks hold the window through a QPointer, so one that arrives after
 * the window is gone does nothing.
 */
#include "ufrmKV610Y5.h"

#include "ExceptionGuard.h"
#include "KV610/KV610Forms/Units/uKV610_RootInfo.h"
#include "Menus.h"
#include "uKV610Pattern_Model.h"
#include "uKV610Y5_PatcheBNN.h"
#include "uKVPassword.h"

TfrmKV610_Y5::TfrmKV610_Y5(QObject* AOwner, QObject* Info) : TfrmKV610_VS6(KV610Pattern::ModelY5(), AOwner, Info)
{
    mmN2 = AddItem(mmKV610, QStringLiteral("mmN2"), QStringLiteral("-"));
    mmPatch = AddItem(mmKV610, QStringLiteral("mmPatch"), QStringLiteral("Patches"));
    mmBNN = AddItem(mmPatch, QStringLiteral("mmBNN"), QStringLiteral("БНН"));
    const QPointer<TfrmKV610_Y5> self(this);
    mmBNN->SetOnClick(TNotifyEvent([self](QObject*) {
        Guarded([self] {
            if (self) self->mmBNNClick();
        });
    }));
    AfterConstruction();
}

void TfrmKV610_Y5::mmBNNClick()
{
    TKV610_RootInfo* info = DevInfo();
    if (!info || !info->KVPassword || fPatch) return;
    const QPointer<TfrmKV610_Y5> self(this);
    info->KVPassword->UpdatePassword([self] {
        Guarded([self] {
            if (self) self->StartPatch();
        });
    });
}

void TfrmKV610_Y5::StartPatch()
{
    TKV610_RootInfo* info = DevInfo();
    // Everything is tested again because the state may have changed since the click: of two clicks
    // confirmed one after the other, the second finds fPatch set and stops.
    if (!info || !info->KVPassword || !info->KVPassword->CheckAccess() || fPatch) return;
    auto* patch = new TPatcheBNN(this);
    fPatch = patch;
    const QPointer<TfrmKV610_Y5> self(this);
    // Set before Init and Patched, so that an end reported from inside either call still clears
    // fPatch.
    patch->OnEnded = [self] {
        if (self) self->fPatch = nullptr;
    };
    patch->Init(info->GetDevDBCon(), info->GetClient(), info->GetMBTypeInfo());
    patch->Patched();
}
