#pragma once

// What the model records build their settings functions with: masks of one stem, one mask per bit, a
// function of the given channel and page classes with numbered or literal list and tab captions, and the
// masks of an LNb function another model has the same.

#include "KV610/Pattern/uKV610LNb_DFSettingsChanel.h"
#include "KV610/Pattern/uKV610LNb_DFSettingsPage.h"
#include "KV610/Pattern/uKV610LNb_SettingsChanels.h"
#include "KV610/Pattern/uKV610LNb_SettingsPages.h"
#include "KV610/Pattern/uKV610Pattern_Model.h"

#include <initializer_list>
#include <utility>

namespace KV610Pattern {

inline QStringList VS6Masks(const char* Prefix, std::initializer_list<const char*> Endings)
{
    QStringList out;
    for (const char* e : Endings)
        out << QString::fromLatin1(Prefix) + QString::fromLatin1(e);
    return out;
}

// Bits From..To of one register, a mask each ("UST_GRP!_ToAI_APV_PuskZ_DFs[0]" ...).
inline QStringList VS6Bits(const char* Name, int From, int To)
{
    QStringList out;
    for (int b = From; b <= To; ++b)
        out << QStringLiteral("%1[%2]").arg(QString::fromLatin1(Name)).arg(b);
    return out;
}

// A function of Stages stages whose channel is a C over the stage's masks and whose page is a P.
template <class C, class P>
TKV610SettingsFunc StageFunc(const char* Name, int Stages, QStringList Masks)
{
    TKV610SettingsFunc f;
    f.Name = Name;
    f.Stages = Stages;
    f.Masks = std::move(Masks);
    f.CreateChanel = [](QObject* Owner, const QStringList& M) -> TfrmSettingsChanel* {
        auto* c = new C(Owner);
        c->SetMasks(M);
        return c;
    };
    f.CreatePage = [](QObject* Owner) -> TfrmSettingsPage* { return new P(Owner); };
    return f;
}

// Captions from the family's numbered texts.
template <class C, class P>
TKV610SettingsFunc VS6Func(const char* Name, int ListId, int TabId, int Stages, QStringList Masks)
{
    TKV610SettingsFunc f = StageFunc<C, P>(Name, Stages, std::move(Masks));
    f.ListCaptionId = ListId;
    f.TabCaptionId = TabId;
    return f;
}

// Captions the model fixes as literal texts, on the plain stage channel.
template <class P = TSettingsColumnPage>
TKV610SettingsFunc LiteralSettingsFunc(const char* Name, const char* List, const char* Tab, int Stages, QStringList Masks)
{
    TKV610SettingsFunc f = StageFunc<TSettingsChanel, P>(Name, Stages, std::move(Masks));
    f.ListCaptionLiteral = List;
    f.TabCaptionLiteral = Tab;
    return f;
}

// The eight DF functions (list text 7, tab mask 162) on the LNb channel and page.
inline TKV610SettingsFunc DFFunc()
{
    TKV610SettingsFunc df;
    df.Name = "DF";
    df.Stages = 8;
    df.ListCaptionId = 7;
    df.TabCaptionId = 162;
    df.Masks = TfrmDFSettingsChanel::RegsName();
    df.CreateChanel = [](QObject* Owner, const QStringList&) -> TfrmSettingsChanel* {
        return new TfrmDFSettingsChanel(Owner);
    };
    df.CreatePage = [](QObject* Owner) -> TfrmSettingsPage* { return new TfrmDFSettingsPage(Owner); };
    return df;
}

// One stage's masks of an LNb function.
inline QStringList LNbMasks(const char* Name)
{
    const TKV610SettingsFunc* f = ModelLNb().SettingsFunc(Name);
    return f ? f->Masks : QStringList();
}

} // namespace KV610Pattern
