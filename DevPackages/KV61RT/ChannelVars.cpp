/*
 * Builds the channel layout from text lines: Fill sizes the arrays through Create, then stores
 * each parsed line under its index with SetCoefAndName.
 */
#include "KV61RT/ChannelVars.h"

#include "Exception.h"
#include "KV61RT/Lib/Num.h"

namespace KV61RT {

void TChannelVars::Create(int NChannels, int NPoints)
{
    fNChannels = qMax(0, NChannels);
    fNPoints = NPoints;
    fChannelNames.resize(size_t(fNChannels));
    fScaleCoefs.resize(size_t(fNChannels), 0.0);
}

void TChannelVars::SetCoefAndName(int Index, double Coef, const QString& Name)
{
    if (Index < 0 || Index >= fNChannels) return;
    fChannelNames[size_t(Index)] = Name;
    fScaleCoefs[size_t(Index)] = Coef;
}

void TChannelVars::Fill(const QStringList& Lines, int BlockPointCount)
{
    Create(int(Lines.size()), BlockPointCount);
    for (int i = 0; i < Lines.size(); ++i) {
        const QString& line = Lines[i];
        // The line is cut at the first "=", so "Ia=0.5" gives "Ia" and 0.5.
        const qsizetype eq = line.indexOf(u'=');
        const QString name = eq < 0 ? line : line.left(eq);
        const QString text = eq < 0 ? QString() : line.mid(eq + 1);
        double value = 0;
        // When this raises, the counts and the channels of the earlier lines have already been
        // changed.
        if (!TLib_Num::ConvertStrToValue(text, &value))
            throw Exception(QStringLiteral("Failed to convert value '%1' of %2").arg(text, name),
                            ExceptionKind::Convert);
        SetCoefAndName(i, value, name);
    }
}

} // namespace KV61RT
