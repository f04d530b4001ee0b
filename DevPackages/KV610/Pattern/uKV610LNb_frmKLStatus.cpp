/*
 * Shows the output relays in groups of ten, with a popup menu that chooses which assignments the
 * tile lists get. A refresh without lists only reads the states; with lists it does the global
 * assignment read first, and its callback reads the states and asks for the visible tiles' lists.
 * The menu choice is kept only in the items' check marks.
 */
#include "uKV610LNb_frmKLStatus.h"

#include "Buttons.h"
#include "ExceptionGuard.h"
#include "ExtCtrls.h"
#include "KV610/KV610Forms/Units/uKV610_RootInfo.h"
#include "KV61/KV61Forms/Measurement/uKV61_frmMeasIOChanel.h"
#include "Menus.h"
#include "TStrings.h"
#include "uKVDevInfo.h"

namespace KV610Pattern {

TKV610LNb_frmKLStatus::TKV610LNb_frmKLStatus(QObject* AOwner) : TfrmMeasIOStatus(AOwner, TTileKind::KL)
{
    SetName(QStringLiteral("frmKLStatus"));
    SetCaption(QStringLiteral("KL"));
    GroupRegNameMask = QStringLiteral("MEAS_KL%.2d");
    GroupCaptionMask = QStringLiteral("KL%.2d - KL%.2d");
    pmType = new TPopupMenu(this);
    pmType->SetName(QStringLiteral("pmType"));
    auto item = [this](const char* Name, const QString& Caption) {
        auto* m = new TMenuItem(this);
        m->SetName(QString::fromLatin1(Name));
        m->SetCaption(Caption);
        // Each item passes itself on, so one handler serves both; Guarded wraps the call because
        // it runs from a click.
        m->SetOnClick(TNotifyEvent([this, m](QObject*) { Guarded([&] { ChooseType(m); }); }));
        pmType->Items()->Add(m);
        return m;
    };
    pmPhis = item("pmPhis", QStringLiteral("Физические"));
    pmLogic = item("pmLogic", QStringLiteral("Логические"));
    pmPhis->SetChecked(true);
    btnType = new TSpeedButton(this);
    btnType->SetName(QStringLiteral("btnType"));
    btnType->SetParent(pnlTop);
    btnType->SetFlat(true);
    btnType->SetCaption(QStringLiteral("Назначения"));
    // Takes its place from btnView, 2 pixels to its right: a btnView at 100 with width 60 puts
    // this button at 162.
    btnType->SetBounds(btnView->Left() + btnView->Width() + 2, btnView->Top(), 90, btnView->Height());
    btnType->SetOnClick(TNotifyEvent([this](QObject*) {
        const QPoint at = btnType->mapToGlobal(QPoint(0, btnType->Height()));
        pmType->Popup(at.x(), at.y());
    }));
}

// Sets both marks from one comparison, so choosing one clears the other. Nothing is read here; the
// choice takes effect at the next refresh with lists shown.
void TKV610LNb_frmKLStatus::ChooseType(TMenuItem* Item)
{
    pmPhis->SetChecked(Item == pmPhis);
    pmLogic->SetChecked(Item == pmLogic);
}

void TKV610LNb_frmKLStatus::Init(TKV610_RootInfo* Info)
{
    fInfo = Info;
    if (!Info) return;
    TfrmMeasIOStatus::Init(Info);
    // Fixed groups wait for FirstInit, which builds them only while the count is still zero.
    if (FixedGroups <= 0) SetDIKLCount(Info->KLCount());
}

void TKV610LNb_frmKLStatus::KVUpdate()
{
    if (!ListsShown) return KVAutoUpdate();
    // Cleared before the source is checked, so old assignments do not stay beside new states when
    // there is none.
    ClearAllChanelsList();
    IAppointment* appoint = fInfo ? fInfo->GetAppointment() : nullptr;
    if (!appoint) return KVAutoUpdate();
    const QPointer<TKV610LNb_frmKLStatus> self = this;
    appoint->GetGlobalKLAppoint([self, appoint] {
        if (!self) return;
        self->TfrmMeasIOStatus::KVUpdate();
        // Taken once per refresh, so a menu click between requests cannot mix physical and logical
        // lists in one pass.
        const bool logic = self->pmLogic->Checked();
        // Holds its own copy of the guarded pointer, as the tile answers may arrive after this
        // callback has returned.
        const auto fill = [self](std::uint8_t Index, TStringList* List) {
            if (self) self->SetChanelList(Index, List);
        };
        for (int n = 1; n <= self->DIKLCount(); ++n) {
            TfrmMeasIOChanel* tile = self->Chanel(n);
            if (!tile || !tile->isVisibleTo(self)) continue;
            if (logic)
                appoint->GetKLAppointLogic(std::uint8_t(n), fill);
            else
                appoint->GetKLAppointPhis(std::uint8_t(n), fill);
        }
    });
}

void TKV610LNb_frmKLStatus::FirstInit()
{
    if (FixedGroups > 0) {
        // Keeps a repeated call from adding the groups twice; three fixed groups give 30 relays.
        if (fDIKLCount > 0) return;
        fDIKLCount = FixedGroups * 10;
        CreateIOGroups(FixedGroups, 10, ListsShown, 0);
        return;
    }
    if (fInfo) SetDIKLCount(fInfo->KLCount());
}

} // namespace KV610Pattern
