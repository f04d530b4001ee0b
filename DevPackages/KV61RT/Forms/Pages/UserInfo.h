#pragma once

// The user information page: the register grid with top buttons over the user names and installation
// texts. Those texts are not guarded by the settings CRC, so a write computes none and the page reports
// the save with its own message.

#include "KV61RT/Forms/Pages/GridsWithTopBtn.h"

namespace KV61RT {

class TfrmPage_GridsUserInfo : public TfrmPage_GridsWithTopBtn
{
    Q_OBJECT
public:
    Q_INVOKABLE explicit TfrmPage_GridsUserInfo(QObject* AOwner = nullptr);

    void ShowDataMessage(TCluster* Cluster);

protected:
    void SetMainDataEvent(TCluster* Cluster) override;
};

} // namespace KV61RT
