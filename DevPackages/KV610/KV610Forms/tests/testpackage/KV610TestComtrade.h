#pragma once

// The test package's COMTRADE writer: an oscillogram's points as a 1999 pair of ASCII files, six analog
// channels (Ch1..Ch6 of a point, signed words) and two digital ones (Ch7, Ch8: set when not 0), sampled
// at 1200 Hz.

#include "DynArrays.h"

#include <QDateTime>
#include <QList>
#include <QStringList>

namespace KV610TestComtrade {

constexpr int cAnalog = 6;
constexpr int cDigital = 2;
constexpr int cSampleRate = 1200;

QStringList CfgLines(const QString& Station, const QString& Device, int Points, const QDateTime& Start);
// One line a point; a point shorter than its eight words is left out.
QStringList DatLines(const QList<TBytes>& Points);
// The lines with CR LF after each; false when the file cannot be written.
bool WriteLines(const QString& Path, const QStringList& Lines);

} // namespace KV610TestComtrade
