#pragma once

// The test model package "RT-Demo": its map (device-map key 0000D0E0), its window and its descriptor.
// The package plug-in registers the descriptor; the window tests use the same classes directly.

#include "KV61RT/Dev/Map.h"
#include "KV61RT/InfoCreate.h"
#include "KV61RT/MainForm.h"

class TLabel;

namespace KV61RTDemo {

class TKV61RT_Demo_Map : public KV61RT::TKV61RT_Dev_Map
{
    Q_OBJECT
public:
    Q_INVOKABLE explicit TKV61RT_Demo_Map(QObject* AOwner = nullptr) : TKV61RT_Dev_Map(AOwner) {}
    QString DevCode() const override { return QStringLiteral("0000D0E0"); }
};

class TKV61RT_Demo_MainForm : public KV61RT::TKV61RT_MainForm
{
    Q_OBJECT
public:
    explicit TKV61RT_Demo_MainForm(QObject* AOwner = nullptr) : TKV61RT_MainForm(AOwner) {}
    // The factories, for the tests that build the model's trees on pages of their choice.
    using TKV61RT_MainForm::CreateConfigFrame;
    using TKV61RT_MainForm::CreateMeasFrame;
    using TKV61RT_MainForm::CreateSettingsFrame;
    using TKV61RT_MainForm::GetSettingsGroupCount;

protected:
    void InitChannelVars() override;
    void InitTreeInfoRecArrayFull(std::vector<KV61RT::TTreeInfoRec>& Arr, const QString& Root) override;
    void CreateEventLogFrame(TWinControl* Parent, const TNotifyEvent& Event) override;
    // The test log page stands in for the model's log pages.
    void CreateOscilLogFrame(TWinControl* Parent, const TNotifyEvent& Event) override;
};

class TKV61RT_Demo_InfoCreate : public KV61RT::TKV61RT_InfoCreate
{
public:
    TKV61RT_Demo_InfoCreate();

protected:
    KV61RT::TKV61RT_MainForm* CreateMainForm(QObject* AOwner) override;
};

// The package's one channel layout, shared by its windows.
KV61RT::TChannelVars& DemoChannelVars();

} // namespace KV61RTDemo
