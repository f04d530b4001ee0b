#pragma once

#include <QString>
#include <functional>

namespace DiagEdit {

struct TSizeParamRec
{
    int Value = 0;
    int MinValue = 0;
    int MaxValue = 0;
    int Step = 1;
    QString Caption;
};

// Lets the user pick a whole number within MinValue..MaxValue; false and Value unchanged on Cancel.
bool EditSizeValue(int& Value, int MinValue, int MaxValue, int Step, const QString& Caption);

// Answers the size dialog instead of showing it; an empty runner restores the dialog.
using TSizeValueRunner = std::function<bool(TSizeParamRec& Rec)>;
TSizeValueRunner SetSizeValueRunner(TSizeValueRunner runner);

} // namespace DiagEdit
