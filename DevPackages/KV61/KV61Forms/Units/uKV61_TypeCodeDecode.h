#pragma once

// Decoding of a relay's type code into rows of a name/value list, by rules kept as INI text in
// the model's storage: section "CodeNames" lists the rows as position=caption (position 0: the whole
// code; "~Name" in the first caption stands for the device name), and a section "Code<position>" gives
// the text of each character that may stand at that position. The information pages of the family and
// of its models apply the rules through this one routine; a model's own reading of the rows is an option.

#include <QString>

class TStrings;
class TValueListEditor;

struct TSpecDecodeOptions
{
    // A CodeNames line without "=" is a row whose position is the whole line (else it is skipped).
    bool BareLineIsRow = false;
    // Every "~Name" of the first caption is replaced (else only the first).
    bool ReplaceEveryName = false;
    // A line whose position and caption are both empty makes no row; its row index is still used up.
    bool SkipEmptyLine = false;
};

// Rows of Editor from Specs for the code SpecValue: row i (a line of Editor's Strings) takes the caption of
// CodeNames line i as its key, and the row of that key the decoded value; rules beyond the rows append
// rows, rows beyond the rules stay. Empty Specs leave Editor untouched.
void DecodeSpecList(const TStrings& Specs, TValueListEditor* Editor, const QString& SpecValue, const QString& DevName,
                    const TSpecDecodeOptions& Options = {});
