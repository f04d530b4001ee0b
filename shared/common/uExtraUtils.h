#pragma once

#include "DateUtils.h"
#include "uBaseTypes.h"

#include <QString>

// File helpers of the viewers: the size and time of a file, and two-phase loading and saving through
// a caller's function.

// As TFileUtils::GetFileDateSize.
qint64 GetFileDateSize(const QString& FileName, TDateTime* FileDate = nullptr);
// As TRefProcUtils::ProcessLinesWithFileName.
bool ProcessLinesWithFileName(QString& FileName, const TCustomLinesFunc& Func, bool DoOpen);
// Func(nullptr, FileName, DoOpen) first: it may change the name, and false ends here without touching
// any file. Then the file is opened for reading (DoOpen) or created, replacing an existing one, and
// Func(stream, FileName, DoOpen) gives the result. File errors raise.
bool ProcessStreamWithFileName(QString& FileName, const TCustomStreamFunc& Func, bool DoOpen);
