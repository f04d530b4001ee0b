#include "uKV610LNb_frmMeasurement.h"

#include "KV610/KV610Forms/Measurement/ufrmTeleMesurment.h"
#include "KV610/KV610Forms/Units/uKV610_RootInfo.h"
#include "uKV610LNb_frmDIStatus.h"
#include "uKV610LNb_frmKLStatus.h"
#include "uKV610LNb_frmVDStatus.h"
#include "uKVImages.h"
#include "uMDIWorkArea.h"

#include <QHash>
#include <QImage>
#include <QTimer>

namespace KV610Pattern {

TfrmMeasurement::TfrmMeasurement(QObject* AOwner) : TKV610_frmMeasurment(AOwner)
{
    SetName(QStringLiteral("frmMeasurement"));
    SetAlign(alClient);
}

TfrmMeasurement::~TfrmMeasurement()
{
    if (frmMDIWithBtn) frmMDIWithBtn->tmrAutoUpdate->stop();
}

void TfrmMeasurement::Init(TKV610_RootInfo* Info)
{
    TKV610_frmMeasurment::Init(Info);
    if (frmMDIWithBtn || !Info) return;
    frmMDIWithBtn = new TfrmMDIWithBtn(this);
    frmMDIWithBtn->SetName(QStringLiteral("frmMDIWithBtn"));
    frmMDIWithBtn->SetParent(this);
    frmMDIWithBtn->SetAlign(alClient);

    frmTeleMesurment = new TfrmTeleMesurment(this);
    frmTeleMesurment->InitKV610(Info);
    frmDIStatus = new TKV610LNb_DIStatus(this);
    frmDIStatus->Init(Info);
    frmKLStatus = new TKV610LNb_frmKLStatus(this);
    frmKLStatus->Init(Info);
    frmVDStatus = new TKV610LNb_frmVDStatus(this);
    frmVDStatus->Init(Info);
}

QList<TForm*> TfrmMeasurement::ButtonOrder() const
{
    QList<TForm*> forms;
    for (TForm* f : std::initializer_list<TForm*>{frmTeleMesurment, frmDIStatus, frmKLStatus, frmVDStatus})
        if (f) forms << f;
    return forms;
}

void TfrmMeasurement::FirstActive()
{
    TKV610_frmMeasurment::FirstActive();
    if (!frmMDIWithBtn) return;
    const QHash<QObject*, QString> glyphs{{frmTeleMesurment.data(), QStringLiteral("ImgMesTeleMes")},
                                          {frmDIStatus.data(), QStringLiteral("ImgMesDI")},
                                          {frmKLStatus.data(), QStringLiteral("ImgMesKL")},
                                          {frmVDStatus.data(), QStringLiteral("ImgMesVD")}};
    QImage glyph;
    for (TForm* form : ButtonOrder()) {
        TKVImages::GetResource(&glyph, glyphs.value(form));
        frmMDIWithBtn->AddFormWithBtn(form, form->Caption(), glyph, form->Hint());
    }
}

void TfrmMeasurement::KVActive()
{
    TKV610_frmMeasurment::KVActive();
    if (frmMDIWithBtn) frmMDIWithBtn->KVUpdate();
}

void TfrmMeasurement::KVDeActive()
{
    TKV610_frmMeasurment::KVDeActive();
    if (frmMDIWithBtn) frmMDIWithBtn->tmrAutoUpdate->stop();
}

void TfrmMeasurement::KVUpdate()
{
    if (frmMDIWithBtn) frmMDIWithBtn->KVUpdate();
}

} // namespace KV610Pattern
