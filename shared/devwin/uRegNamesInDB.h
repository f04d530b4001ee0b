#pragma once

// The register fills of optional modules get only the names their database describes: a name the
// database lacks would stop the whole fill, where the module's user reports the one missing register.

#include <QStringList>

class TFDConnection;

// Names, in their order, that have a row in the AddressMap of DBCon; none without an open connection.
QStringList RegNamesInDB(TFDConnection* DBCon, const QStringList& Names);
