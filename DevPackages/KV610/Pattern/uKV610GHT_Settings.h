#pragma once

// The KV610-GHT settings window's own pieces: the APV mask list and its page of three boxes (main
// settings, starts by DF, starts by protections); the other functions use the pattern's column page.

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

} // namespace KV610GHT
