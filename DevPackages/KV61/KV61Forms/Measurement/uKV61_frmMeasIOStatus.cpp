/*
 * Lays out groups of channel tiles side by side, keeps a menu item per group to show or hide it,
 * and fills the tiles' combo boxes. CreateIOGroups rebuilds everything from GroupRegNameMask,
 * GroupCaptionMask and ChanelClas, which therefore have to be set first. InitIOState connects the
 * shared letter and fill to the device and the database; it may come before or after the groups
 * are built, as both fill the registers. Channels are addressed from 1 across all groups, and
 * Chanel turns such a number into a tile.
 */
#include "KV61/KV61Forms/Measurement/uKV61_frmMeasIOStatus.h"

#include "Buttons.h"
#include "Exception.h"
#include "ExceptionGuard.h"
#include "ExtCtrls.h"
#include "KV61/KV61Forms/Units/uKV61_Lib.h"
#include "Menus.h"
#include "StdCtrls.h"
#include "TStrings.h"
#include "uDBAutoFill.h"
#include "uKVLib.h"
#include "uLanguage.h"

namespace {
constexpr int kPartMargin = 3;
} // namespace

TKV61_MeasIOStatus::TKV61_MeasIOStatus(QObject* AOwner) : TfrmIO(AOwner)
{
    SetName(QStringLiteral("frmMeasIOStatus"));
    SetCaption(QStringLiteral("Статус"));
    pnlTop = new TPanel(this);
    pnlTop->SetName(QStringLiteral("pnlTop"));
    pnlTop->SetParent(this);
    pnlTop->SetAlign(alTop);
    pnlTop->SetHeight(26);
    pnlTop->SetCaption(QString());
    btnView = new TSpeedButton(this);
    btnView->SetName(QStringLiteral("btnView"));
    btnView->SetParent(pnlTop);
    btnView->SetCaption(QStringLiteral("Вид"));
    btnView->SetBounds(2, 2, 60, 22);
    btnView->SetOnClick(TNotifyEvent([this](QObject*) { btnViewClick(); }));
    pnlGroups = new TPanel(this);
    pnlGroups->SetName(QStringLiteral("pnlGroups"));
    pnlGroups->SetParent(this);
    pnlGroups->SetAlign(alClient);
    pnlGroups->SetBevelOuter(bvNone);
    pnlGroups->SetCaption(QString());
    pm = new TPopupMenu(this);
    pm->SetName(QStringLiteral("pm"));

    const QString none = QStringLiteral("Нет назначений");
    NoAppointmentStr = KV61::KV61_Lib ? KV61::KV61_Lib->GetLangPropValue(QStringLiteral("-"), none) : none;
    if (KVLib && KVLib->Lang())
        KVLib->Lang()->LangLoadFormCaptions(QStringLiteral("KV61Forms"), QStringLiteral("frmMeasIOStatus"), this);
}

// FillRegs comes last because it works with the client, type information and connection set just
// before it.
void TKV61_MeasIOStatus::InitIOState(TMBClient* MBClient, TMBTypeInfo* MBTypeInfo, TFDConnection* DBCon)
{
    DIStatusLetter->SetClient(MBClient);
    DIStatusLetter->Regs()->SetMBTypeInfo(MBTypeInfo);
    DIStatusAutoFill->SetDBConnection(DBCon);
    DIStatusAutoFill->FillRegs();
}

void TKV61_MeasIOStatus::SetDIKLCount(int Value)
{
    if (Value == fDIKLCount) return;
    if (fDIChanelInGroup == 0 && (ChanelKind == TTileKind::DI || ChanelKind == TTileKind::KL))
        fDIChanelInGroup = 4;
    // Leaves before fDIKLCount is stored, so the same Value is still acted on once a group size is
    // known.
    if (fDIChanelInGroup == 0) return;
    fDIKLCount = Value;
    // The count is split into whole groups: 16 channels at four to a group make four groups.
    CreateIOGroups(Value / fDIChanelInGroup, fDIChanelInGroup, false, 0);
}

