#pragma once

// The oscillograph of the KV61-VS5: recording times and start sources in six boxes, two columns; the
// stage sources have bits 0-9 on this model.

#include "uKV61RK5_ConfigPages.h"

namespace KV61VS5 {

class TfrmConfigOscil : public ::TfrmConfigOscil
{
    Q_OBJECT
public:
    Q_INVOKABLE explicit TfrmConfigOscil(QObject* AOwner = nullptr);
    const TConfigPageRow& Row() const override;
};

} // namespace KV61VS5
