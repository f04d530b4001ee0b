#pragma once

// The KV61G test model "KV61G-TEST": its map (device-map key 71EBA52C), its window and its descriptor.
// The package plug-in registers the descriptor; the window tests use the same classes directly.

#include "KV61G/Dev/Map.h"
#include "KV61G/InfoCreate.h"
#include "KV61G/MainForm.h"

namespace KV61GDemo {

class TKV61G_Test_Map : public KV61G::TKV61G_Dev_Map
{
    Q_OBJECT
public:
    Q_INVOKABLE explicit TKV61G_Test_Map(QObject* AOwner = nullptr) : TKV61G_Dev_Map(AOwner) {}
    QString DevCode() const override { return QStringLiteral("71EBA52C"); }
};

// The model window: counts the calls the tests look at and gives the tree tables of the model.
class TKV61G_TestForm : public KV61G::TKV61G_MainForm
{
    Q_OBJECT
public:
    explicit TKV61G_TestForm(QObject* AOwner = nullptr) : TKV61G_MainForm(AOwner) {}

    int CreateFramesCalls = 0;
    int LogFactoryCalls = 0;
    // The channel record of this window (a model keeps one per package).
    KV61G::TChannelVars Channels;

    bool GetConfigStrings(KV61G::TConfigStringRec& Rec, const QString& ConfigKey) override;

protected:
    void InitChannelVars() override { InitChannelVarsEx(Channels); }
    void InitTreeInfoRecArrayFull(KV61G::TTreeInfoRecArray& Recs, const QString& ConfigKey,
                                  const QString& RootName) override;
    void CreateFrames() override
    {
        ++CreateFramesCalls;
        TKV61G_MainForm::CreateFrames();
    }
    void CreateEventLogFrame(TWinControl* Parent, const TNotifyEvent& OnChange) override;
    void CreateAlarmLogFrame(TWinControl*, const TNotifyEvent&) override { ++LogFactoryCalls; }
    void CreateOscilLogFrame(TWinControl*, const TNotifyEvent&) override { ++LogFactoryCalls; }
    void CreateLoadLogFrame(TWinControl*, const TNotifyEvent&) override { ++LogFactoryCalls; }
};

class TKV61G_Test_InfoCreate : public KV61G::TKV61G_InfoCreate
{
public:
    TKV61G_Test_InfoCreate();

protected:
    KV61G::TKV61G_MainForm* CreateKV61GMainForm(QObject* AOwner) override;
};

} // namespace KV61GDemo
