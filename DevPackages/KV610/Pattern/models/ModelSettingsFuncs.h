#pragma once

// What the model records of the settings windows with literal captions are built with: a function of the
// plain stage channel and a page of class P, and the masks of an LNb function another model has the same.

#include "KV610/Pattern/uKV610LNb_SettingsChanels.h"
#include "KV610/Pattern/uKV610LNb_SettingsPages.h"
#include "KV610/Pattern/uKV610Pattern_Model.h"

namespace KV610Pattern {

template <class P = TSettingsColumnPage>
TKV610SettingsFunc LiteralSettingsFunc(const char* Name, const char* List, const char* Tab, int Stages, QStringList Masks)
{
    TKV610SettingsFunc f;
    f.Name = Name;
    f.Stages = Stages;
    f.ListCaptionLiteral = List;
    f.TabCaptionLiteral = Tab;
    f.Masks = std::move(Masks);
    f.CreateChanel = [](QObject* Owner, const QStringList& M) -> TfrmSettingsChanel* {
        auto* c = new TSettingsChanel(Owner);
        c->SetMasks(M);
        return c;
    };
    f.CreatePage = [](QObject* Owner) -> TfrmSettingsPage* { return new P(Owner); };
    return f;
}

// One stage's masks of an LNb function.
inline QStringList LNbMasks(const char* Name)
{
    const TKV610SettingsFunc* f = ModelLNb().SettingsFunc(Name);
    return f ? f->Masks : QStringList();
}

} // namespace KV610Pattern
