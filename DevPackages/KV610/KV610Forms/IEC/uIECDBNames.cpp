#include "uIECDBNames.h"

#include "uKVLibRoutines.h"

namespace KV610IEC {

QStringList NamesInDB(TFDConnection* DBCon, const QStringList& Names)
{
    return TKVLibRoutines::RegNamesInDB(DBCon, Names);
}

} // namespace KV610IEC
