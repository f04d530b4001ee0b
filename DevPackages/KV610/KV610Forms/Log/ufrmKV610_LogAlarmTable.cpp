#include "ufrmKV610_LogAlarmTable.h"

#include "KV610/KV610Forms/Units/uKV610_DB_KV610Forms.h"
#include "uLanguage.h"
#include "udmKV610_LogAlarmTable.h"

#include <QEvent>
#include <QTableView>

TfrmKV610_LogAlarmTable::TfrmKV610_LogAlarmTable(QObject* AOwner) : TfrmLogTable(AOwner)
{
    setObjectName(QStringLiteral("frmLogAlarmTable"));
    InitdmLog(new TdmKV610_LogAlarmTable(nullptr)); // freed by the log page
    // The wheel does not scroll the journal.
    grd->viewport()->installEventFilter(this);
}

TdmKV610_LogAlarmTable* TfrmKV610_LogAlarmTable::dmLogAlarmTable() const
{
    return qobject_cast<TdmKV610_LogAlarmTable*>(dmLog());
}

void TfrmKV610_LogAlarmTable::LoadTableColumns(const QString& StructurName, const QString& TypeName,
                                               const QStringList& ListTypeNames, const QStringList& RegNames,
                                               const QStringList& ExtraRegNames)
{
    TfrmLogTable::LoadTableColumns(dmLog(), StructurName, TypeName, ListTypeNames, RegNames, ExtraRegNames);
}

void TfrmKV610_LogAlarmTable::FirstActive()
{
    TfrmLogTable::FirstActive();
    if (DB_KV610_Connected())
        DB_KV610Forms->Lang->LangLoadFormCaptions(QStringLiteral("KV610Forms"), QStringLiteral("frmLogAlarmTable"),
                                                  this);
}

bool TfrmKV610_LogAlarmTable::eventFilter(QObject* Watched, QEvent* Event)
{
    if (Watched == grd->viewport() && Event->type() == QEvent::Wheel) return true;
    return TfrmLogTable::eventFilter(Watched, Event);
}
