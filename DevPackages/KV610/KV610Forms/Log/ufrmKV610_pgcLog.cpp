#include "ufrmKV610_pgcLog.h"

#include "ComCtrls.h"
#include "KV610/KV610Forms/Units/uKV610_DB_KV610Forms.h"
#include "KV610/KV610Forms/Units/uKV610_RootInfo.h"
#include "ufrmLogComGoose.h"
#include "uLanguage.h"

#include <QTimer>

namespace {

TTabSheet* Sheet(TPageControl* Pgc, QObject* Owner, const char* Name, const char* Caption)
{
    auto* sheet = new TTabSheet(Owner);
    sheet->setObjectName(QString::fromLatin1(Name));
    sheet->SetPageControl(Pgc);
    sheet->SetCaption(QString::fromUtf8(Caption));
    return sheet;
}

} // namespace

TfrmKV610_pgcLog::TfrmKV610_pgcLog(QObject* AOwner)
    : TfrmPageControl(AOwner), tsLogAlarmTable(Sheet(pgc, this, "tsLogAlarmTable", "Журнал аварий")),
      tsLogEventTable(Sheet(pgc, this, "tsLogEventTable", "Журнал событий")),
      tsComGoose(Sheet(pgc, this, "tsComGoose", "Журнал GOOSE"))
{
    setObjectName(QStringLiteral("frmKV610_pgcLog"));
    tsComGoose->SetTabVisible(false);
}

void TfrmKV610_pgcLog::Init(TKV610_RootInfo* Info)
{
    tmrLoad->stop();
    fDevInfo = Info;
    if (DB_KV610_Connected())
        DB_KV610Forms->Lang->LangLoadFormCaptions(QStringLiteral("KV610Forms"), QStringLiteral("frmKV610_pgcLog"),
                                                  this);
}

void TfrmKV610_pgcLog::CreateComLog()
{
    tsComGoose->SetTabVisible(true);
    if (frmLogComGoose) return;
    frmLogComGoose = new TfrmLogComGoose(this);
    frmLogComGoose->SetParent(tsComGoose);
    frmLogComGoose->SetAlign(alClient);
    frmLogComGoose->Init(fDevInfo);
}
