#pragma once

// The acknowledgement page: the discrete input that acknowledges events. This model edits that register
// on the Basic page and does not show this page.

#include "uKV61RK5_ConfigPages.h"

class TfrmConfigKvitRK5 : public TfrmConfigPageRK5
{
    Q_OBJECT
public:
    Q_INVOKABLE explicit TfrmConfigKvitRK5(QObject* AOwner = nullptr);
    const TConfigPageRow& Row() const override;
};
