/*
 * Lends its own string lists to the family generator by address, so Compile and Build refill those
 * lists in place before running it, and Compile has to come first.
 */
#include "uKV610LNb_OscDerived.h"

namespace KV610LNbComtrade {

TDerivedChannels::TDerivedChannels(TGetFloatValueFunc RegValue, TShowValueProc Show)
{
    fGen.Init(std::move(RegValue), &fSource, &fRules, &fComTrade, &fConfig, &fData, std::move(Show));
}

bool TDerivedChannels::Compile(const QString& Rules)
{
    fRules.SetText(Rules);
    return fGen.Compile() == 0;
}

void TDerivedChannels::Build(const QStringList& Source, const QStringList& Config)
{
    fSource.Clear();
    fSource.AddStrings(Source);
    fComTrade.Clear();
    fComTrade.AddStrings(Config);
    fGen.Build();
}

} // namespace KV610LNbComtrade
