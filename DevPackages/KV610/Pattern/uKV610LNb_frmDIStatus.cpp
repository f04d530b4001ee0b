/*
 * Shows the discrete inputs in groups of eleven and fills their tiles with the assignments read
 * from the device. Fixed groups are built at the first showing, otherwise the count follows the
 * type code. A refresh is a chain of callbacks: the global read first, then the states and one
 * request per visible tile.
 */
#include "uKV610LNb_frmDIStatus.h"

#include "KV610/KV610Forms/Units/uKV610_RootInfo.h"
#include "KV61/KV61Forms/Measurement/uKV61_frmMeasIOChanel.h"
#include "TStrings.h"
#include "uKVDevInfo.h"

namespace KV610Pattern {

TKV610LNb_DIStatus::TKV610LNb_DIStatus(QObject* AOwner) : TfrmMeasIOStatus(AOwner, TTileKind::DI)
{
    SetName(QStringLiteral("frmDIStatus"));
    SetCaption(QStringLiteral("DI"));
    GroupRegNameMask = QStringLiteral("MEAS_DI%.2d");
    GroupCaptionMask = QStringLiteral("DI%.2d - DI%.2d");
}

void TKV610LNb_DIStatus::Init(TKV610_RootInfo* Info)
{
    fInfo = Info;
    if (!Info) return;
    TfrmMeasIOStatus::Init(Info);
    if (FixedGroups > 0) return;
    // A type code without an input digit gives -1: no groups.
    SetDIKLCount(Info->DICount());
}

void TKV610LNb_DIStatus::KVUpdate()
{
    IAppointment* appoint = fInfo ? fInfo->GetAppointment() : nullptr;
    // The states are put off only if the callback below will read them; without an assignment
    // source or request it would not run, so they are read now.
    if (!StatesAfterGlobal || !appoint || !AsksAssignments) KVAutoUpdate();
    if (!AsksAssignments) return;
    ClearAllChanelsList();
    update();
    if (!appoint) return;
    // The answers may come after the window is closed, so the callbacks test this pointer before
    // touching it.
    const QPointer<TKV610LNb_DIStatus> self = this;
    appoint->GetGlobalDIAppoint([self, appoint] {
        if (!self) return;
        self->TfrmMeasIOStatus::KVUpdate();
        for (int n = 1; n <= self->DIKLCount(); ++n) {
            TfrmMeasIOChanel* tile = self->Chanel(n);
            if (!tile || !tile->isVisibleTo(self)) continue;
            appoint->GetDIAppoint(std::uint8_t(n), [self](std::uint8_t Index, TStringList* List) {
                if (self) self->SetChanelList(Index, List);
            });
        }
    });
}

void TKV610LNb_DIStatus::FirstInit()
{
    if (FixedGroups > 0) {
        // A count already set means the groups exist; building them again would double them. Two
        // fixed groups give 22 inputs.
        if (fDIKLCount > 0) return;
        fDIKLCount = FixedGroups * 11;
        CreateIOGroups(FixedGroups, 11, ListsShown, 0);
        return;
    }
    if (fInfo) SetDIKLCount(fInfo->DICount());
}

} // namespace KV610Pattern
