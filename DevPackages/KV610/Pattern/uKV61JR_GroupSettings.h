#pragma once

// The setting-group page of the KV61-JR: the family page with the two inputs A and B, both chosen freely
// while the group goes by inputs.

#include "uKV610LNb_GroupSettings.h"

namespace KV61JR {

class TfrmGroupSettings : public KV610Pattern::TfrmGroupSettings
{
    Q_OBJECT
public:
    Q_INVOKABLE explicit TfrmGroupSettings(QObject* AOwner = nullptr)
        : KV610Pattern::TfrmGroupSettings({QStringLiteral("UST_CGroup_Inp_A"), QStringLiteral("UST_CGroup_Inp_B")},
                                          false, AOwner)
    {}
};

} // namespace KV61JR
