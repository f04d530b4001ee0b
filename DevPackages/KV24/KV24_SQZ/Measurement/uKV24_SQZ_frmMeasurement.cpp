#include "uKV24_SQZ_frmMeasurement.h"

#include "KV61/KV61Forms/Units/uKV61Common_Info.h"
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
    if (!gQueue) gQueue = new TStatusQueue();
}

void DestroyKV24_SQZ_Queue()
{
    delete gQueue;
    gQueue = nullptr;
}

TKV24_SQZ_frmMeasurement::TKV24_SQZ_frmMeasurement(QObject* AOwner) : TKV61_frmMeasurment(AOwner) {}

void TKV24_SQZ_frmMeasurement::Init(TKV61Common_Info* Info)
{
    TKV61_frmMeasurment::Init(Info);
    if (TStatusQueue* queue = KV24_SQZ_Queue()) queue->EnableStatusQueue(1);
    TKV61_ModBusMap* map = Info ? Info->ModBusMap() : nullptr;
    frmTeleMeasurement = new TKV24_SQZ_TeleMeasurement(this);
    frmProtectStatus = new TKV24_SQZ_ProtectStatus(this);
    frmTU = new TKV24_SQZ_frmTU(this);
    frmTU->SetInfo(Info);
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

void TKV24_SQZ_frmMeasurement::AddFormsToMDI()
{
    if (!frmMDIWithBtn) return;
    static const char* const glyphs[] = {"ImgMesTeleMes", "ImgMesTU", "ImgMesProtStatus", "ImgMesDateTime",
                                         "ImgMesDI",      "ImgMesKL", "ImgMesVD"};
    const QList<TForm*> children = Children();
    for (int i = 0; i < children.size(); ++i) {
        TForm* form = children[i];
        if (!form) continue;
        QImage glyph;
        TKVImages::GetResource(&glyph, QString::fromLatin1(glyphs[i]));
        frmMDIWithBtn->AddFormWithBtn(form, form->Caption(), glyph, form->Hint());
    }
}

void TKV24_SQZ_frmMeasurement::AddStatusObjects()
{
    TStatusQueue* queue = KV24_SQZ_Queue();
    if (!queue || !frmMDIWithBtn) return;
    queue->ClearStatusObjects();
    // The queue keeps the windows that take turns; the others are refreshed with the work area.
    frmMDIWithBtn->EnumChildForms([queue](TForm* Form) { queue->AddStatusObject(Form); });
    queue->CountStatusObjects();
}

bool TKV24_SQZ_frmMeasurement::QueueHoldsMine() const
{
    TStatusQueue* queue = KV24_SQZ_Queue();
    if (!queue) return true;
    for (TForm* form : Children())
        if (form && queue->IsStatusObject(form)) return true;
    return false;
}

void TKV24_SQZ_frmMeasurement::KVActive()
{
    const bool first = IsFirstActive();
    // Another KV24-SQZ window may have put its own windows into the package's queue meanwhile.
    if (!first && !QueueHoldsMine()) AddStatusObjects();
    if (TStatusQueue* queue = KV24_SQZ_Queue()) queue->PauseAutoUpdate(false);
    TKV61_frmMeasurment::KVActive();
}

void TKV24_SQZ_frmMeasurement::KVDeActive()
{
    TKV61_frmMeasurment::KVDeActive();
    if (TStatusQueue* queue = KV24_SQZ_Queue()) queue->PauseAutoUpdate(true);
}

void TKV24_SQZ_frmMeasurement::UpdateNextUpdatableObject()
{
    if (!IsTabActive()) return;
    if (TStatusQueue* queue = KV24_SQZ_Queue()) queue->UpdateNextUpdatableObject();
}
