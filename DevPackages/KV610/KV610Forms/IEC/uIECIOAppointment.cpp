#include "uIECIOAppointment.h"

#include "Exception.h"
#include "ExceptionGuard.h"
#include "KV610/KV610Forms/IEC/ufrmIECWaitForm.h"
#include "TStrings.h"
#include "uKVDevInfo.h"

TIECIOAppointment::TIECIOAppointment(QObject* AOwner) : TComponent(AOwner) {}

TIECIOAppointment::~TIECIOAppointment()
{
    // Answers still on their way find nobody.
    ++fRun;
}

void TIECIOAppointment::Init(IDevInfo* Info)
{
    if (!Info) throw Exception(QStringLiteral("Info not assigned"));
    fInfo = Info;
    fInfoObject = dynamic_cast<QObject*>(Info);
    fAppointment = Info->GetAppointment();
}

int TIECIOAppointment::MaxDI() const
{
    return fInfo ? fInfo->MaxDICount() : 0;
}

int TIECIOAppointment::MaxKL() const
{
    return fInfo ? fInfo->MaxKLCount() : 0;
}

void TIECIOAppointment::GetAppointment(const TAfterGet& OnAfterGet)
{
    const int run = ++fRun;
    TfrmIECWaitForm::ShowUntilFinished(this);
    if (!OnAfterGet) {
        delete frmIECWaitForm.data();
        throw Exception(QStringLiteral("No event after get all appointment"));
    }
    fOnAfterGet = OnAfterGet;
    fDIWithAppoint.clear();
    fKLWithAppoint.clear();
    if (!fAppointment || (fInfoObject.isNull() && fInfo)) {
        Finish(run);
        return;
    }
    QPointer<TIECIOAppointment> self(this);
    fAppointment->GetGlobalDIAppoint([self, run] {
        if (self && self->fRun == run) Guarded([&] { self->AskInputs(run); });
    });
}

void TIECIOAppointment::AskInputs(int Run)
{
    const int count = MaxDI();
    if (count <= 0) {
        AskOutputs(Run);
        return;
    }
    QPointer<TIECIOAppointment> self(this);
    for (int n = 1; n <= count && self && fRun == Run; ++n)
        fAppointment->GetDIAppoint(std::uint8_t(n), [self, Run](std::uint8_t Index, TStringList* List) {
            if (self && self->fRun == Run) Guarded([&] { self->InputAnswered(Run, Index, List); });
        });
}

void TIECIOAppointment::InputAnswered(int Run, std::uint8_t Index, TStringList* List)
{
    const int count = MaxDI();
    if (Index < 1 || Index > count) throw Exception(QStringLiteral("DI chanel number not in range"));
    if (List && List->Count() > 0) fDIWithAppoint.append(Index);
    if (Index == count) AskOutputs(Run);
}

void TIECIOAppointment::AskOutputs(int Run)
{
    fKLWithAppoint.clear();
    const int count = MaxKL();
    if (count <= 0) {
        Finish(Run);
        return;
    }
    QPointer<TIECIOAppointment> self(this);
    for (int n = 1; n <= count && self && fRun == Run; ++n)
        fAppointment->GetKLAppointPhis(std::uint8_t(n), [self, Run](std::uint8_t Index, TStringList* List) {
            if (self && self->fRun == Run) Guarded([&] { self->OutputAnswered(Run, Index, List); });
        });
}

void TIECIOAppointment::OutputAnswered(int Run, std::uint8_t Index, TStringList* List)
{
    if (List && List->Count() > 0) fKLWithAppoint.append(Index);
    if (Index == MaxKL()) Finish(Run);
}

void TIECIOAppointment::Finish(int Run)
{
    if (fRun != Run) return;
    ++fRun; // later answers of this collection change nothing
    if (frmIECWaitForm && frmIECWaitForm->Owner() == this) delete frmIECWaitForm.data();
    const TAfterGet after = std::move(fOnAfterGet);
    fOnAfterGet = nullptr;
    if (after) after();
}
