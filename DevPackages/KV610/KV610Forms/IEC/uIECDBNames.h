#pragma once

// The register fills of the board's modules get only the names their database describes: a name the
// database lacks would stop the whole fill, where the modules report the one missing register themselves.

#include <QStringList>

class TFDConnection;

namespace KV610IEC {

// Names, in their order, that have a row in the AddressMap of DBCon; none without an open connection.
QStringList NamesInDB(TFDConnection* DBCon, const QStringList& Names);

} // namespace KV610IEC
