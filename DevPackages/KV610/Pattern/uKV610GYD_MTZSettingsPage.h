#pragma once

// The KV610-GYD overcurrent pages (MTZ and ZSNT): a stage's editors in two group boxes, the forward
// direction's and the reverse direction's, titled by the function's box title and the direction.

#include "uKV610LNb_SettingsPages.h"

#include <QList>
#include <QPointer>

namespace KV610GYD {

class TfrmMTZSettingsPage : public KV610Pattern::TSettingsColumnPage
{
    Q_OBJECT
public:
    // TitleId: the family text that heads both boxes (2525 MTZ, 2529 ZSNT).
    explicit TfrmMTZSettingsPage(int TitleId, QObject* AOwner = nullptr);

    // The boxes are made again for every module; the settings area is hidden meanwhile and shown again on
    // every path, then takes the boxes' size.
    void SetDM(Tdm* Value) override;
    int TitleId() const { return fTitleId; }

private:
    int fTitleId;
    // The boxes of the module shown, freed before the next module's are made.
    QList<QPointer<TWinControl>> fBoxes;
};

} // namespace KV610GYD
