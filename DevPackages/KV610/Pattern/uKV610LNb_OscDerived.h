#pragma once

// The derived channels of a KV610-pattern oscillogram (GYD): the family generator over the page's lines,
// its rule text and the pair's configuration, which it completes by the channels the rules compute. The
// page reads the registers and writes the files.

#include "KV610/KV610Forms/Osc/UChannelValueGen.h"
#include "TStrings.h"

#include <QStringList>

namespace KV610LNbComtrade {

class TDerivedChannels
{
public:
    // RegValue gives the rules' register values, Show shows a marked rule line.
    TDerivedChannels(TGetFloatValueFunc RegValue, TShowValueProc Show);

    // The rules compiled: false when the generator refuses them (a device quantity not above 0); a fault
    // of the rule text raises.
    bool Compile(const QString& Rules);
    // The new configuration and data from the source lines and configuration, after Compile.
    void Build(const QStringList& Source, const QStringList& Config);
    QStringList Config() const { return fConfig.ToStringList(); }
    QStringList Data() const { return fData.ToStringList(); }

private:
    TStringList fSource, fRules, fComTrade, fConfig, fData;
    TChannelValueGenerator fGen;
};

} // namespace KV610LNbComtrade
