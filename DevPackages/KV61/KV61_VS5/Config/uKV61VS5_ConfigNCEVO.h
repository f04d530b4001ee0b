#pragma once

// The NCEVO assignment bits of the KV61-VS5 in two halves; saved whole from the last read.

#include "uKV61RK5_ConfigPages.h"

namespace KV61VS5 {

class TfrmConfigNCEVOVS5 : public TfrmConfigNCEVORK5
{
    Q_OBJECT
public:
    Q_INVOKABLE explicit TfrmConfigNCEVOVS5(QObject* AOwner = nullptr);
};

} // namespace KV61VS5
