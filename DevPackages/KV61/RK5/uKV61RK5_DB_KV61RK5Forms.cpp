#include "uKV61RK5_DB_KV61RK5Forms.h"

#include "Exception.h"
#include "Forms.h"
#include "TFDConnection.h"
#include "uKVLib.h"
#include "uKVLibRoutines.h"
#include "uKVPaths.h"
#include "uLanguage.h"

#include <QFileInfo>

QPointer<TDB_KV61RK5Forms> DB_KV61RK5Forms;

TDB_KV61RK5Forms::TDB_KV61RK5Forms(QObject* AOwner) : TKV_ModBusMap(AOwner), Lang(new TLang(this))
{
    Lang->SetDBConnection(DBCon);
    const QString name = KVLib ? KVLib->GetCommonDBName(0) : QStringLiteral("KV610Forms.db");
    const QString path = TKVPaths::ProgramFilePath(name);
    // The framework's module starts on an in-memory database: without the file it is unconnected.
    DBCon->Close();
    if (path.isEmpty() || !QFileInfo(path).isFile()) return;
    try {
        InitDB(path);
    } catch (const Exception& e) {
        WriteLogMessage(QStringLiteral("KV61-RK5: forms database %1 not opened: %2").arg(path, e.Message()));
        DBCon->Close();
    }
}

TDB_KV61RK5Forms::~TDB_KV61RK5Forms() = default;

void TDB_KV61RK5Forms::Create_DB_KV61RK5Forms()
{
    if (!DB_KV61RK5Forms) DB_KV61RK5Forms = new TDB_KV61RK5Forms(Application()->MainWindow());
}

QString TDB_KV61RK5Forms::getLangValue(int StringId)
{
    return Lang->getLangValue(StringId, KVLib ? KVLib->LangIdent() : QString());
}
