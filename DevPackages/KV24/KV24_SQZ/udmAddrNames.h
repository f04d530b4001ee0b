#pragma once

// The register names of the previous device generation: table OldAddrMap of the model database names an
// old register by its address; today's register at that address (AddressMap) is its new name.

#include "Classes.h"

#include <QString>

class TFDConnection;
class TFDQuery;

class TdmAddrNames : public TDataModule
{
    Q_OBJECT
public:
    Q_INVOKABLE explicit TdmAddrNames(QObject* AOwner = nullptr);
    ~TdmAddrNames() override;

    TFDQuery* fdqMap;

    // With the query open, a connection leaves it as it is and nullptr closes it; with the query closed,
    // a connection is given to it and the query opened.
    void SetConnection(TFDConnection* Connection);
    bool IsActive() const;
    // Today's name of the old name OldName: "" when the query is closed, the name is unknown or its
    // address has no register today.
    QString FindNewAddrName(const QString& OldName) const;
};
