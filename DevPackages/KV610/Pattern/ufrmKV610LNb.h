#pragma once

// The device window of a KV610-LNb relay: the family window with the model's information page and
// configuration window (the settings, measurement, log and oscillogram pages join it later).

#include "KV610/KV610Forms/ufrmDevMain.h"

#include <QPointer>

class TActionManager;
struct TKV610PatternModel;

namespace KV610Pattern {
class TfrmConfig;
}

class TfrmKV610LNb : public TfrmDevMain
{
    Q_OBJECT
public:
    TfrmKV610LNb(QObject* AOwner, QObject* Info);
    // Clears the model's emulation window, whichever window of the model goes.
    ~TfrmKV610LNb() override;

    TActionManager* actmgr;
    TfrmDevInfo* frmDevInfo() const { return frmInfo; }
    KV610Pattern::TfrmConfig* frmLNbConfig() const;

protected:
    TActionManager* GetActionManager() override { return actmgr; }
    void CreateFrames() override;
};