void TKV61_MeasIOStatus::CreateIOGroups(int DIGroupCount, int DIChanelInGroup, bool ApointmentVisible,
                                        int HeightShift)
{
    if (GroupRegNameMask.isEmpty()) throw Exception(QStringLiteral("GroupRegNameMask not set"));
    // The old groups and their menu items go first, since the new ones reuse the same names and
    // tags.
    DelAllIOGroups();
    fDIGroupCount = std::uint8_t(std::max(0, DIGroupCount));
    fDIChanelInGroup = std::uint8_t(std::max(0, DIChanelInGroup));
    fApointmentVisible = ApointmentVisible;
    int left = 0;
    for (int i = 0; i < fDIGroupCount; ++i) {
        auto* group = new TfrmMeasIOGroup(this);
        group->SetName(QStringLiteral("frmIOGroup%1").arg(i + 1));
        group->SetParent(pnlGroups);
        group->Init(DIStatusLetter, DIStatusAutoFill, GroupRegNameMask, ChanelClas);
        // Numbering runs on from group to group: with four channels each, the group at i = 2
        // starts at 9. It has to be set before SetChanelCount, which uses it for the register
        // names and the caption.
        group->MinChanelNumber = std::uint8_t(fDIChanelInGroup * i + 1);
        group->GroupCaptionMask = GroupCaptionMask;
        group->SetChanelCount(fDIChanelInGroup);
        group->SetHeight(group->Height() + HeightShift);
        int width = group->Width();
        if (!group->ChanelList.isEmpty()) {
            // The combo boxes are shown or hidden before the width is summed, so a hidden one
            // takes no room. The first tile stands for all: visible parts 16 and 40 wide give 20 +
            // 22 + 46 = 88, and anything below 80 is raised to 80.
            width = 20;
            for (TfrmMeasIOChanel* tile : group->ChanelList)
                tile->cbb->SetVisible(ApointmentVisible);
            const TfrmMeasIOChanel* first = group->ChanelList.first();
            for (TControl* part : first->ControlList())
                if (part->Visible()) width += part->Width() + 2 * kPartMargin;
            width = std::max(width, 80);
        }
        group->SetBounds(left, 0, width, group->Height());
        for (TfrmMeasIOChanel* tile : group->ChanelList)
            tile->SetWidth(group->pnlChanels->Width());
        left += width;
        GroupList.append(group);
        // The tag is the group's index in GroupList, which OnViewClick uses to find it again.
        CreateViewMenuItem(QStringLiteral("mmItem%1").arg(i + 1), group->grp->Caption(), i);
    }
    SetFormSize(false);
    // Before InitIOState there is no model to fill from; InitIOState fills them then.
    if (DIStatusAutoFill->DBConnection()) DIStatusAutoFill->FillRegs();
}

TMenuItem* TKV61_MeasIOStatus::CreateViewMenuItem(const QString& Name, const QString& Caption, int Tag)
{
    auto* item = new TMenuItem(this);
    item->SetName(Name.isEmpty() ? QStringLiteral("mmItem%1").arg(Tag + 1) : Name);
    item->SetCaption(Caption);
    item->SetTag(Tag);
    item->SetChecked(true);
    item->SetOnClick(TNotifyEvent([this](QObject* Sender) { OnViewClick(Sender); }));
    pm->Items()->Add(item);
    return item;
}

// Groups and menu items are dropped together, because the item tags are indexes into GroupList.
void TKV61_MeasIOStatus::DelAllIOGroups()
{
    qDeleteAll(GroupList);
    GroupList.clear();
    pm->Items()->Clear();
}

int TKV61_MeasIOStatus::GetVisibleGroupCount() const
{
    int n = 0;
    for (const TfrmMeasIOGroup* g : GroupList)
        if (g->Visible()) ++n;
    return n;
}

// With four tiles to a group, channel 6 gives group (6 - 1) / 4 = 1 and tile 5 % 4 = 1, the second
// tile of the second group. The zero test also guards the division.
TfrmMeasIOChanel* TKV61_MeasIOStatus::Chanel(int ChanelNumber) const
{
    if (fDIChanelInGroup == 0 || ChanelNumber < 1) return nullptr;
    const int group = (ChanelNumber - 1) / fDIChanelInGroup;
    const int tile = (ChanelNumber - 1) % fDIChanelInGroup;
    if (group >= GroupList.size() || tile >= GroupList[group]->ChanelList.size()) return nullptr;
    return GroupList[group]->ChanelList[tile];
}

