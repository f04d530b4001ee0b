// The test model's measurements tab: a status window of the eight discrete inputs in tile groups, a
// panel window of the four output relays with the functions the relay assigns to each, and a panel
// window of the first four inputs. A remote-control window, the analog measurement list, the protection
// stage lines and the protection bit grid complete the tab. The two panel windows, the measurement list
// and the bit grid take turns on the line through the page's status queue. A vector diagram window shows
// the phase voltages and current; the page also opens the logic scheme window of the first overcurrent
// stage.
#pragma once

#include "KV61/KV61Forms/Measurement/uKV61_frmChart.h"
#include "KV61/KV61Forms/ufrmKV61_Scheme.h"
#include "Canvas.h"
#include "uDM.h"
#include "KV61/KV61Forms/Measurement/uKV61_MeasIOForm.h"
#include "KV61/KV61Forms/Measurement/uKV61_frmMeasIOStatus.h"
#include "KV61/KV61Forms/Measurement/uKV61_frmMeasurment.h"
#include "KV61/KV61Forms/Measurement/uKV61_ProtectionStatus.h"
#include "KV61/KV61Forms/Measurement/uKV61_frmProtectStatus.h"
#include "KV61/KV61Forms/Measurement/uKV61_frmTU.h"
#include "KV61/KV61Forms/Measurement/uKV61_frmTeleMeasurment.h"
#include "KV61/KV61Forms/Units/uKV61Common_Info.h"
#include "KV61/KV61Forms/Units/uKV61_AssignDetector.h"
#include "KV61/KV61Forms/Units/uKV61_Targets.h"
#include "ExtCtrls.h"
#include "RichEdit.h"
#include "TMBClient.h"
#include "uDBAutoFill.h"
#include "uMDIWorkArea.h"
#include "uStatusQueue.h"

#include <QImage>
#include <QMdiSubWindow>
#include <QPointer>
#include <memory>

// Internal linkage, as the device object of KV61TestInfo.h.
namespace {

class TKV61Test_MeasIOStatus : public TKV61_MeasIOStatus
{
public:
    explicit TKV61Test_MeasIOStatus(QObject* AOwner) : TKV61_MeasIOStatus(AOwner)
    {
        SetName(QStringLiteral("frmDIStatus"));
        GroupRegNameMask = QStringLiteral("Status_DI%d");
        GroupCaptionMask = QStringLiteral("DI %d-%d");
    }
    void KVAutoUpdate() override
    {
        if (isVisible()) DIStatusLetter->ReadAllRegs();
    }
};

// A panel window whose status steps go to the page's queue.
class TKV61Test_PanelForm : public TKV61_MeasIOForm
{
public:
    TKV61Test_PanelForm(QObject* AOwner, const char* Name, bool Relays) : TKV61_MeasIOForm(AOwner), fRelays(Relays)
    {
        SetName(QString::fromLatin1(Name));
    }
    // Runs once the relays' assignments are known.
    std::function<void()> OnFirstActive;

