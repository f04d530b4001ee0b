#include "uLibObjects.h"

#include "ComCtrls.h"
#include "Format.h"

namespace {

const char16_t* const AnimateStrs[4] = {u"/ ", u"--", u"\\ ", u"| "};

} // namespace

double CalcRemainedTime(double runTime, double percentage)
{
    return runTime / percentage * (100 - percentage);
}

QString GetAnimateStr(int& animateStrIndex)
{
    animateStrIndex = ((animateStrIndex + 1) % 4 + 4) % 4;
    return QString::fromUtf16(AnimateStrs[animateStrIndex]);
}

TStatusProgressUpdater::TStatusProgressUpdater(TStatusPanel* statusPanel, int calcRestAfter)
    : TimeCounter(std::make_unique<TTimeCounter>()), fStatusPanel(statusPanel), fCalcRestAfter(calcRestAfter)
{}

TStatusProgressUpdater::~TStatusProgressUpdater() = default;

void TStatusProgressUpdater::SetPanelText(const QString& text)
{
    if (fStatusPanel) fStatusPanel->SetText(text);
}

void TStatusProgressUpdater::UpdateProgress(int progressValue)
{
    if (!FActive) return;
    if (progressValue == 0) {
        SetPanelText(QString());
    } else if (progressValue < 0) {
        TotalProgress = -progressValue;
        AnimateStrIndex = 0;
        if (TimeCounter->Counting()) TimeCounter->Stop();
        TimeCounter->Start();
        TimeCounter->SetTimeMark(true);
    } else if (progressValue >= TotalProgress || TimeCounter->IsTimeElapsed(fCompareTimeFirst)) {
        Refresh(progressValue);
    }
}

bool TStatusProgressUpdater::ShowRemainedTime(double runTime, double percentage) const
{
    if (fCalcRestAfter > 0) return runTime > 1 && percentage > fCalcRestAfter;
    if (fCalcRestAfter < 0)
        return percentage > fComparePercentFirst && runTime * 1000 > -double(fCalcRestAfter);
    return false;
}

void TStatusProgressUpdater::Refresh(int progressValue)
{
    const QString symbol = GetAnimateStr(AnimateStrIndex);
    if (TotalProgress > 0) {
        const double runTime = TimeCounter->RunElapsedTime();
        fActualRunTime = runTime;
        // The run time ends in a Latin c, the remaining time in a Cyrillic one, as the users know them.
        QString text = Format(QStringLiteral("%s | %.1f c"), {symbol, runTime});
        const double percentage = double(progressValue) * 100 / TotalProgress;
        if (ShowRemainedTime(runTime, percentage))
            text = Format(QStringLiteral("%s | %s \u0441"),
                          {text, Format(QStringLiteral("%.1f"), {CalcRemainedTime(runTime, percentage)})});
        text = Format(QStringLiteral("%s | %.1f%%"), {text, percentage});
        fEstimatedRunTime = runTime / progressValue * TotalProgress;
        SetPanelText(text);
    } else {
        SetPanelText(symbol);
    }
    if (progressValue >= TotalProgress) TimeCounter->Stop();
}

void TStatusProgressUpdater::Stop()
{
    SetPanelText(QString());
    TimeCounter->Stop();
}

void TStatusProgressUpdater::StopActive()
{
    Stop();
    FActive = false;
}
