#pragma once

// The device window of the KV610-VS6 relays: the family window with the model's information page,
// configuration and settings windows, measurement page, journals and oscillograms. One class over the
// model's record; the KV610-VS5 window (ufrmKV610VS5) is this window over the VS5 record.

#include "KV610/KV610Forms/ufrmDevMain.h"

class TActionManager;
struct TKV610PatternModel;

class TfrmKV610_VS6 : public TfrmDevMain
{
    Q_OBJECT
public:
    TfrmKV610_VS6(QObject* AOwner, QObject* Info);
    // Clears the model's emulation window, whichever window of the model goes.
    ~TfrmKV610_VS6() override;

    TActionManager* actmgr;
    TfrmDevInfo* frmDevInfo() const { return frmInfo; }
    const TKV610PatternModel& Model() const { return fModel; }

protected:
    // The window over a model's record; the most derived constructor calls AfterConstruction, so that
    // its own frames are the ones created.
    TfrmKV610_VS6(const TKV610PatternModel& Model, QObject* AOwner, QObject* Info);
    TActionManager* GetActionManager() override { return actmgr; }
    void CreateFrames() override;
    // The tabs of the pages not built yet are hidden; the information page is shown.
    void InitFrames() override;

private:
    const TKV610PatternModel& fModel;
};