    void FillTargets() override
    {
        if (!SourceTargets()) return;
        for (int i = 0; i < PanelCount(); ++i)
            if (TKV61_frmMeasIO* frame = GetMeasIO(GetPanel(i)))
                SourceTargets()->SaveTargetInLines(TargetKey(), QString::number(i + 1), QString(),
                                                   frame->meTargets->Lines());
    }

protected:
    TKVRegImageClass GetRegImageClass() override
    {
        return fRelays ? KVRegImageClass<TKVRegKL>() : KVRegImageClass<TKVRegDI>();
    }
    void FirstActive() override
    {
        if (OnFirstActive) OnFirstActive();
    }

private:
    bool fRelays;
};

// The scheme of the first overcurrent stage: the start input and the current threshold into an AND gate,
// the timer, the trigger and the trip output, joined by arrows from the points the elements return.
class TKV61Test_Scheme : public TfrmKV61_Scheme
{
public:
    explicit TKV61Test_Scheme(QObject* AOwner) : TfrmKV61_Scheme(AOwner)
    {
        SetPaintEvent(TNotifyEvent([this](QObject*) { PaintMTZ1(); }));
    }
    void PaintMTZ1()
    {
        const int head = 8;
        const QPoint start = InPut(QRect(20, 50, 110, 40), QStringLiteral("DI1"), QStringLiteral("Пуск"));
        const QPoint threshold = Step(QRect(20, 130, 110, 70), QStringLiteral("I>"), QStringLiteral("5.0"));
        const QRect gate(190, 70, 60, 80);
        Arrow(start, QPoint(gate.x(), start.y()), head);
        TCanvas* c = Canvas();
        c->MoveTo(threshold.x(), threshold.y());
        c->LineTo(160, threshold.y());
        c->LineTo(160, 130);
        Arrow(QPoint(160, 130), QPoint(gate.x(), 130), head);
        const QPoint gated = SAnd(gate);
        const QRect timer(300, 80, 80, 60);
        Arrow(gated, QPoint(timer.x(), gated.y()), head);
        const QPoint delayed = Delay(timer, QStringLiteral("T1 = 0.5 с"));
        QPoint set;
        const QPoint latched = Triger(QRect(440, 70, 90, 80), set);
        c->MoveTo(delayed.x(), delayed.y());
        c->LineTo(410, delayed.y());
        c->LineTo(410, set.y());
        Arrow(QPoint(410, set.y()), set, head);
        ArrowWithCaption(latched, QPoint(650, latched.y()), head, QStringLiteral("Откл."));
    }
};

// The remote-control window records the commands its buttons give, as "KL<n>:<off>" and "Q<i>:<state>"
// lines of its property "SentCommands" (the program's tests see the window only through the library).
class TKV61Test_frmTU : public TKV61_frmTU
{
public:
    explicit TKV61Test_frmTU(QObject* AOwner) : TKV61_frmTU(AOwner) {}

protected:
    void SendComandKL(int Number, bool Off) override { Record(QStringLiteral("KL%1:%2").arg(Number).arg(int(Off))); }
    void SendComandQ(int Index, bool State) override { Record(QStringLiteral("Q%1:%2").arg(Index).arg(int(State))); }

private:
    void Record(const QString& Line)
    {
        QStringList sent = property("SentCommands").toStringList();
        sent << Line;
        setProperty("SentCommands", sent);
    }
};

class TKV61Test_ProtectionStatus : public TKV61_ProtectionStatus
{
public:
    explicit TKV61Test_ProtectionStatus(QObject* AOwner) : TKV61_ProtectionStatus(AOwner) {}

protected:
    QString GetStatusStr() override
    {
        return QStringLiteral("МТЗ-1|МТЗ-2|ТО-1|ТО-2|ЗНЗ-1|ЗНЗ-2|АПВ-1|АПВ-2|ВЗ|АЧР");
    }
};

class TKV61Test_frmMeasurment : public TKV61_frmMeasurment
{
public:
    explicit TKV61Test_frmMeasurment(QObject* AOwner) : TKV61_frmMeasurment(AOwner), Targets(new KV61::TKV61_TargetsList)
    {
        Queue = new TStatusQueue(this);
    }

    void Init(TKV61Common_Info* Info) override
    {
        TKV61_frmMeasurment::Init(Info);
        DIStatus = new TKV61Test_MeasIOStatus(this);
        DIStatus->InitIOState(Info->Client, Info->GetMBTypeInfo(), Info->GetDevDBCon());
        DIStatus->SetDIKLCount(8);
        KLPanels = new TKV61Test_PanelForm(this, "frmKLPanels", true);
        KLPanels->Init(Info, Targets.get(), QStringLiteral("KL"), QString(), QStringLiteral("Status_KL"));
        DIPanels = new TKV61Test_PanelForm(this, "frmDIPanels", false);
        DIPanels->Init(Info, nullptr, QStringLiteral("DI"), QStringLiteral("Status_DI%d"), QString());
        InitChart(Info);
        Scheme = CreateScheme();
        Detector = new TKV61_AssignDetector(this);
        Detector->Init(Info);
        Detector->InitRecArrays({KV61::astKL}, {4});
        // Remote control, measurements and the two protection status views.
        TU = new TKV61Test_frmTU(this);
        TU->InitForm(Info);
        TU->SetKLCount(4);
        Tele = new TKV61_frmTeleMeasurment(this);
        Tele->Init(Info);
        ProtStatus = new TKV61Test_ProtectionStatus(this);
        ProtStatus->Init(Info);
        ProtGrid = new TKV61_frmProtectStatus(this);
        ProtGrid->Init(Info);
        QPointer<TKV61Test_PanelForm> kl = KLPanels;
        KLPanels->OnFirstActive = [this, kl] {
            Detector->DetectAssignments(Targets.get(), TNotifyEvent([kl](QObject*) {
                                            if (kl) kl->FillTargets();
                                        }));
        };
        // The panel windows, the measurement list and the bit grid take turns on the line; a queue flush
        // drops whichever read was outstanding and the turns go on once the line is idle.
        const auto toQueue = [this](QObject* Sender, TUpdateStatusKind Kind) {
            return Queue->UpdateStatus(Sender, Kind);
        };
        const auto dropped = [this] {
            Queue->ResetInProgress();
            StatusReadsDropped();
        };
        for (TKV61Test_PanelForm* panels : {KLPanels, DIPanels}) {
            panels->OnUpdateStatus = toQueue;
            panels->WatchClientQueue(Info->Client, dropped);
        }
        Tele->OnUpdateStatus = toQueue;
        Tele->WatchClientQueue(dropped);
        ProtGrid->OnUpdateStatus = toQueue;
        ProtGrid->WatchClientQueue(Info->Client, dropped);
    }

