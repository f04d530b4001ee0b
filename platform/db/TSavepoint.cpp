#include "TSavepoint.h"

#include "TFDConnection.h"

TSavepoint::TSavepoint(TFDConnection* Con) : fCon(Con)
{
    fCon->ExecSQL(QStringLiteral("SAVEPOINT vorna_unit"));
}

TSavepoint::~TSavepoint()
{
    if (fDone) return;
    try {
        fCon->ExecSQL(QStringLiteral("ROLLBACK TO vorna_unit"));
        fCon->ExecSQL(QStringLiteral("RELEASE vorna_unit"));
    } catch (...) {
        // The connection went away: SQLite has already given the open savepoint up.
    }
}

void TSavepoint::Commit()
{
    fCon->ExecSQL(QStringLiteral("RELEASE vorna_unit"));
    fDone = true;
}
