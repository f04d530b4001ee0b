#pragma once

// The setting-group and KRV pages of the KV610-GHT configuration window: the W4 group page five pixels
// from the top, and the breaker-resource settings whose flag register is written whole.

#include "relays/uKV610LNb_KLListItems.h"
#include "uKV610Pattern_Model.h"
#include "uKV610W4_GroupSettings.h"

namespace KV610GHT {

class TfrmGroupSettings : public KV610W4::TfrmGroupSettings
{
    Q_OBJECT
public:
    Q_INVOKABLE explicit TfrmGroupSettings(QObject* AOwner = nullptr) : KV610W4::TfrmGroupSettings(AOwner) {}

protected:
    // Five pixels from the top and ten between the editors unless the model gives its own.
    int StartTop() const override
    {
        const TKV610PatternModel* model = KV610Pattern::PatternModelOf(fDevInfo);
        return model && model->GroupStartTop > 0 ? model->GroupStartTop : 5;
    }
    int RowSpacing() const override
    {
        const TKV610PatternModel* model = KV610Pattern::PatternModelOf(fDevInfo);
        return model && model->GroupRowSpacing > 0 ? model->GroupRowSpacing : 10;
    }
};

} // namespace KV610GHT
