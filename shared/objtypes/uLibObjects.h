#pragma once

#include "TObject.h"
#include "uTimeCounter.h"

#include <QByteArray>
#include <QHash>
#include <QPointer>
#include <QString>
#include <cstdint>
#include <memory>

class TStatusPanel;

// --- progress and remaining time in a status-bar panel ---

// The seconds left when percentage (above 0) percent of the work took runTime seconds.
double CalcRemainedTime(double runTime, double percentage);
// Advances the index by one (modulo 4) and returns the animation symbol there: "/ ", "--", "\ ", "| ".
QString GetAnimateStr(int& animateStrIndex);

// Writes the progress of a long transfer into one status-bar panel: the animation symbol, the run time, the
// remaining time and the percentage done, refreshed at most every CompareTimeFirst seconds. Runs on the main
// thread and processes no events; a panel freed meanwhile is left alone.
class TStatusProgressUpdater : public TObject
{
public:
    // calcRestAfter: above 0, the remaining time shows after more than that percentage and 1 s; below 0,
    // after more than ComparePercentFirst percent and -calcRestAfter milliseconds; 0, never.
    TStatusProgressUpdater(TStatusPanel* statusPanel, int calcRestAfter);
    ~TStatusProgressUpdater() override;

    std::unique_ptr<TTimeCounter> TimeCounter; // created stopped
    int AnimateStrIndex = 0;
    int TotalProgress = 0;

    // Negative -n: a run of n steps starts; 0: the panel is cleared; positive: the step reached.
    void UpdateProgress(int progressValue);
    void Stop();
    void StopActive();
    double ElapsedTime(bool useActualTime) const
    {
        return useActualTime ? fActualRunTime : fEstimatedRunTime;
    }

    double CompareTimeFirst() const { return fCompareTimeFirst; }
    void SetCompareTimeFirst(double value) { fCompareTimeFirst = value; }
    double ComparePercentFirst() const { return fComparePercentFirst; }
    void SetComparePercentFirst(double value) { fComparePercentFirst = value; }
    bool Active() const { return FActive; }
    void SetActive(bool value) { FActive = value; }

private:
    void Refresh(int progressValue);
    bool ShowRemainedTime(double runTime, double percentage) const;
    void SetPanelText(const QString& text);

    QPointer<TStatusPanel> fStatusPanel;
    int fCalcRestAfter;
    double fCompareTimeFirst = 0.4;
    double fEstimatedRunTime = 0;
    double fComparePercentFirst = 3.0;
    double fActualRunTime = 0;
    bool FActive = true;
};

// --- relay display characters ---
// The relays' front-panel displays have their own single-byte code: Latin letters and digits at the ASCII
// codes, the Cyrillic letters without a Latin look-alike and some symbols at 0xA0..0xFF.

using TByteStrDictionary = QHash<std::uint8_t, QString>;

class TKV61G_Lib : public TObject
{
public:
    TKV61G_Lib();
    ~TKV61G_Lib() override;

    TByteStrDictionary RusDict; // display code -> readable text (0xA0..0xFF)

    void FillDictionary();
};

// The process-wide dictionary object, created when the library is loaded.
extern TKV61G_Lib* KV61G_Lib;
void CreateKV61G_Lib();
void DestroyKV61G_Lib();

// Replaces each of the first count bytes (Windows-1251 text) by its display code; a count beyond the buffer
// stops at its end, a count below 1 changes nothing.
void EncodeSymbols(QByteArray& data, int count);
// The readable text of the first count display codes: codes of the dictionary give their text, any other
// byte its Windows-1251 character.
QString DecodeSymbols(const QByteArray& data, int count);
// The same over a table of one's own (a model whose display shows other signs at some codes).
QString DecodeSymbols(const QByteArray& data, int count, const TByteStrDictionary& dict);
