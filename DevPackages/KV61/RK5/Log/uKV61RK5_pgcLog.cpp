/*
 * Builds two log tabs at construction and gives them their pages only in Init, once the device is
 * known. Init stores the device, sets the captions, then asks the virtual factories for the pages,
 * so a derived control can supply its own. Showing the control activates a log only after a device
 * has been stored.
 */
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

QString TabCaption(const QString& Form, const char* Tab, const QString& Default)
{
    // A missing map or language, an empty text and the literal "Error" all end in Default, so a
    // tab is not left blank by a failed lookup.
    if (!KV61RK5_ModBusMap || !KV61RK5_ModBusMap->Lang) return Default;
    const QString text = KV61RK5_ModBusMap->Lang->LangReadStr(Form, QString::fromLatin1(Tab), QStringLiteral("Caption"));
    return text.isEmpty() || text == QLatin1String("Error") ? Default : text;
}

TfrmRK5_Ext_LogAlarmTable* PlacePage(TfrmRK5_Ext_LogAlarmTable* page, TTabSheet* Sheet, TKV61RK5_Info* Info)
{
    page->SetParent(Sheet);
    page->SetAlign(alClient);
    // Init is virtual and runs last, when the page already sits in its sheet.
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
    // CaptionForm() is virtual, so it is called here and not in the constructor, where a derived
    // override would not be reached. The present caption is the default, so a failed lookup
    // changes nothing.
    tsLogAlarmTable->SetCaption(TabCaption(CaptionForm(), "tsLogAlarmTable", tsLogAlarmTable->Caption()));
    tsLogEventTable->SetCaption(TabCaption(CaptionForm(), "tsLogEventTable", tsLogEventTable->Caption()));
    // A hidden tab gets no page and its pointer stays null, so users of either page pointer must
    // test it.
    if (tsLogAlarmTable->TabVisible()) frmLogAlarmTableRK5 = PlacePage(CreateAlarmPage(), tsLogAlarmTable, Info);
    if (tsLogEventTable->TabVisible()) frmLogEventTableRK5 = PlacePage(CreateEventPage(), tsLogEventTable, Info);
}

TfrmRK5_Ext_LogAlarmTable* TfrmpgcLogRK5::CreateAlarmPage()
{
    return new TfrmRK5_LogAlarmTable(this);
}

TfrmRK5_Ext_LogAlarmTable* TfrmpgcLogRK5::CreateEventPage()
{
    return new TfrmRK5_LogEventTable(this);
}

void TfrmpgcLogRK5::showEvent(QShowEvent* Event)
{
    TfrmPageControl::showEvent(Event);
    if (fInfoRK5) Guarded([this] { KVActive(); });
}
