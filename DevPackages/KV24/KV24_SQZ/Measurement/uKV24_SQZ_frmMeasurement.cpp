/*
 * Builds the measurement page in two stages and owns the queue its windows share. Init creates the
 * child windows, and FirstActive later gives most of them the device and places them in the work
 * area. The queue is one pointer for the whole package, reached through KV24_SQZ_Queue, and its
 * users have to accept nullptr.
 */
#include "uKV24_SQZ_frmMeasurement.h"

#include "KV61/KV61Forms/Units/uKV61Common_Info.h"
#include "KV61/KV61Forms/Units/uKV61_Lib.h"
#include "KV61/KV61Forms/Units/uKV61_ModBusMap.h"
#include "uFormDateTime.h"
#include "uKV24_DevClock.h"
#include "uKV24_SQZ_MeasIOForm.h"
#include "uKV24_SQZ_ProtectStatus.h"
#include "uKV24_SQZ_TeleMeasurement.h"
#include "uKV24_SQZ_frmTU.h"
#include "uKVImages.h"
#include "uMDIWorkArea.h"
#include "uStatusQueue.h"

namespace uKV24_SQZ_frmMeasurement_impl {

TStatusQueue* gQueue = nullptr;

} // namespace uKV24_SQZ_frmMeasurement_impl

using namespace uKV24_SQZ_frmMeasurement_impl;

TStatusQueue* KV24_SQZ_Queue()
{
    return gQueue;
}

void CreateKV24_SQZ_Queue()
{
    // A repeated call keeps the existing queue, so pointers already handed out stay valid.
    if (!gQueue) gQueue = new TStatusQueue();
}

void DestroyKV24_SQZ_Queue()
{
    delete gQueue;
    // Cleared so that later callers get nullptr instead of a freed queue, and so that a new queue
    // can be created afterwards.
    gQueue = nullptr;
}

TKV24_SQZ_frmMeasurement::TKV24_SQZ_frmMeasurement(QObject* AOwner) : TKV24_frmMeasurement(AOwner) {}

TStatusQueue* TKV24_SQZ_frmMeasurement::Queue() const
{
    return KV24_SQZ_Queue();
}

QStringList TKV24_SQZ_frmMeasurement::Glyphs() const
{
    // The order matches Children() entry by entry; a window added or moved there needs the same
    // change here.
    return {"ImgMesTeleMes", "ImgMesTU", "ImgMesProtStatus", "ImgMesDateTime", "ImgMesDI", "ImgMesKL", "ImgMesVD"};
}

void TKV24_SQZ_frmMeasurement::Init(TKV61Common_Info* Info)
{
    TKV61_frmMeasurment::Init(Info);
    // The page's own words (the deshunting panel's title, the functions under the indicators) come with
    // the model, in the device object's translations.
    if (Info)
        Info->AddLangTranslations(
            Info->GetStorageStrValue(QStringLiteral("Translations.frmMeasurement.") + KV61::TKV61_Lib::LangIdent() +
                                     QStringLiteral("\\Strings")),
            false);
    if (TStatusQueue* queue = KV24_SQZ_Queue()) queue->EnableStatusQueue(1);
    TKV61_ModBusMap* map = Info ? Info->ModBusMap() : nullptr;
    frmTeleMeasurement = new TKV24_SQZ_TeleMeasurement(this);
    frmProtectStatus = new TKV24_SQZ_ProtectStatus(this);
    frmTU = new TKV24_SQZ_frmTU(this);
    // The device is set before Init because the password and emulation checks of this window read
    // it.
    frmTU->SetInfo(Info);
    // Each argument falls back to nullptr on its own, so a missing device or register map does not
    // stop the page from being built.
    frmTU->Init(Info ? Info->Client : nullptr, map ? map->ti : nullptr, map ? map->DBCon : nullptr);
    frm_DI_MeasIOForm = new TKV24_SQZ_DI_MeasIOForm(this);
    frm_KL_MeasIOForm = new TKV24_SQZ_KL_MeasIOForm(this);
    frm_VD_MeasIOForm = new TKV24_SQZ_VD_MeasIOForm(this);
    frmDateTime = KV24::TDevClock::Create(this, Info, KV24_SQZ_Queue());
}

QList<TForm*> TKV24_SQZ_frmMeasurement::Children() const
{
    return {frmTeleMeasurement, frmTU,          frmProtectStatus, frmDateTime,
            frm_DI_MeasIOForm,  frm_KL_MeasIOForm, frm_VD_MeasIOForm};
}

// Needs Init to have run before, as the window pointers are nullptr until then. Without a device
// it stops after the family's step and the windows stay uninitialised.
void TKV24_SQZ_frmMeasurement::FirstActive()
{
    TKV61_frmMeasurment::FirstActive();
    TKV61Common_Info* info = DevInfo();
    if (!info) return;
    frmTeleMeasurement->Init(info);
    frm_DI_MeasIOForm->Init(info, nullptr);
    frm_KL_MeasIOForm->Init(info, nullptr);
    frm_VD_MeasIOForm->Init(info, nullptr);
    frmProtectStatus->Init(info);
    AddFormsToMDI();
    AddStatusObjects();
    LoadChildFormPos();
}
