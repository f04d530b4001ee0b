#pragma once

#include <QString>
#include <functional>

namespace DiagEdit {

// A segment's length in pixels and its direction in degrees.
struct TSegmentParamRec
{
    int Size = 100;
    int Angle = 0;
    bool AngleFixed = false; // the angle is shown but cannot be changed
};

inline const QString DefaultSegmentCaption = QStringLiteral("Segment Params");

bool EditSegmentParams(TSegmentParamRec& Rec, const QString& Caption = DefaultSegmentCaption);

using TSegmentParamsRunner = std::function<bool(TSegmentParamRec& Rec, const QString& Caption)>;
TSegmentParamsRunner SetSegmentParamsRunner(TSegmentParamsRunner runner);

} // namespace DiagEdit
