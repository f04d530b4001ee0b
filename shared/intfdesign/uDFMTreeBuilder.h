#pragma once

// Form text of pages as an editable tree of objects and properties, and the string literals of form
// text ('text'#1078'more', long values over lines joined by " +").

#include <QString>

class TStrings;

namespace IntfDesign {

// -- string literals
// Appends the literal of W as one or more lines, each starting with Prefix.
void WriteStr2Uni(const QString& W, TStrings* Dst, const QString& Prefix);
// WriteStr2Uni of every line of Src; Dst is not cleared.
void SaveToUni(const TStrings* Src, TStrings* Dst, const QString& Prefix);
// The literal as one text, the line joints " +" kept.
QString Str2Uni(const QString& s);
// The plain text of a literal (read across " +" joints); anything not starting with a quote or "#"
// comes back unchanged. Raises "ConvertAsUnicode: Invalid String" for a broken quoted run.
QString Uni2Str(const QString& s, bool UseQuotes);
// Dst cleared, then Uni2Str(line, true) of every line of Src.
void LoadFromUni(const TStrings* Src, TStrings* Dst);

} // namespace IntfDesign
