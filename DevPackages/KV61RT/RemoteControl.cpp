/*
 * Shows the oscillograph's start settings and sends the start command to the relay. Init takes the
 * map and its proxy and fills the labels. A click on the button leads to OscilStart, which hooks
 * the proxy's transaction event, queues one request and runs the queue. The event copies the
 * request and reply frames into fQuery and fReply, and StartComplete compares the copies to choose
 * a message. The hook is dropped on completion, on failure, on an exception and in the destructor.
 */
#include "RemoteControl.h"

#include "Exception.h"
#include "ExceptionGuard.h"
#include "ExtCtrls.h"
#include "Format.h"
#include "KV61RT/Dev/Map.h"
#include "KV61RT/Lib/RegInfo/Cluster.h"
#include "KV61RT/Lib/RegInfo/DevModBus.h"
#include "KV61RT/Lib/RegInfo/RegWithData.h"
#include "KV61RT/Lib/VclProcs.h"
#include "ModbusClient.h"
#include "ModbusConnection.h"
#include "ModbusTransaction.h"
#include "StdCtrls.h"
#include "uDevModBusProxyExt.h"
#include "uModBusQueue.h"
#include "uRemoteControl.h"

namespace KV61RT {

TfrmKV61RT_RemoteControl::TfrmKV61RT_RemoteControl(QObject* AOwner) : TFrame(AOwner)
{
    setObjectName(QStringLiteral("frmKV61RT_RemoteControl"));
    SetBounds(0, 0, 200, 90);
    gbxOscil_Start = new TGroupBox(this);
    gbxOscil_Start->setObjectName(QStringLiteral("gbxOscil_Start"));
    gbxOscil_Start->SetParent(this);
    gbxOscil_Start->SetAlign(alClient);
    gbxOscil_Start->SetCaption(QStringLiteral("Старт осциллографа"));
    // The frame owns the labels, but their parent is the group box, so hiding or disabling the box
    // in the methods below covers them as well.
    const auto label = [this](const char* Name, const QString& Caption, int Left, int Top) {
        auto* l = new TLabel(this);
        l->setObjectName(QString::fromLatin1(Name));
        l->SetParent(gbxOscil_Start);
        l->SetBounds(Left, Top, 90, 16);
        l->SetCaption(Caption);
        return l;
    };
    lblDuration = label("lblDuration", QStringLiteral("Длительность:"), 8, 22);
    lbl_Oscil_Time = label("lbl_Oscil_Time", QStringLiteral("1000 мс"), 100, 22);
    lblStart = label("lblStart", QStringLiteral("Запуск:"), 8, 44);
    lblStartEnabled = label("lblStartEnabled", QStringLiteral("Разрешен"), 100, 44);
    btn_Oscil_Start = new TButton(this);
    btn_Oscil_Start->setObjectName(QStringLiteral("btn_Oscil_Start"));
    btn_Oscil_Start->SetParent(gbxOscil_Start);
    btn_Oscil_Start->SetBounds(8, 62, 80, 24);
    btn_Oscil_Start->SetCaption(QStringLiteral("Старт"));
    btn_Oscil_Start->SetOnClick(TNotifyEvent(this, &TfrmKV61RT_RemoteControl::btn_Oscil_StartClick));
}

TfrmKV61RT_RemoteControl::~TfrmKV61RT_RemoteControl()
{
    RemoveTransactionEvent();
}

void TfrmKV61RT_RemoteControl::Init(TKV61RT_Dev_Map* Map)
{
    fMap = Map;
    fDevExt = Map ? Map->GetModBusProxyExt() : nullptr;
    ReadOscilParams();
}

// Without a map, or without the settings cluster in it, the whole group is hidden, so the start
// button cannot be reached either. A later call that finds the cluster shows the group again.
void TfrmKV61RT_RemoteControl::ReadOscilParams()
{
    TCluster* cluster = nullptr;
    if (!fMap || !fMap->TryGetCluster(QStringLiteral("MapSetingsB_UST"), cluster) || !cluster) {
        gbxOscil_Start->SetVisible(false);
        return;
    }
    gbxOscil_Start->SetVisible(true);
    TfrmRemCont::ShowOscilLabels(cluster, lbl_Oscil_Time, lblStartEnabled, QStringLiteral("%s мс"), fMap->Emul());
}

void TfrmKV61RT_RemoteControl::SetEnabledValue(bool Enabled)
{
    gbxOscil_Start->SetEnabled(Enabled);
}

void TfrmKV61RT_RemoteControl::btn_Oscil_StartClick(QObject*)
{
    OscilStart();
}

// May be called repeatedly. fEventSet records that this frame set the event, so a frame that never
// started anything does not clear a handler belonging to someone else.
void TfrmKV61RT_RemoteControl::RemoveTransactionEvent()
{
    if (fEventSet && fDevExt) fDevExt->TransactionEvent = nullptr;
    fEventSet = false;
}

void TfrmKV61RT_RemoteControl::OscilStart()
{
    if (!fMap) return;
    // An emulated map has no relay to start, so this is answered before the connection is looked
    // at.
    if (fMap->Emul()) {
        ShowCustomMessageDlg(QStringLiteral("RemoteControl\\OscRunDisabled"), {}, dlgError);
        return;
    }
    TModbusClient* client = fMap->ModBus() ? fMap->ModBus()->MBClient() : nullptr;
    if (!fDevExt || !client || !client->Connection() || !client->Connection()->Active()) {
        ShowConnectionErrorDlgDef();
        return;
    }
    // The queue and both copies are emptied before the start is queued. If no transaction fills
    // the copies, StartComplete finds them too short and reports an error, not the result of an
    // earlier start.
    fDevExt->ClearModBusQueue();
    fQuery.clear();
    fReply.clear();
    // The callbacks below can run after the frame is gone, so they hold this guarded pointer and
    // test it before touching any member.
    QPointer<TfrmKV61RT_RemoteControl> self(this);
    TDevModBusProxyExt* ext = fDevExt;
    // LastTransaction is read while the event runs and its frames are stored, because
    // StartComplete works on the stored copies and not on the queue.
    fDevExt->TransactionEvent = [self, ext](TObject*) {
        if (!self || !ext->ModBusQueue()) return;
        self->fQuery = ext->ModBusQueue()->LastTransaction().Request;
        self->fReply = ext->ModBusQueue()->LastTransaction().Reply;
    };
    fEventSet = true;
    try {
        TModBusInfoRec* info =
            fDevExt->AddQueueModBusInfo(0x42, 0, 4, 4, nullptr, 0, 0, 1, 5, 0, nullptr, {}, [self](TObject*) {
                if (self) Guarded([&] { self->StartComplete(); });
            });
        if (!info) throw Exception(QStringLiteral("Failed to add the oscillograph start"));
        // A start that fails on the line never completes: the event must not outlive it.
        info->FailRstProc = [self](const TTransactionInfo&) {
            if (self) self->RemoveTransactionEvent();
        };
        // The event and both callbacks must be in place before this call, since running the queue
        // is what triggers them.
        fDevExt->RunModBusQueue();
    } catch (...) {
        // If queueing or running throws, the callbacks that normally remove the event cannot be
        // counted on, so it is removed here before the exception goes on to the caller.
        RemoveTransactionEvent();
        throw;
    }
}

// The size test must come first, as it guards the reads of index 5. Bytes 0 to 4 must agree,
// otherwise the error message is shown; then an equal byte 5 means ready and a different one means
// blocked.
void TfrmKV61RT_RemoteControl::StartComplete()
{
    // The event is removed before the frames are compared, so a later transaction cannot overwrite
    // them while a message is open.
    RemoveTransactionEvent();
    // Both frames begin with the slave address: the echo of address, function and the first data bytes
    // confirms the start, and the sixth byte tells whether the relay took it.
    if (fQuery.size() < 6 || fReply.size() < 6 || fQuery.left(5) != fReply.left(5))
        ShowCustomMessageDlg(QStringLiteral("RemoteControl\\OscRunError"), {}, dlgError);
    else if (fQuery[5] == fReply[5])
        ShowCustomMessageDlg(QStringLiteral("RemoteControl\\OscRunReady"), {}, dlgInfo);
    else
        ShowCustomMessageDlg(QStringLiteral("RemoteControl\\OscRunBlocked"), {}, dlgWarning);
}

} // namespace KV61RT
