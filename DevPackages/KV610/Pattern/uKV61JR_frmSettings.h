#pragma once

// The KV61-JR settings window's own pieces: the APV and UROV mask lists of two stages and their pages of
// three boxes (main settings, starts by DF, starts by protections); OZ and ZNZ have their mode pages, the
// other functions use the pattern's pages.

#include "uKV610LNb_SettingsPages.h"

#include <QStringList>

namespace KV61JR {

// The 26 starts of a function: words 1 and 2 of the protections bit by bit, bits 0-1 of word 3, then
// the eight DFs.
QStringList StartRegs(const char* Prefix);
// APV: the starts, then mode bit 1, the times, mode bit 0, the second cycle and the current block.
QStringList APVRegs();
// UROV: the start current and mode bit 0, the starts, then the operate current and time.
QStringList UROVRegs();

class TfrmAPVSettingsPage : public KV610Pattern::TSettingsBoxPage
{
    Q_OBJECT
public:
    Q_INVOKABLE explicit TfrmAPVSettingsPage(QObject* AOwner = nullptr);
};

class TfrmUROVSettingsPage : public KV610Pattern::TSettingsBoxPage
{
    Q_OBJECT
public:
    Q_INVOKABLE explicit TfrmUROVSettingsPage(QObject* AOwner = nullptr);
};

} // namespace KV61JR