void TKV61_MeasIOStatus::SetChanelList(int ChanelNumber, const TStrings* List)
{
    if (ChanelNumber > fDIGroupCount * fDIChanelInGroup) return;
    TfrmMeasIOChanel* tile = Chanel(ChanelNumber);
    if (!tile) return;
    TStrings* items = tile->cbb->Items();
    items->Clear();
    if (!List || List->Count() == 0)
        items->Add(NoAppointmentStr);
    else
        items->AddStrings(*List);
    // Both branches leave at least one line, so index 0 exists.
    tile->cbb->SetItemIndex(0);
}

void TKV61_MeasIOStatus::ClearAllChanelsList()
{
    for (TfrmMeasIOGroup* g : GroupList)
        for (TfrmMeasIOChanel* tile : g->ChanelList)
            tile->cbb->Items()->Clear();
}

// The client width is the first group's width times the group count, so it relies on the groups
// being equally wide. With 100 per group and two of three visible it is 210, or 310 when
// fKeepWidthOnHide is set. The parameter is not used.
void TKV61_MeasIOStatus::SetFormSize(bool)
{
    pnlTop->Font()->SetSize(10);
    pnlGroups->Font()->SetSize(10);
    // Visible groups side by side, hidden ones leave no gap.
    int left = 0;
    for (TfrmMeasIOGroup* g : GroupList)
        if (g->Visible()) {
            g->SetLeft(left);
            left += g->Width();
        }
    if (GroupList.isEmpty()) return;
    const TGroupBox* box = GroupList.first()->grp;
    const int groups = fKeepWidthOnHide ? int(GroupList.size()) : GetVisibleGroupCount();
    const int width = box->Width() * groups + 10;
    const int height = box->Height() + pnlTop->Height() + 10;
    if (box->Width() > 0) SetClientWidth(width);
    if (box->Height() > 0) SetClientHeight(height);
}

// The height takes the high 16 bits: a combo box 21 high and 145 wide gives 0x00150091. Without a
// first tile the result is 0.
std::uint32_t TKV61_MeasIOStatus::MaxSizeForChannelCombo(TControl*) const
{
    const TfrmMeasIOChanel* tile = Chanel(1);
    if (!tile) return 0;
    return (std::uint32_t(tile->cbb->Height()) << 16) | std::uint32_t(tile->cbb->Width());
}

std::uint32_t TKV61_MeasIOStatus::MaxSizeForChannelImage(TControl*) const
{
    TfrmMeasIOChanel* tile = Chanel(1);
    const TKVRegImage* image = tile ? tile->GetButtonImage() : nullptr;
    if (!image) return 0;
    return (std::uint32_t(image->Height()) << 16) | std::uint32_t(image->Width());
}

QSize TKV61_MeasIOStatus::GetSizeForChannel(TControl*, int GroupCount, int) const
{
    if (GroupList.isEmpty()) return {};
    const TGroupBox* box = GroupList.first()->grp;
    return QSize(box->Width() * GroupCount + 10, box->Height() + pnlTop->Height() + 10);
}

// The check mark is switched here and then drives the group's visibility; SetFormSize afterwards
// closes the gap or makes room again.
void TKV61_MeasIOStatus::OnViewClick(QObject* Sender)
{
    auto* item = qobject_cast<TMenuItem*>(Sender);
    if (!item) return;
    item->SetChecked(!item->Checked());
    const int index = int(item->Tag());
    if (index >= 0 && index < GroupList.size()) GroupList[index]->SetVisible(item->Checked());
    SetFormSize(false);
}

void TKV61_MeasIOStatus::btnViewClick()
{
    const QPoint at = btnView->mapToGlobal(QPoint(0, btnView->Height()));
    pm->Popup(at.x(), at.y());
}

// The combo boxes stay empty after this until SetChanelList is called for them, with the
// no-assignment text also coming from there.
void TKV61_MeasIOStatus::KVUpdate()
{
    ClearAllChanelsList();
    KVAutoUpdate();
}

void TKV61_MeasIOStatus::showEvent(QShowEvent* event)
{
    // The framework window's own show reads its columns; this window has none.
    TForm::showEvent(event);
    Guarded([this] {
        if (!fIsInit) {
            // Set before FirstInit, so an exception there does not make the next show run it
            // again. The size is worked out after FirstInit, which may have changed the groups.
            fIsInit = true;
            FirstInit();
            SetFormSize(false);
        }
        // Runs at every show, not just the first.
        KVUpdate();
    });
}

void TKV61_MeasIOStatus::resizeEvent(QResizeEvent* event)
{
    TForm::resizeEvent(event);
}
