#pragma once

#include "TSet.h"

#include <QString>
#include <cstdint>

// Options of the platform's buffer search.
enum TStringSearchOption : std::uint8_t
{
    soDown,
    soMatchCase,
    soWholeWord
};
using TStringSearchOptions = TSet<TStringSearchOption>;

// Options of the platform's find and replace dialogs, which search options are made from.
enum TFindOption : std::uint8_t
{
    frDown,
    frFindNext,
    frHideMatchCase,
    frHideWholeWord,
    frHideUpDown,
    frMatchCase,
    frDisableMatchCase,
    frDisableUpDown,
    frDisableWholeWord,
    frReplace,
    frReplaceAll,
    frWholeWord,
    frShowHelp
};
using TFindOptions = TSet<TFindOption, std::uint16_t>;

// The platform's buffer search over the first bufLen characters of buf. Forward (soDown) it starts
// after the selection (selStart + selLength, 0-based); backward it ends before selStart. Case matters
// only with soMatchCase; with soWholeWord a match must not touch a letter or digit on either side.
// Returns the 0-based index of the match, or -1.
int SearchBuf(const QString& buf, int bufLen, int selStart, int selLength, const QString& search,
              TStringSearchOptions options = {soDown});
