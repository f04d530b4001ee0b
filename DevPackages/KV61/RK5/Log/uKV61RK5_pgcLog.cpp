#include "uKV61RK5_pgcLog.h"

#include "uKV61RK5_Info.h"
#include "uKV61RK5_LogAlarmTable.h"
#include "uKV61RK5_ModBusMap.h"

#include "ComCtrls.h"
#include "ExceptionGuard.h"
#include "uLanguage.h"

#include <QTimer>

namespace uKV61RK5_pgcLog_impl {

TTabSheet* Sheet(TPageControl* Pgc, QObject* Owner, const char* Name, const QString& Caption)
{
    auto* sheet = new TTabSheet(Owner);
    sheet->setObjectName(QString::fromLatin1(Name));
    sheet->SetPageControl(Pgc);
    sheet->SetCaption(Caption);
    return sheet;
}

QString TabCaption(const char* Tab, const QString& Default)
{
    if (!KV61RK5_ModBusMap || !KV61RK5_ModBusMap->Lang) return Default;
    const QString text = KV61RK5_ModBusMap->Lang->LangReadStr(
        QStringLiteral("TfrmpgcLogRK5"), QString::fromLatin1(Tab), QStringLiteral("Caption"));
    return text.isEmpty() || text == QLatin1String("Error") ? Default : text;
}

template <class TPage> TPage* MakePage(QObject* Owner, TTabSheet* Sheet, TKV61RK5_Info* Info)
{
    auto* page = new TPage(Owner);
    page->SetParent(Sheet);
    page->SetAlign(alClient);
    page->Init(Info);
    return page;
}

} // namespace uKV61RK5_pgcLog_impl

using namespace uKV61RK5_pgcLog_impl;

TfrmpgcLogRK5::TfrmpgcLogRK5(QObject* AOwner)
    : TfrmPageControl(AOwner),
      tsLogAlarmTable(Sheet(pgc, this, "tsLogAlarmTable", QStringLiteral("Журнал аварий"))),
      tsLogEventTable(Sheet(pgc, this, "tsLogEventTable", QStringLiteral("Журнал событий")))
{
    setObjectName(QStringLiteral("frmpgcLogRK5"));
    pgc->SetActivePage(tsLogAlarmTable);
}

void TfrmpgcLogRK5::Init(TKV61RK5_Info* Info)
{
    tmrLoad->stop();
    fInfoRK5 = Info;
    tsLogAlarmTable->SetCaption(TabCaption("tsLogAlarmTable", tsLogAlarmTable->Caption()));
    tsLogEventTable->SetCaption(TabCaption("tsLogEventTable", tsLogEventTable->Caption()));
    if (tsLogAlarmTable->TabVisible())
        frmLogAlarmTableRK5 = MakePage<TfrmRK5_LogAlarmTable>(this, tsLogAlarmTable, Info);
    if (tsLogEventTable->TabVisible())
        frmLogEventTableRK5 = MakePage<TfrmRK5_LogEventTable>(this, tsLogEventTable, Info);
}

void TfrmpgcLogRK5::showEvent(QShowEvent* Event)
{
    TfrmPageControl::showEvent(Event);
    if (fInfoRK5) Guarded([this] { KVActive(); });
}
