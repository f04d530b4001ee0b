/*
 * Opens the family's text database at construction and answers text lookups from it. A missing
 * file or a failed open leaves the connection closed, and the lookups test DBConnected() first, so
 * their callers get a default answer. Create_DB_KV610Forms makes the shared instance that other
 * units reach through DB_KV610Forms.
 */
#include "uKV610_DB_KV610Forms.h"

#include "Forms.h"
#include "KV610/KV610Forms/Units/uKV610_Const.h"
#include "TFDConnection.h"
#include "uKVLib.h"
#include "uKVPaths.h"
#include "uLanguage.h"
#include "uProgSettings.h"

#include <QFileInfo>

TDB_KV610Forms::TDB_KV610Forms(QObject* AOwner) : TKV_ModBusMap(AOwner), Lang(new TLang(this))
{
    Lang->SetDBConnection(DBCon);
    // The vendor's name for the file, always below the program folder: a stored "../x" opens nothing.
    const QString name = KVLib ? KVLib->GetCommonDBName(0) : QStringLiteral("KV610Forms.db");
    const QString path = TKVPaths::ProgramFilePath(name);
    if (path.isEmpty() || !QFileInfo(path).isFile()) {
        DBCon->Close();
        return;
    }
    try {
        InitDB(path);
    } catch (...) {
        // A half-finished open is closed again, so that no lookup works on a database whose set-up
        // failed.
        DBCon->Close();
    }
}

TDB_KV610Forms::~TDB_KV610Forms() = default;

void TDB_KV610Forms::Create_DB_KV610Forms()
{
    if (DB_KV610Forms || !KVLib) return;
    DB_KV610Forms = new TDB_KV610Forms(KVLib);
}

QString TDB_KV610Forms::getLangValue(int StringId) const
{
    if (!DBConnected()) return QStringLiteral("-");
    return TLang::getLangValue(DBCon, StringId, ProgLanguage.Ident);
}

bool TDB_KV610Forms::UpdateFormPropValue(TForm* Owner, const QString& FormName, const QString& ElemName,
                                         const QString& PropName, QString& PropValue) const
{
    const bool hint = PropName.compare(QLatin1String("Hint"), Qt::CaseInsensitive) == 0;
    const bool caption = PropName.compare(QLatin1String("Caption"), Qt::CaseInsensitive) == 0;
    if ((!hint && !caption) || !DBConnected()) return false;
    // The property goes to the lookup in one fixed spelling, so "hint" and "HINT" ask for the same
    // text.
    const QString text = TLang::LangReadStr(KV610::cFormsDevName, FormName, ElemName,
                                            hint ? QStringLiteral("Hint") : QStringLiteral("Caption"),
                                            ProgLanguage, DBCon, true, QString());
    // An empty text counts as none: the form and PropValue keep what they had. With a null Owner
    // the text still comes back through PropValue.
    if (text.isEmpty()) return false;
    if (Owner) {
        if (hint)
            Owner->SetHint(text);
        else
            Owner->SetCaption(text);
    }
    PropValue = text;
    return true;
}

bool DB_KV610_Connected()
{
    return DB_KV610Forms && DB_KV610Forms->DBConnected();
}
