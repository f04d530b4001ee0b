#pragma once

// The setting-group page of the KV610-LNa: the KV61-JR page with the four inputs A to D, all chosen
// freely while the group goes by inputs.

#include "uKV610LNb_GroupSettings.h"

namespace KV610LNa {

class TfrmGroupSettings : public KV610Pattern::TfrmGroupSettings
{
    Q_OBJECT
public:
    Q_INVOKABLE explicit TfrmGroupSettings(QObject* AOwner = nullptr)
        : KV610Pattern::TfrmGroupSettings({QStringLiteral("UST_CGroup_Inp_A"), QStringLiteral("UST_CGroup_Inp_B"),
                                           QStringLiteral("UST_CGroup_Inp_C"), QStringLiteral("UST_CGroup_Inp_D")},
                                          false, AOwner)
    {}
};

} // namespace KV610LNa
