#include "TEventUtils.h"
#include "TVclUtils.h"

void TVclUtils::IntProgressEvent(int Value, TProgressBar* Progress)
{
    TEventUtils::IntProgressEvent(Value, Progress);
}
