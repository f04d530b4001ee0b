#pragma once

// The KV610-GHT settings window's own pieces: the APV mask list and its page of three boxes (main
// settings, starts by DF, starts by protections), and the distance/overcurrent page laid out by the stage's
// mode and characteristic bit; the other functions use the pattern's column page.

#include "uKV610LNb_SettingsPages.h"

#include <QStringList>

namespace KV610GHT {

// The APV masks, positions 0 to 29: mode bit 0, the ten protection starts, the eight DF starts, then
// mode bits and times.
QStringList APVRegs();

class TfrmAPVSettingsPage : public KV610Pattern::TSettingsBoxPage
{
    Q_OBJECT
public:
    explicit TfrmAPVSettingsPage(QObject* AOwner = nullptr);
};

// The distance/overcurrent stage: the editors its mode (and, from mode 2, FL[3]) needs.
const KV610Pattern::TModeLayout& DZMTZLayout();

class TfrmDZ_MTZSettingsPage : public KV610Pattern::TSettingsModePage
{
    Q_OBJECT
public:
    explicit TfrmDZ_MTZSettingsPage(QObject* AOwner = nullptr);
};

} // namespace KV610GHT
