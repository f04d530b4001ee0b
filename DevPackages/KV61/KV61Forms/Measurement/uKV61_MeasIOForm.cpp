#include "KV61/KV61Forms/Measurement/uKV61_MeasIOForm.h"

#include "ExceptionGuard.h"
#include "ExtCtrls.h"
#include "Format.h"
#include "KV61/KV61Forms/Units/uCtrlUtils.h"
#include "KV61/KV61Forms/Units/uKV61Common_Info.h"
#include "KV61/KV61Forms/ufrmMain61_Pgc.h"
#include "Messages.h"
#include "RichEdit.h"
#include "TMBClient.h"
#include "TStrings.h"
#include "uDBAutoFill.h"
#include "uStatusQueue.h"

#include <QEvent>

TKV61_MeasIOForm::TKV61_MeasIOForm(QObject* AOwner) : TForm(AOwner)
{
    flpPanels = new TFlowPanel(this);
    flpPanels->SetName(QStringLiteral("flpPanels"));
    flpPanels->SetParent(this);
    flpPanels->SetAlign(alClient);
    flpPanels->SetBevelOuter(bvNone);
    DBLetter = new TMBLetterAutoFill(this);
    DBLetter->SetName(QStringLiteral("DBLetter"));
    DBLetter->SetMaxHole(0);
    DBAutoFill = new TDBMBRegsAutoFill(this);
    DBAutoFill->SetName(QStringLiteral("DBAutoFill"));
    DBAutoFill->SetMBLetter(DBLetter);
    DBLetter->OnReadAllRegs = [this](TMBLetter* Sender) { DBLetterReadAllRegs(Sender); };
}

TKV61_MeasIOForm::~TKV61_MeasIOForm()
{
    if (fWatched) fWatched->OnClearWaitQueue.Remove(this);
    DBLetter->OnReadAllRegs = nullptr;
}

void TKV61_MeasIOForm::Init(TKV61Common_Info* Info, KV61::TKV61_TargetsList* SourceTargets, const QString& TargetKey,
                            const QString& RegNameMask, const QString& BitRegName)
{
    fInfo = Info;
    KV61::InitAutoFillObjects(Info, DBAutoFill, DBLetter, 0, false);
    FTargetKey = TargetKey;
    FRegNameMask = RegNameMask;
    FBitRegName = BitRegName;
    FSourceTargets = SourceTargets;
    QPointer<TKV61Common_Info> info = Info;
    FTransFunc = [info](const QString& S) { return info ? info->GetLangTranslationShort(S) : S; };
    AddPanelsDef();
    InitRegList();
}

void TKV61_MeasIOForm::AddPanels(int PanelWidth, int PanelHeight, int Count)
{
    FPanelWidth = PanelWidth;
    FPanelHeight = PanelHeight;
    SetClientSizeDef(Count);
    for (int i = 1; i <= Count; ++i)
        AddPanel(i);
    const QString text = GetFormCaptionAndHint();
    if (!text.isEmpty()) {
        const int bar = text.indexOf(u'|');
        SetCaption(bar < 0 ? text : text.left(bar));
        SetHint(bar < 0 ? text : text.mid(bar + 1));
    } else {
        const QString caption = Format(QStringLiteral("%s%d-%s%d"), {FTargetKey, 1, FTargetKey, Count});
        SetCaption(caption);
        SetHint(caption);
    }
    DBAutoFill->FillRegs();
}

void TKV61_MeasIOForm::SetClientSize(int Count, int RowCount)
{
    if (RowCount <= 0) return;
    int columns = Count / RowCount;
    const int rest = Count % RowCount;
    if (rest > 0) {
        if (rest < columns / 2)
            columns += rest;
        else
            ++RowCount;
    }
    SetClientWidth(columns * FPanelWidth + 6);
    SetClientHeight(RowCount * FPanelHeight + 6);
}

TPanel* TKV61_MeasIOForm::AddPanel(int Index)
{
    auto* panel = new TPanel(this);
    panel->SetName(QStringLiteral("pnl%1").arg(Index));
    panel->SetCaption(QString());
    panel->SetBevelOuter(bvNone);
    panel->SetBounds(0, 0, FPanelWidth, FPanelHeight);
    panel->SetParent(flpPanels);
    Panels.append(panel);
    auto* frame = new TKV61_frmMeasIO(this);
    frame->SetName(QStringLiteral("frmMeasIO%1").arg(Index));
    frame->SetParent(panel);
    frame->SetAlign(alClient);
    const int key = KeyOfEditDblClick(Index);
    frame->meTargets->SetTag(key);
    if (key >= 0) frame->meTargets->SetOnDblClick(TNotifyEvent([this](QObject* Sender) { OnEditDblClick(Sender); }));
    if (Index > 0) {
        QString title, regName;
        GetRegNameAndTitle(Index, title, regName);
        if (!title.isEmpty() && !regName.isEmpty())
            frame->Init(GetRegImageClass(), DBAutoFill, DBLetter, title, regName, GetImageResourceNames(Index),
                        IgnoreResName(Index));
    }
    return panel;
}

