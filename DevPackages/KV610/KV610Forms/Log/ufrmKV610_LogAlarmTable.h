#pragma once

#include "uLogTable.h"

#include <QString>
#include <QStringList>

class TdmKV610_LogAlarmTable;

// The family's alarm-journal page: the journal's rows in the log grid. A device package derives its
// page from it, names the record structure and starts the read.
class TfrmKV610_LogAlarmTable : public TfrmLogTable
{
    Q_OBJECT
public:
    explicit TfrmKV610_LogAlarmTable(QObject* AOwner = nullptr);

    TdmKV610_LogAlarmTable* dmLogAlarmTable() const;
    void LoadTableColumns(const QString& StructurName, const QString& TypeName, const QStringList& ListTypeNames,
                          const QStringList& RegNames, const QStringList& ExtraRegNames);

protected:
    void FirstActive() override;
    bool eventFilter(QObject* Watched, QEvent* Event) override;
};
