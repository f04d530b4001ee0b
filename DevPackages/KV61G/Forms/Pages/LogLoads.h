#pragma once

// The load log of the KV61G platform: the KV61RT page with the KV61G texts and file names.

#include "KV61G/Forms/Pages/Log.h"
#include "KV61RT/Forms/Pages/LogLoads.h"

namespace KV61G {

class TKV61G_LogLoadsPage : public KV61RT::TKV61RT_LogLoadsPage
{
    Q_OBJECT
public:
    explicit TKV61G_LogLoadsPage(QObject* AOwner = nullptr) : TKV61RT_LogLoadsPage(AOwner, KV61GLogVariant())
    {}
};

} // namespace KV61G