QString TKV61_MeasIOForm::GetBitRegName(int Index)
{
    return Format(QStringLiteral("%s[%d]"), {FBitRegName, Index - 1});
}

void TKV61_MeasIOForm::GetRegNameAndTitle(int Index, QString& Title, QString& RegName)
{
    Title.clear();
    RegName.clear();
    if (Index <= 0) return;
    Title = FTargetKey + QString::number(Index);
    RegName = !FBitRegName.isEmpty() ? GetBitRegName(Index) : Format(FRegNameMask, {Index});
}

void TKV61_MeasIOForm::OnEditDblClick(QObject* Sender)
{
    ActivateConfigPage(Sender, FTargetKey);
}

void TKV61_MeasIOForm::UpdateMemoLines(int Kind)
{
    for (TPanel* panel : Panels) {
        TKV61_frmMeasIO* frame = GetMeasIO(panel);
        if (!frame) continue;
        TStrings* lines = frame->meTargets->Lines();
        if (Kind == 0)
            lines->BeginUpdate();
        else if (Kind == 1)
            lines->Clear();
        else if (Kind == 2)
            lines->EndUpdate();
    }
}

TPanel* TKV61_MeasIOForm::GetPanel(int Index) const
{
    return Index >= 0 && Index < Panels.size() ? Panels[Index] : nullptr;
}

void TKV61_MeasIOForm::ToggleVisibility(int Index)
{
    if (TPanel* panel = GetPanel(Index)) panel->SetVisible(!panel->Visible());
}

QString TKV61_MeasIOForm::GetTranslation(const QString& Text) const
{
    return FTransFunc ? FTransFunc(Text) : Text;
}

bool TKV61_MeasIOForm::UpdateStatus(TUpdateStatusKind Kind)
{
    return !OnUpdateStatus || OnUpdateStatus(this, Kind);
}

void TKV61_MeasIOForm::KVUpdate()
{
    if (!UpdateStatus(TUpdateStatusKind::usUpdate)) return;
    fIsBusy = true;
    try {
        DBLetter->ReadAllRegs();
    } catch (...) {
        EndTurnWithoutReply();
        throw;
    }
    EndTurnWithoutReply();
}

void TKV61_MeasIOForm::EndTurnWithoutReply()
{
    // A turn that put nothing on the line (no registers, the line closed) gets no reply to end it, and
    // the queue would wait for it for good.
    if (!fIsBusy || DBLetter->RunActive()) return;
    fIsBusy = false;
    UpdateStatus(TUpdateStatusKind::usAfter);
}

void TKV61_MeasIOForm::DBLetterReadAllRegs(TMBLetter*)
{
    fIsBusy = false;
    // A read that finishes while another window holds the turn changes nothing; its usAfter leaves the
    // other window's turn alone.
    if (!UpdateStatus(TUpdateStatusKind::usBefore)) {
        UpdateStatus(TUpdateStatusKind::usAfter);
        return;
    }
    AfterReadAllRegs();
}

void TKV61_MeasIOForm::AfterReadAllRegs()
{
    // The turn moves on even when the data cannot be shown.
    try {
        ProcessRegsAfterRead();
    } catch (...) {
        UpdateStatus(TUpdateStatusKind::usAfter);
        throw;
    }
    UpdateStatus(TUpdateStatusKind::usAfter);
}

bool TKV61_MeasIOForm::IsUpdatePossible()
{
    auto* group = Owner() ? qobject_cast<IUpdateGroup*>(Owner()) : nullptr;
    return group && group->IsTabActive() && isVisible();
}

void TKV61_MeasIOForm::PostUpdateStatusMessage()
{
    if (fInfo && fInfo->IsEmul()) return;
    PostMessage(this, WM_UPDATE_STATUS);
}

bool TKV61_MeasIOForm::event(QEvent* e)
{
    if (int(e->type()) == WM_UPDATE_STATUS) {
        Guarded([this] { KVUpdate(); });
        return true;
    }
    return TForm::event(e);
}

void TKV61_MeasIOForm::showEvent(QShowEvent* event)
{
    TForm::showEvent(event);
    Guarded([this] {
        if (!WasActive) {
            WasActive = true;
            FirstActive();
        }
        if (!EnableAutoUpdate(-1) || EnableKVUpdate()) KVUpdate();
    });
}

void TKV61_MeasIOForm::WatchClientQueue(TMBClient* Client, const std::function<void()>& OnDiscarded)
{
    if (fWatched) fWatched->OnClearWaitQueue.Remove(this);
    fWatched = Client;
    if (!Client) return;
    QPointer<TKV61_MeasIOForm> self = this;
    Client->OnClearWaitQueue.Add(this, [self, OnDiscarded](QObject*) {
        if (!self) return;
        self->fIsBusy = false;
        if (OnDiscarded) OnDiscarded();
    });
}

TKV61_frmMeasIO* GetMeasIO(QObject* Panel)
{
    return Panel ? Panel->findChild<TKV61_frmMeasIO*>(QString(), Qt::FindDirectChildrenOnly) : nullptr;
}
