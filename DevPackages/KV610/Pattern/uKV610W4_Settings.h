#pragma once

// The channels and pages of the W4 and W5 settings windows: the pattern's channel and single-column page
// under each function's name; the function table is the model's (models/ModelW4.cpp).

#include "uKV610LNb_SettingsChanels.h"
#include "uKV610LNb_SettingsPages.h"

class TButton;

namespace KV610W4 {

struct TStartDialogSpec;

// A single column with the button that opens the function's start-assignment dialog for the group shown:
// after the editor AfterEditor (-1: above all), the editors below it 30 lower.
class TStartButtonPage : public KV610Pattern::TSettingsColumnPage
{
public:
    TStartButtonPage(const TStartDialogSpec& Spec, int CaptionId, int AfterEditor, QObject* AOwner = nullptr);

    void SetDM(Tdm* Value) override;
    TButton* btnStart() const { return fStart; }
    void OnbtnStartClick();

private:
    const TStartDialogSpec& fSpec;
    int fCaptionId;
    int fAfterEditor;
    TButton* fStart = nullptr; // among the editors, freed with them
};

#define KV610W4_SETTINGS_FUNCTION(F)                                                                          \
    class Tfrm##F##SettingsChanel : public KV610Pattern::TSettingsChanel                                      \
    {                                                                                                         \
    public:                                                                                                   \
        using TSettingsChanel::TSettingsChanel;                                                               \
    };                                                                                                        \
    class Tfrm##F##SettingsPage : public KV610Pattern::TSettingsColumnPage                                    \
    {                                                                                                         \
    public:                                                                                                   \
        using TSettingsColumnPage::TSettingsColumnPage;                                                       \
    };

KV610W4_SETTINGS_FUNCTION(MTZ)
KV610W4_SETTINGS_FUNCTION(KAM)
KV610W4_SETTINGS_FUNCTION(ZVC)
KV610W4_SETTINGS_FUNCTION(ZNZ)
KV610W4_SETTINGS_FUNCTION(DO)
KV610W4_SETTINGS_FUNCTION(DT)
KV610W4_SETTINGS_FUNCTION(DN)
KV610W4_SETTINGS_FUNCTION(ZMT)
KV610W4_SETTINGS_FUNCTION(OBR)
KV610W4_SETTINGS_FUNCTION(ZNR)
KV610W4_SETTINGS_FUNCTION(ZN)
KV610W4_SETTINGS_FUNCTION(ZC)
KV610W4_SETTINGS_FUNCTION(TZ)
KV610W4_SETTINGS_FUNCTION(ZZP_ZBR)
KV610W4_SETTINGS_FUNCTION(IPD)
KV610W4_SETTINGS_FUNCTION(OBV)
KV610W4_SETTINGS_FUNCTION(ZCP)
KV610W4_SETTINGS_FUNCTION(Basic)

#undef KV610W4_SETTINGS_FUNCTION

class TfrmUROVSettingsChanel : public KV610Pattern::TSettingsChanel
{
public:
    using TSettingsChanel::TSettingsChanel;
};

class TfrmAPVSettingsChanel : public KV610Pattern::TSettingsChanel
{
public:
    using TSettingsChanel::TSettingsChanel;
};

// The button under the second editor (text 3039).
class TfrmUROVSettingsPage : public TStartButtonPage
{
public:
    explicit TfrmUROVSettingsPage(QObject* AOwner = nullptr);
};

// The button above every editor (text 3032).
class TfrmAPVSettingsPage : public TStartButtonPage
{
public:
    explicit TfrmAPVSettingsPage(QObject* AOwner = nullptr);
};

} // namespace KV610W4
