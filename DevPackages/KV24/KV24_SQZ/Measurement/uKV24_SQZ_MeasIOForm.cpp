/*
 * Shows, beside the states of the device's inputs, outputs and LEDs, which functions are assigned
 * to them. After its registers are read, a window keeps its turn in the shared status queue while
 * a second read fetches the assignments, directly through a register list for DI or through a
 * detector for KL and VD. The reply fills fBackTargets, ShowBackTargets writes it into the panels'
 * memos, and only then is the turn released. The flag fAwaitTargets marks an open turn, and every
 * path, failures included, has to close it, or the queue would keep waiting.
 */
#include "uKV24_SQZ_MeasIOForm.h"

#include "ExtCtrls.h"
#include "KV61/KV61Forms/Measurement/uKV61_frmMeasIO.h"
#include "KV61/KV61Forms/Units/uRegsListContainer.h"
#include "RichEdit.h"
#include "TStrings.h"
#include "Units/uKV24_SQZ_AssignDetector.h"
#include "uDBAutoFill.h"
#include "uKV24_SQZ_frmMeasurement.h"
#include "uMBLetters.h"
#include "uStatusQueue.h"

#include <QPointer>

TKV24_SQZ_MeasIOForm::TKV24_SQZ_MeasIOForm(QObject* AOwner)
    : TKV61_MeasIOForm(AOwner), fBackTargets(std::make_unique<TKV24_SQZ_BackTargets>())
{
}

// Defined here, where TKV24_SQZ_BackTargets is a complete type, as deleting it through the
// unique_ptr requires.
TKV24_SQZ_MeasIOForm::~TKV24_SQZ_MeasIOForm() = default;

// Without a queue there is nobody to wait for, so the answer is true.
bool TKV24_SQZ_MeasIOForm::UpdateStatus(TUpdateStatusKind Kind)
{
    TStatusQueue* queue = KV24_SQZ_Queue();
    return !queue || queue->UpdateStatus(this, Kind);
}

void TKV24_SQZ_MeasIOForm::AfterReadAllRegs()
{
    // The assignments are read within the window's turn: the queue gives the next window the line only
    // when they are shown, so two windows never read at once.
    fAwaitTargets = true;
    // A failure to start the read closes the turn before the exception goes on, since no reply
    // will come to do it.
    try {
        FillTargets();
    } catch (...) {
        EndTargetsTurn();
        throw;
    }
    // A read that put nothing on the line (no registers, the line closed) gets no reply to end the turn.
    if (fAwaitTargets && !TargetsReadActive()) EndTargetsTurn();
}

// Ends the turn that AfterReadAllRegs opened. A reply that comes when no turn is open is ignored,
// and a failure while showing still releases the queue.
void TKV24_SQZ_MeasIOForm::TargetsFilled()
{
    if (!fAwaitTargets) return;
    try {
        ShowBackTargets();
    } catch (...) {
        EndTargetsTurn();
        throw;
    }
    EndTargetsTurn();
}

// May be called from several paths for one turn: the first call clears the flag and the rest
// return. Clearing it before the queue is told keeps a nested call from reporting the end twice.
void TKV24_SQZ_MeasIOForm::EndTargetsTurn()
{
    if (!fAwaitTargets) return;
    fAwaitTargets = false;
    UpdateStatus(TUpdateStatusKind::usAfter);
}

// The detector, where there is one, is the reader; the DI window has none and uses its register
// list. The cast gives both branches the common type Tdm. With neither reader nothing can be
// running.
bool TKV24_SQZ_MeasIOForm::TargetsReadActive() const
{
    const Tdm* reader = fAssignDetector ? static_cast<const Tdm*>(fAssignDetector) : fTargetRegs;
    return reader && reader->DBLetter->RunActive();
}

void TKV24_SQZ_MeasIOForm::CreateDetector(TKV61Common_Info* Info, const KV61::TAssignSourceTypeArray& Sources,
                                          const KV61::TCountArray& Counts)
{
    // Created once and set up anew on each later call, so a repeated Init does not pile up
    // detectors.
    if (!fAssignDetector) fAssignDetector = new TKV24_SQZ_AssignDetector(this);
    fAssignDetector->Init(Info);
    fAssignDetector->InitRecArrays(Sources, Counts);
}

void TKV24_SQZ_MeasIOForm::DetectAssignments()
{
    if (!fAssignDetector) return;
    // The reply may outlive the window, so it holds a QPointer rather than a bare this.
    QPointer<TKV24_SQZ_MeasIOForm> self = this;
    fAssignDetector->DetectAssignments(fBackTargets.get(), TNotifyEvent([self](QObject*) {
                                           if (self) self->TargetsFilled();
                                       }));
}

TStrings* TKV24_SQZ_MeasIOForm::GetLinesContainer(const QString& Key, const QString& Index)
{
    if (Key != TargetKey()) return nullptr;
    bool ok = false;
    const int number = Index.toInt(&ok);
    // Indexes count from 1 and panels from 0: index 3 means GetPanel(2). Text that is not a number
    // gives no frame and so a null result.
    TKV61_frmMeasIO* frame = ok ? GetMeasIO(GetPanel(number - 1)) : nullptr;
    return frame ? frame->meTargets->Lines() : nullptr;
}

