/*
 * Builds the tab set of the configuration window and fills it in two stages. The constructor makes
 * the empty tabs, and FirstActive later creates the pages on them, so the register controls cost
 * nothing until the window is first used. Init must come before FirstActive, because the device
 * object it keeps is handed to each page as it is made.
 */
#include "uKV61RK5_frmConfig.h"

#include "ComCtrls.h"
#include "uKV61RK5_ConfigDI.h"
#include "uKV61RK5_ConfigPages.h"
#include "uKV61RK5_ModBusMap.h"
#include "uLanguage.h"
#include "uMBLetters.h"
#include "uDBAutoFill.h"

TfrmConfigRK5::TfrmConfigRK5(QObject* AOwner) : TfrmPageControl(AOwner)
{
    SetName(QStringLiteral("frmConfigRK5"));
    // The captions given here stay in place when Init finds no language table to replace them
    // from.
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
    tsZOCH = sheet("tsZOCH", QStringLiteral("ЗОЦН"));
    tsKvit = sheet("tsKvit", QStringLiteral("Квитирование"));
    tsSignal = sheet("tsSignal", QStringLiteral("Сигнализация"));
    tsOMP = sheet("tsOMP", QStringLiteral("ОМП"));
    tsStationFider = sheet("tsStationFider", QStringLiteral("Название станции/присоед."));
    tsOscilParams = sheet("tsOscilParams", QStringLiteral("Параметры осциллографа"));
    pgc->SetActivePage(tsBasic);
}

void TfrmConfigRK5::Init(TKV61RK5_Info* Info)
{
    fInfoRK5 = Info;
    if (KV61RK5_ModBusMap && KV61RK5_ModBusMap->Lang) KV61RK5_ModBusMap->Lang->LangLoadFormClassCaptions(this);
}

namespace {

// Creates a page owned by the window, puts it on its tab and fills the tab with it before Init
// hands over the device object. The QPointer result turns null by itself if the page is destroyed.
template <class P> QPointer<P> MakePage(TfrmConfigRK5* Owner, TTabSheet* Sheet, TKV61RK5_Info* Info)
{
    auto* page = new P(Owner);
    page->SetParent(Sheet);
    page->SetAlign(alClient);
    page->Init(Info);
    return page;
}

} // namespace

void TfrmConfigRK5::FirstActive()
{
    TfrmPageControl::FirstActive();
    frmConfigBasic = MakePage<TfrmConfigBasicRK5>(this, tsBasic, fInfoRK5);
    frmConfigDI = MakePage<TfrmConfigDIRK5>(this, tsDI, fInfoRK5);
    frmConfigKL = MakePage<TfrmConfigKLRK5>(this, tsKL, fInfoRK5);
    // This model has no communication settings and acknowledges on the Basic page.
    tsConnect->SetTabVisible(false);
    frmConfigDT = MakePage<TfrmConfigDTRK5>(this, tsDT, fInfoRK5);
    frmConfigNCEVO = MakePage<TfrmConfigNCEVORK5>(this, tsNCEVO, fInfoRK5);
    frmConfigZOCH = MakePage<TfrmConfigZOCHRK5>(this, tsZOCH, fInfoRK5);
    tsKvit->SetTabVisible(false);
    frmConfigSignal = MakePage<TfrmConfigSignalRK5>(this, tsSignal, fInfoRK5);
    frmConfigOMP = MakePage<TfrmConfigOMPRK5>(this, tsOMP, fInfoRK5);
    frmConfigStatFider = MakePage<TfrmConfigStatFiderRK5>(this, tsStationFider, fInfoRK5);
    frmConfigOscil = MakePage<TfrmConfigOscil>(this, tsOscilParams, fInfoRK5);
}

// Callers must be ready for null, since the Basic page does not exist until FirstActive has run.
QObject* TfrmConfigRK5::GetBasicLetterObj() const
{
    return frmConfigBasic ? frmConfigBasic->DBLetter : nullptr;
}
