#pragma once

// What the model records build their settings functions with: masks of one stem, one mask per bit,
// and a function of the given channel and page classes with numbered list and tab captions.

#include "KV610/Pattern/uKV610LNb_DFSettingsChanel.h"
#include "KV610/Pattern/uKV610LNb_DFSettingsPage.h"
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

template <class C, class P>
TKV610SettingsFunc VS6Func(const char* Name, int ListId, int TabId, int Stages, QStringList Masks)
{
    TKV610SettingsFunc f;
    f.Name = Name;
    f.Stages = Stages;
    f.ListCaptionId = ListId;
    f.TabCaptionId = TabId;
    f.Masks = std::move(Masks);
    f.CreateChanel = [](QObject* Owner, const QStringList& M) -> TfrmSettingsChanel* {
        auto* c = new C(Owner);
        c->SetMasks(M);
        return c;
    };
    f.CreatePage = [](QObject* Owner) -> TfrmSettingsPage* { return new P(Owner); };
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

} // namespace KV610Pattern
