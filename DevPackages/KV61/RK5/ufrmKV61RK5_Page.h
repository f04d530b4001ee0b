#pragma once

// The package's base page: the family's page frame under the package's own class name, answering the page
// password with no level (0). The device information pages derive from it.

#include "KV61/KV61Forms/Units/uKV61_Password.h"

class TfrmKV61RK5_Page : public TfrmKV61_Page
{
    Q_OBJECT
public:
    Q_INVOKABLE explicit TfrmKV61RK5_Page(QObject* AOwner = nullptr);
};
