/*
 * Keeps one status queue for the whole package and fills each measurement tab with seven child
 * windows. The queue has to exist before a tab is initialised, because Init switches it on and
 * hands it to the clock. Init must also come before FirstActive, which puts the windows into the
 * work area, adds their status objects and then loads their positions.
 */
#include "uKV24_SOLK_frmMeasurement.h"

#include "ExceptionGuard.h"
#include "KV61/KV61Forms/Units/uKV61Common_Info.h"
#include "KV61/KV61Forms/Units/uKV61_ModBusMap.h"
#include "uFormDateTime.h"
#include "uKV24SOLK_ChanelWindows.h"
#include "uKV24SOLK_CtrlStatus.h"
#include "uKV24SOLK_frmTU.h"
#include "uKV24_DevClock.h"
#include "uKVImages.h"
#include "uMDIWorkArea.h"
#include "uStatusQueue.h"

namespace uKV24_SOLK_frmMeasurement_impl {

TStatusQueue* gQueue = nullptr;
constexpr int cMaxPosition = 2000;

} // namespace uKV24_SOLK_frmMeasurement_impl

using namespace uKV24_SOLK_frmMeasurement_impl;

TStatusQueue* KV24_SOLK_Queue()
{
    return gQueue;
}

void CreateKV24_SOLK_Queue()
{
    // A second call keeps the queue that already exists, so pointers handed out earlier stay
    // valid.
    if (!gQueue) gQueue = new TStatusQueue();
}

void DestroyKV24_SOLK_Queue()
{
    delete gQueue;
    // Clearing the pointer makes KV24_SOLK_Queue return nullptr and lets a later create start
    // afresh.
    gQueue = nullptr;
}

TKV24_SOLK_frmMeasurement::TKV24_SOLK_frmMeasurement(QObject* AOwner) : TKV24_frmMeasurement(AOwner) {}

TStatusQueue* TKV24_SOLK_frmMeasurement::Queue() const
{
    return KV24_SOLK_Queue();
}

QStringList TKV24_SOLK_frmMeasurement::Glyphs() const
{
    // One glyph per window, in the order of Children; the last three share an image.
    return {"ImgMesDI", "ImgMesKL", "ImgMesVD", "ImgMesDateTime", "ImgMesTU", "ImgMesTU", "ImgMesTU"};
}

void TKV24_SOLK_frmMeasurement::InitStatusWindow(TKV24SOLK_frmStatus* Window, TKV61Common_Info* Info)
{
    // No device object and no register map end alike: the window gets null pointers for what is
    // lacking.
    TKV61_ModBusMap* map = Info ? Info->ModBusMap() : nullptr;
    Window->Init(Info ? Info->Client : nullptr, map ? map->ti : nullptr, map ? map->DBCon : nullptr);
    KV24::BindFormStorage(Window->frmStorage, Info);
}

void TKV24_SOLK_frmMeasurement::Init(TKV61Common_Info* Info)
{
    TKV61_frmMeasurment::Init(Info);
    if (TStatusQueue* queue = KV24_SOLK_Queue()) queue->EnableStatusQueue(1);
    TKV61_ModBusMap* map = Info ? Info->ModBusMap() : nullptr;

    frmDIStatus = new TKV24_SOLK_DIStatus(this);
    InitStatusWindow(frmDIStatus, Info);
    frmDIStatus->frmStorage.Restore(frmDIStatus);
    frmKLStatus = new TKV24_SOLK_frmKLStatus(this);
    InitStatusWindow(frmKLStatus, Info);
    frmVDStatus = new TKV24_SOLK_frmVDStatus(this);
    InitStatusWindow(frmVDStatus, Info);
    // Runs after the restore above, so that a stored position of the input window is corrected
    // too.
    for (TForm* window : {static_cast<TForm*>(frmDIStatus), static_cast<TForm*>(frmKLStatus),
                          static_cast<TForm*>(frmVDStatus)})
        CorrectPosition(window);

    frmDateTime = KV24::TDevClock::Create(this, Info, KV24_SOLK_Queue());

    frmTU = new TKV24_SOLK_frmTU(this);
    frmTU->Init(Info ? Info->Client : nullptr, map ? map->ti : nullptr, map ? map->DBCon : nullptr);
    KV24::BindFormStorage(frmTU->frmStorage, Info);
    frmTU->SetInfo(Info);

    frmQuitStatus = new TKV24_SOLK_QuitStatus(this);
    frmQuitStatus->Init(Info);
    frmAVRStatus = new TKV24_SOLK_AVR_Status(this);
    frmAVRStatus->Init(Info);
}

void TKV24_SOLK_frmMeasurement::CorrectPosition(TForm* Form)
{
    if (!Form) return;
    // Each axis is checked alone: left 2500 with top 300 becomes 0 and 300, while exactly 2000 is
    // kept.
    if (Form->Left() < 0 || Form->Left() > cMaxPosition) Form->SetLeft(0);
    if (Form->Top() < 0 || Form->Top() > cMaxPosition) Form->SetTop(0);
}

QList<TForm*> TKV24_SOLK_frmMeasurement::Children() const
{
    return {frmDIStatus, frmKLStatus, frmVDStatus, frmDateTime, frmTU, frmQuitStatus, frmAVRStatus};
}

void TKV24_SOLK_frmMeasurement::FirstActive()
{
    TKV61_frmMeasurment::FirstActive();
    AddFormsToMDI();
    AddStatusObjects();
    LoadChildFormPos();
}