    void FirstActive() override
    {
        TKV61_frmMeasurment::FirstActive();
        // Registered before they show: their first read asks the queue.
        for (QObject* status : std::initializer_list<QObject*>{KLPanels, DIPanels, Tele, ProtGrid})
            Queue->AddStatusObject(status);
        Queue->CountStatusObjects();
        frmMDIWithBtn->AddFormWithBtn(DIStatus, DIStatus->Caption(), QImage(), DIStatus->Caption());
        frmMDIWithBtn->AddFormWithBtn(KLPanels, KLPanels->Caption(), QImage(), KLPanels->Hint());
        frmMDIWithBtn->AddFormWithBtn(DIPanels, DIPanels->Caption(), QImage(), DIPanels->Hint());
        frmMDIWithBtn->AddFormWithBtn(Chart, Chart->Caption(), QImage(), Chart->Hint());
        for (TForm* form : std::initializer_list<TForm*>{TU, Tele, ProtStatus, ProtGrid})
            frmMDIWithBtn->AddFormWithBtn(form, form->Caption(), QImage(), form->Hint());
        // The inputs' tiles on the left, the relays' panels beside them, the inputs' panels below.
        TfrmMDIWorkArea* area = frmMDIWithBtn->frmMDIWorkArea;
        QMdiSubWindow* status = area->SubWindowOf(DIStatus);
        QMdiSubWindow* relays = area->SubWindowOf(KLPanels);
        if (status && relays) {
            status->move(0, 0);
            relays->move(status->width(), 0);
            if (QMdiSubWindow* inputs = area->SubWindowOf(DIPanels)) inputs->move(status->width(), relays->height());
            if (QMdiSubWindow* chart = area->SubWindowOf(Chart)) chart->move(0, status->height());
        }
        LoadChildFormPos();
    }
    void UpdateNextUpdatableObject() override
    {
        if (IsTabActive()) Queue->UpdateNextUpdatableObject();
    }
    void KVActive() override
    {
        Queue->PauseAutoUpdate(false);
        TKV61_frmMeasurment::KVActive();
    }
    void KVDeActive() override
    {
        TKV61_frmMeasurment::KVDeActive();
        Queue->PauseAutoUpdate(true);
    }

    // The vector diagram of the phase A and B voltages and the phase A current, filled as the packages'
    // contract says: the registers first, then the groups and channels.
    void InitChart(TKV61Common_Info* Info)
    {
        using namespace KV61;
        Chart = new TKV61_frmChart(this);
        Chart->Init(Info->Client, Info->GetMBTypeInfo(), Info->GetDevDBCon());
        for (const char* name : {"Meas_Ua", "Meas_UaAng", "Meas_Ub", "Meas_UbAng", "Meas_Ia", "Meas_IaAng"})
            Chart->DM->DBAutoFill->RegNameList()->Add(QString::fromLatin1(name));
        Chart->DM->DBAutoFill->FillRegs();
        Chart->AddParentChanel(QStringLiteral("Напряжения"), ctU);
        Chart->AddChildeChanel(QStringLiteral("Ua"), QStringLiteral("Напряжения"), QStringLiteral("Meas_Ua"),
                               QStringLiteral("Meas_UaAng"), clRed, ctU);
        Chart->AddChildeChanel(QStringLiteral("Ub"), QStringLiteral("Напряжения"), QStringLiteral("Meas_Ub"),
                               QStringLiteral("Meas_UbAng"), clGreen, ctU);
        Chart->AddParentChanel(QStringLiteral("Токи"), ctI);
        Chart->AddChildeChanel(QStringLiteral("Ia"), QStringLiteral("Токи"), QStringLiteral("Meas_Ia"),
                               QStringLiteral("Meas_IaAng"), clPurple, ctI);
    }
    // The scheme window of the first overcurrent stage, as a package opens it (hidden until shown).
    TKV61Test_Scheme* CreateScheme()
    {
        auto* scheme = new TKV61Test_Scheme(this);
        scheme->Init(DevInfo());
        scheme->SetCaption(QStringLiteral("МТЗ 1"));
        return scheme;
    }
    KV61::TKV61_frmChart* Chart = nullptr;
    TKV61Test_Scheme* Scheme = nullptr;

    TStatusQueue* Queue;
    std::unique_ptr<KV61::TKV61_TargetsList> Targets;
    TKV61_AssignDetector* Detector = nullptr;
    TKV61Test_MeasIOStatus* DIStatus = nullptr;
    TKV61Test_PanelForm* KLPanels = nullptr;
    TKV61Test_PanelForm* DIPanels = nullptr;
    TKV61Test_frmTU* TU = nullptr;
    TKV61_frmTeleMeasurment* Tele = nullptr;
    TKV61Test_ProtectionStatus* ProtStatus = nullptr;
    TKV61_frmProtectStatus* ProtGrid = nullptr;
};

} // namespace
