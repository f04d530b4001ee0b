#include "ufrmKV61_pgcLog.h"

#include "ComCtrls.h"
#include "KV61/KV61Forms/Units/uKV61Common_Info.h"
#include "uKVLib.h"
#include "uLanguage.h"

#include <QTimer>

namespace ufrmKV61_pgcLog_impl {

TTabSheet* Sheet(TPageControl* Pgc, QObject* Owner, const char* Name, const char* Caption, int Image)
{
    auto* sheet = new TTabSheet(Owner);
    sheet->setObjectName(QString::fromLatin1(Name));
    sheet->SetPageControl(Pgc);
    sheet->SetCaption(QString::fromUtf8(Caption));
    sheet->SetImageIndex(Image);
    return sheet;
}

} // namespace ufrmKV61_pgcLog_impl

TfrmKV61_pgcLog::TfrmKV61_pgcLog(QObject* AOwner)
    : TfrmPageControl(AOwner),
      tsAlarmLog(ufrmKV61_pgcLog_impl::Sheet(pgc, this, "tsAlarmLog", "Alarm Log", 2)),
      tsEventLog(ufrmKV61_pgcLog_impl::Sheet(pgc, this, "tsEventLog", "Event Log", 3)),
      tsLoadLog(ufrmKV61_pgcLog_impl::Sheet(pgc, this, "tsLoadLog", "Load Log", 2))
{
    setObjectName(QStringLiteral("frmLog"));
    pgc->SetActivePage(tsAlarmLog);
}

void TfrmKV61_pgcLog::Init(TKV61Common_Info* Info)
{
    tmrLoad->stop();
    tsLoadLog->SetTabVisible(false);
    fInfo = Info;
    // The load timer restores the tab chosen last; stopped here, the tab comes back at once.
    if (KVLib && !KVLib->DBFailed()) {
        const int stored = KVLib->StorageIntValueDef(TabIndexKey(), -1);
        if (stored >= 0 && stored < pgc->PageCount() && pgc->Pages(stored)->TabVisible())
            pgc->SetActivePage(pgc->Pages(stored));
    }
    if (KVLib && KVLib->Lang())
        KVLib->Lang()->LangLoadFormCaptions(QStringLiteral("KV61Forms"), QStringLiteral("frmLog"), this);
}
