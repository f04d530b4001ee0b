#pragma once

// The analogue-input layout of a model's oscillograms: channels per point, points per block, and each
// channel's name and scale coefficient. One per model package, shared by its windows.

#include <QString>
#include <QStringList>
#include <vector>

namespace KV61RT {

struct TChannelVars
{
    int fNChannels = 0;
    int fNPoints = 0;
    std::vector<QString> fChannelNames;
    std::vector<double> fScaleCoefs;

    // Sets both counts; the arrays keep what they hold and grow with empty entries.
    void Create(int NChannels, int NPoints);
    // Index outside the channels is ignored.
    void SetCoefAndName(int Index, double Coef, const QString& Name);
    // nullptr when there are no coefficients.
    const double* GetScaleCoefs() const { return fScaleCoefs.empty() ? nullptr : fScaleCoefs.data(); }

    // One 16-bit sample per channel.
    int GetAIPointSize() const { return 2 * fNChannels; }
    int GetAIBlockSize() const { return GetAIPointSize() * fNPoints; }
    // Two 16-bit coefficient values per channel.
    int GetAICoefSize() const { return 2 * GetAIPointSize(); }

    // From "Name=Value" lines (value with "," or "." as decimal point) and the points per block. Raises
    // "Failed to convert value '%s' of %s" for a value that is no number.
    void Fill(const QStringList& Lines, int BlockPointCount);
};
using PChannelVars = TChannelVars*;

} // namespace KV61RT
