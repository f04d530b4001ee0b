#include "uKV61VS5_frmConfig.h"

#include "ComCtrls.h"
#include "uKV61RK5_ModBusMap.h"
#include "uKV61VS5_ConfigBasic.h"
#include "uKV61VS5_ConfigConnect.h"
#include "uKV61VS5_ConfigDI.h"
#include "uKV61VS5_ConfigDT.h"
#include "uKV61VS5_ConfigKL.h"
#include "uKV61VS5_ConfigKvit.h"
#include "uKV61VS5_ConfigNCEVO.h"
#include "uKV61VS5_ConfigOscil.h"
#include "uKV61VS5_ConfigSignal.h"
#include "uKV61VS5_ConfigStatFider.h"
#include "uLanguage.h"

namespace KV61VS5 {

namespace {

template <class P> QPointer<P> MakePage(TfrmConfigVS5* Owner, TTabSheet* Sheet, TKV61RK5_Info* Info)
{
    auto* page = new P(Owner);
    page->SetParent(Sheet);
    page->SetAlign(alClient);
    page->Init(Info);
    return page;
}

} // namespace

TfrmConfigVS5::TfrmConfigVS5(QObject* AOwner) : TfrmPageControl(AOwner)
{
    SetName(QStringLiteral("frmConfigVS5"));
    auto sheet = [this](const char* Name, const QString& Caption) {
        auto* ts = new TTabSheet(this);
        ts->SetName(QString::fromLatin1(Name));
        ts->SetPageControl(pgc);
        ts->SetCaption(Caption);
        return ts;
    };
    tsBasic = sheet("tsBasic", QStringLiteral("Общие настройки"));
    tsDI = sheet("tsDI", QStringLiteral("Входы DI"));
    tsKL = sheet("tsKL", QStringLiteral("Выходы KL"));
    tsConnect = sheet("tsConnect", QStringLiteral("Связь"));
    tsDT = sheet("tsDT", QStringLiteral("Дата и время"));
    tsNCEVO = sheet("tsNCEVO", QStringLiteral("НЦЭВО"));
    tsKvit = sheet("tsKvit", QStringLiteral("Квитирование"));
    tsSignal = sheet("tsSignal", QStringLiteral("Сигнализация"));
    tsStationFider = sheet("tsStationFider", QStringLiteral("Название станции/присоед."));
    tsOscilParams = sheet("tsOscilParams", QStringLiteral("Параметры осциллографа"));
    pgc->SetActivePage(tsBasic);
}

void TfrmConfigVS5::Init(TKV61RK5_Info* Info)
{
    fInfoVS5 = Info;
    if (KV61RK5_ModBusMap && KV61RK5_ModBusMap->Lang) KV61RK5_ModBusMap->Lang->LangLoadFormClassCaptions(this);
}

void TfrmConfigVS5::FirstActive()
{
    TfrmPageControl::FirstActive();
    frmConfigBasic = MakePage<TfrmConfigBasicVS5>(this, tsBasic, fInfoVS5);
    frmConfigDI = MakePage<TfrmConfigDIVS5>(this, tsDI, fInfoVS5);
    frmConfigKL = MakePage<TfrmConfigKLVS5>(this, tsKL, fInfoVS5);
    frmConfigCon = MakePage<TfrmConfigConnectVS5>(this, tsConnect, fInfoVS5);
    frmConfigDT = MakePage<TfrmConfigDTVS5>(this, tsDT, fInfoVS5);
    frmConfigNCEVO = MakePage<TfrmConfigNCEVOVS5>(this, tsNCEVO, fInfoVS5);
    frmConfigKvit = MakePage<TfrmConfigKvitVS5>(this, tsKvit, fInfoVS5);
    frmConfigSignal = MakePage<TfrmConfigSignalVS5>(this, tsSignal, fInfoVS5);
    frmConfigStatFider = MakePage<TfrmConfigStatFiderVS5>(this, tsStationFider, fInfoVS5);
    frmConfigOscil = MakePage<TfrmConfigOscil>(this, tsOscilParams, fInfoVS5);
}

} // namespace KV61VS5