// The closing UpdateMemoLines(2) is made on both the normal and the exception path, so the opening
// calls are always paired with it.
void TKV24_SQZ_MeasIOForm::ShowBackTargets()
{
    UpdateMemoLines(0);
    UpdateMemoLines(1);
    try {
        fBackTargets->ShowTargetsInLines(
            this, QString(),
            [this](const QString& Target, const QString& Index) -> QObject* {
                // The memo lines stand for their memo: the list writes into what the memo shows.
                TStrings* lines = GetLinesContainer(Target, Index);
                // Looks up the memo that owns the lines, since the caller wants a QObject it can
                // write to; null means that the target has no memo in this window.
                for (TPanel* panel : Panels)
                    if (TKV61_frmMeasIO* frame = GetMeasIO(panel); frame && frame->meTargets->Lines() == lines)
                        return frame->meTargets;
                return nullptr;
            },
            {});
    } catch (...) {
        UpdateMemoLines(2);
        throw;
    }
    UpdateMemoLines(2);
}

TKV24_SQZ_DI_MeasIOForm::TKV24_SQZ_DI_MeasIOForm(QObject* AOwner) : TKV24_SQZ_MeasIOForm(AOwner)
{
    SetName(QStringLiteral("DI_MeasIOForm"));
    SetCaption(QStringLiteral("DI"));
}

void TKV24_SQZ_DI_MeasIOForm::Init(TKV61Common_Info* Info, KV61::TKV61_TargetsList* SourceTargets)
{
    TKV61_MeasIOForm::Init(Info, SourceTargets, QStringLiteral("DI"), QStringLiteral("Status_DI%d"),
                           QStringLiteral("DI_Status"));
    fBackTargets->SetWorkingFields(FTransFunc, {}, DBLetter, {});
    if (!fTargetRegs) fTargetRegs = new TKV61_RegList(this);
    fTargetRegs->Init(Info);
    TStringList* names = fTargetRegs->DBAutoFill->RegNameList();
    // Cleared first, or a second Init would add the names again.
    names->Clear();
    for (const QString& name : TKV24_SQZ_BackTargets::DIRegNames())
        names->Add(name);
    fTargetRegs->DBAutoFill->FillRegs();
}

void TKV24_SQZ_DI_MeasIOForm::FillTargets()
{
    if (!fTargetRegs) return;
    QPointer<TKV24_SQZ_DI_MeasIOForm> self = this;
    // The targets must be filled from the fresh register values before TargetsFilled shows them
    // and ends the turn.
    fTargetRegs->ReadAllRegs(TNotifyEvent([self](QObject*) {
        if (!self) return;
        self->fBackTargets->FillBackTargets(
            [self](const QString& Name) { return self->fTargetRegs->GetRegValue(Name); });
        self->TargetsFilled();
    }));
}

TKV24_SQZ_KL_MeasIOForm::TKV24_SQZ_KL_MeasIOForm(QObject* AOwner) : TKV24_SQZ_MeasIOForm(AOwner)
{
    SetName(QStringLiteral("KL_MeasIOForm"));
    SetCaption(QStringLiteral("KL"));
}

void TKV24_SQZ_KL_MeasIOForm::Init(TKV61Common_Info* Info, KV61::TKV61_TargetsList* SourceTargets)
{
    TKV61_MeasIOForm::Init(Info, SourceTargets, QStringLiteral("KL"), QStringLiteral("Status_KL%d"),
                           QStringLiteral("KL_Status"));
    fBackTargets->SetWorkingFields(FTransFunc, {}, DBLetter, {});
    // Sources and counts pair up by position: 4 + 1 + 1 = 6 entries, the last being the deshunting
    // output that the overrides below treat as number 6.
    CreateDetector(Info, {KV61::astKL, KV61::astGood, KV61::astDeshunt}, {4, 1, 1});
}

TStrings* TKV24_SQZ_KL_MeasIOForm::GetLinesContainer(const QString& Key, const QString& Index)
{
    // The base accepts only TargetKey, so the separate key is translated to it with index 6, which
    // leads to GetPanel(5).
    if (Key == QStringLiteral("Deshunt")) return TKV24_SQZ_MeasIOForm::GetLinesContainer(TargetKey(), QStringLiteral("6"));
    return TKV24_SQZ_MeasIOForm::GetLinesContainer(Key, Index);
}

void TKV24_SQZ_KL_MeasIOForm::GetRegNameAndTitle(int Index, QString& Title, QString& RegName)
{
    // The sixth output does not follow the numbered pattern Status_KL%d; it has a register and a
    // title of its own.
    if (Index != 6) {
        TKV61_MeasIOForm::GetRegNameAndTitle(Index, Title, RegName);
        return;
    }
    Title = GetTranslation(QStringLiteral("Desh"));
    RegName = QStringLiteral("Status_KL_D");
}

QString TKV24_SQZ_KL_MeasIOForm::GetFormCaptionAndHint()
{
    const QString caption = QStringLiteral("KL1-") + GetTranslation(QStringLiteral("KLD"));
    // Caption and hint are returned in one string, split by a bar, and here both parts are the
    // same.
    return caption + u'|' + caption;
}

TKV24_SQZ_VD_MeasIOForm::TKV24_SQZ_VD_MeasIOForm(QObject* AOwner) : TKV24_SQZ_MeasIOForm(AOwner)
{
    SetName(QStringLiteral("VD_MeasIOForm"));
    SetCaption(QStringLiteral("VD"));
}

void TKV24_SQZ_VD_MeasIOForm::Init(TKV61Common_Info* Info, KV61::TKV61_TargetsList* SourceTargets)
{
    TKV61_MeasIOForm::Init(Info, SourceTargets, QStringLiteral("VD"), QStringLiteral("KvitEvent_DI%d"),
                           QStringLiteral("VD_Status"));
    fBackTargets->SetWorkingFields(FTransFunc, {}, DBLetter, {});
    // A single source with seven entries, so the arrays hold one element each.
    CreateDetector(Info, {KV61::astVD}, {7});
}
