#include "uIECDBNames.h"

#include "uRegNamesInDB.h"

namespace KV610IEC {

QStringList NamesInDB(TFDConnection* DBCon, const QStringList& Names)
{
    return RegNamesInDB(DBCon, Names);
}

} // namespace KV610IEC
