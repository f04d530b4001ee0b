#pragma once

// The database access of the KV61G platform build. It is the KV61RT access under the rule of the KV61G
// databases: one caption row per language told apart by the column "Lang", Russian until told otherwise
// whatever the program's language, and its own connection error. Every query, walk and transfer is the
// KV61RT code.

#include "KV61RT/Lib/DB.h"
#include "KV61RT/Lib/RegInfo/Exceptions.h"

namespace KV61G {

// Nothing tells the two platforms' errors apart.
using TKV61G_Exception = KV61RT::TKV61RT_Exception;
using TKV61G_Lib_DB_FieldNames = KV61RT::TKV61RT_Lib_DB_FieldNames;

// The caption rule of every KV61G database object (the access below, the global and the model databases).
KV61RT::TKV61RT_CaptionRule KV61GCaptionRule();

class TKV61G_Lib_DB : public KV61RT::TKV61RT_Lib_DB
{
    Q_OBJECT
public:
    explicit TKV61G_Lib_DB(QObject* AOwner = nullptr);

    // For display: the last structure query with its first quoted language written bare.
    QString GetExportSqlStr() const;
};

// Constructs any KV61RT database class under the KV61G caption rule and runs its creation step.
template <class T> T* NewKV61GDB(QObject* AOwner = nullptr)
{
    auto* db = new T(AOwner);
    db->SetCaptionRule(KV61GCaptionRule());
    db->Create();
    return db;
}

} // namespace KV61G
