#pragma once

// Gathers chosen properties of the components of a window (names, captions, list items, grid cells) into
// lines of a string list, for the people who review or translate page texts.

#include "TVclUtils.h"

#include <QChar>
#include <QString>

class QObject;
class TControl;
class TStrings;

namespace KV61RT {

// PropNames: tokens separated by ";", one column each. A property name (dotted paths allowed, "Type" gives
// the class name); "@Local" (lines counted so far + 1) and "@Total" (ordinal of the item in the walk), both
// "%.8d"; "@Cells[=n]" marks the cell-text column of a string grid (n: the index column); "@Index[=n]" the
// index column of grid cells and list items; "@Dest=n" moves cell or item texts to column n; any other
// "@X" gives "X"; an empty token an empty column. Columns count from 0.
// Raises "Object property is already assigned!" when a second property of one component holds an object.
// Returns the number of lines counted: component lines added and list-item lines whether added or not.
int CollectComponentCaptionsTotal(QObject* AOwner, TStrings* AList, const TCompValuesEnableFunc& EnableFunc,
                                  QChar Delim, bool UseEqualSign, bool UseQuotes, const QString& PropNames,
                                  const TIntProgressProc& ProgressProc = {});
// The same over AControl and its nested child controls, each before its children.
int CollectControlCaptionsTotal(TControl* AControl, TStrings* AList, const TCompValuesEnableFunc& EnableFunc,
                                QChar Delim, bool UseEqualSign, bool UseQuotes, const QString& PropNames,
                                const TIntProgressProc& ProgressProc = {});

} // namespace KV61RT
