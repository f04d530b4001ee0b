#include "TFDCommand.h"

#include "DBTypes.h"
#include "SQLite.h"
#include "TFDConnection.h"

TFDCommand::TFDCommand(QObject* owner) : QObject(owner)
{
    fCommandText.OnChange = [this](TStrings*) { fParams.ParseSQL(fCommandText.Text()); };
}

int TFDCommand::Execute()
{
    if (!fConnection || !fConnection->Connected())
        DatabaseError(QStringLiteral("Connection is not open"), Name());
    const QString text = fCommandText.Text().trimmed();
    TSQLiteStatementLease st(fConnection->Database(), text, text);
    BindParams(*st, fParams);
    while (st->Step()) {
    }
    fRowsAffected = fConnection->Database().Changes();
    return fRowsAffected;
}
