#pragma once

// The KV610-GHT settings window's own pieces: the APV mask list and its page of three boxes (main
// settings, starts by DF, starts by protections), and the distance/overcurrent page laid out by the stage's
// mode and characteristic bit; the other functions use the pattern's column page.

#include "uKV610LNb_SettingsChanels.h"
#include "uKV610LNb_SettingsPages.h"
#include "uKV610Pattern_Model.h"

#include <QStringList>
#include <initializer_list>

namespace KV610GHT {

// The function builder of the GHT settings window, which the later models of its generation share: the
// masks as a prefix with each ending, one bit register's bits From..To, and one function of the list (its
// list and tab captions by numbered texts) over the pattern's channel and the page class P.
QStringList GHTMasks(const char* Prefix, std::initializer_list<const char*> Endings);
QStringList GHTBits(const char* Mask, int From, int To);

template <class P = KV610Pattern::TSettingsColumnPage>
TKV610SettingsFunc GHTFunc(const char* Name, int ListId, int TabId, int Stages, QStringList Masks)
{
    TKV610SettingsFunc f;
    f.Name = Name;
    f.Stages = Stages;
    f.ListCaptionId = ListId;
    f.TabCaptionId = TabId;
    f.Masks = std::move(Masks);
    f.CreateChanel = [](QObject* Owner, const QStringList& M) -> TfrmSettingsChanel* {
        auto* c = new KV610Pattern::TSettingsChanel(Owner);
        c->SetMasks(M);
        return c;
    };
    f.CreatePage = [](QObject* Owner) -> TfrmSettingsPage* { return new P(Owner); };
    return f;
}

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
