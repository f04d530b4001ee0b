#include "uFrmPageControl.h"

#include "ComCtrls.h"
#include "ExceptionGuard.h"
#include "uKVImages.h"
#include "uKVLib.h"
#include "uLanguage.h"

#include <QTimer>

TfrmPageControl::TfrmPageControl(QObject* AOwner) : TfrmPage(AOwner)
{
    SetAlign(alClient);
    pgc = new TPageControl(this);
    pgc->SetName(QStringLiteral("pgc"));
    pgc->SetParent(this);
    pgc->SetAlign(alClient);
    pgc->OnChanging = [this](QObject* Sender, bool& AllowChange) { PgcChanging(Sender, AllowChange); };
    pgc->SetOnChange(
        TNotifyEvent(std::function<void(QObject*)>([this](QObject* Sender) { PgcChange(Sender); })));

    tmrLoad = new QTimer(this);
    tmrLoad->setObjectName(QStringLiteral("tmrLoad"));
    tmrLoad->setSingleShot(true);
    tmrLoad->setInterval(50);
    connect(tmrLoad, &QTimer::timeout, this, GuardedSlot([this] { LoadTimer(); }));
    tmrLoad->start();
}

TfrmPageControl::~TfrmPageControl()
{
    if (KVLib && !KVLib->DBFailed() && pgc->PageCount() > 0)
        Guarded([this] { KVLib->SetStorageIntValue(TabIndexKey(), pgc->TabIndex()); });
}

QString TfrmPageControl::TabIndexKey() const
{
    const QString section = Name().isEmpty() ? QString::fromLatin1(metaObject()->className()) : Name();
    return section + QStringLiteral("\\pgc.TabIndex");
}

TControl* TfrmPageControl::ActivePageControl() const
{
    return TBasicLib::ActivePageControl(pgc);
}

void TfrmPageControl::PgcChanging(QObject*, bool& AllowChange)
{
    AllowChange = true;
    if (TControl* page = ActivePageControl()) AllowChange = TBasicLib::KVChangeConfirm(page, QString());
    if (!AllowChange) return;
    for (const TTabChangingEvent& e : OnPgcChanging) {
        if (e) e(this, AllowChange);
        if (!AllowChange) return;
    }
    if (auto* active = qobject_cast<IKVActive*>(ActivePageControl())) active->KVDeActive();
}

void TfrmPageControl::PgcChange(QObject* Sender)
{
    if (!Sender) return;
    for (const TNotifyEvent& e : OnPgcChange)
        if (e.Assigned()) e(this);
    if (auto* active = qobject_cast<IKVActive*>(ActivePageControl())) active->KVActive();
    KVUpdate();
}

void TfrmPageControl::LoadTimer()
{
    tmrLoad->stop();
    if (KVLib && !KVLib->DBFailed()) {
        const int stored = KVLib->StorageIntValueDef(TabIndexKey(), -1);
        if (stored >= 0 && stored < pgc->PageCount()) pgc->SetTabIndex(stored);
    }
    PgcChange(pgc);
    if (OnAfterLoad.Assigned()) OnAfterLoad(this);
    KVUpdate();
}

void TfrmPageControl::KVUpdate()
{
    TfrmPage::KVUpdate();
    if (auto* frame = qobject_cast<IKVFrame*>(ActivePageControl())) frame->KVUpdate();
}

void TfrmPageControl::KVActive()
{
    TfrmPage::KVActive();
    if (auto* active = qobject_cast<IKVActive*>(ActivePageControl())) active->KVActive();
}

void TfrmPageControl::KVDeActive()
{
    TfrmPage::KVDeActive();
    if (auto* active = qobject_cast<IKVActive*>(ActivePageControl())) active->KVDeActive();
}

bool TfrmPageControl::IsChange()
{
    auto* frame = qobject_cast<IKVFrame*>(ActivePageControl());
    return frame && frame->IsChange();
}

void TfrmPageControl::SaveChange()
{
    TfrmPage::SaveChange();
    TControl* page = ActivePageControl();
    if (auto* aware = qobject_cast<INeedReadAware*>(page)) aware->SetNeedRead(fNeedRead);
    if (auto* frame = qobject_cast<IKVFrame*>(page)) frame->SaveChange();
}

// ---------------------------------------------------------------------------------------------------

TfrmMainPgc::TfrmMainPgc(QObject* AOwner) : TfrmPageControl(AOwner)
{
    SetName(QStringLiteral("frmMainPgc"));
    auto sheet = [this](const char* name, const QString& caption, int image) {
        auto* ts = new TTabSheet(this);
        ts->SetName(QString::fromLatin1(name));
        ts->SetPageControl(pgc);
        ts->SetCaption(caption);
        ts->SetImageIndex(image);
        return ts;
    };
    tsMeasurements = sheet("tsMeasurements", QStringLiteral("Измерения и контроль"), 0);
    tsConfig = sheet("tsConfig", QStringLiteral("Конфигурация"), 1);
    tsSetting = sheet("tsSetting", QStringLiteral("Уставки"), 2);
    tsLog = sheet("tsLog", QStringLiteral("Журналы"), 3);
    tsOscil = sheet("tsOscil", QStringLiteral("Осциллограмма"), 4);
    tsWiring = sheet("tsWiring", QStringLiteral("Схема подключения"), 5);
    tsInfo = sheet("tsInfo", QStringLiteral("Информация"), 6);
    pgc->SetActivePage(tsMeasurements);
    if (KVLib && KVLib->Lang())
        KVLib->Lang()->LangLoadFormCaptions(QStringLiteral("KVGlobal"), QStringLiteral("TfrmMainPgc"), this);
}

void TfrmMainPgc::LoadPgcImage()
{
    ilPgc.clear();
    TKVImages::AddResImgsToImageList(ilPgc,
                                     {QStringLiteral("ImgMesurment"), QStringLiteral("ImgConfig"),
                                      QStringLiteral("ImgSettings"), QStringLiteral("ImgLog"),
                                      QStringLiteral("ImgOscil"), QStringLiteral("ImgWiring"),
                                      QStringLiteral("ImgInfo")},
                                     clWhite);
    pgc->SetImages(ilPgc);
}
