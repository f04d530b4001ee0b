/*
 * Turns a relay's type code into captioned editor rows, driven by rules that arrive as INI lines.
 * DecodeSpecList loads the rules into a memory INI, walks the CodeNames lines in order and asks
 * PositionValue for the text of each position. The line number doubles as the row number, so the
 * order of the rules decides which existing row is overwritten.
 */
#include "uKV61_TypeCodeDecode.h"

#include "KV61/KV61Forms/Units/uCtrlUtils.h"

#include "SysUtils.h"
#include "TMemIniFile.h"
#include "TStrings.h"
#include "ValEdit.h"

namespace {

const QString NameMark = QStringLiteral("~Name");

QString PositionValue(const TMemIniFile& Rules, const QString& Position, const QString& SpecValue)
{
    // Text that is not a number also becomes 0 and so yields the whole code.
    const int n = StrToIntDef(Position, 0);
    if (n < 0 || n > SpecValue.size()) return QString();
    if (n == 0) return SpecValue;
    // For SpecValue "AB3" and Position "2" this reads key B of section Code2; a character without
    // a rule gives "0".
    return Rules.ReadString(QStringLiteral("Code") + Position, QString(SpecValue.at(n - 1)), QStringLiteral("0"));
}

} // namespace

void DecodeSpecList(const TStrings& Specs, TValueListEditor* Editor, const QString& SpecValue, const QString& DevName,
                    const TSpecDecodeOptions& Options)
{
    if (!Editor || Specs.Count() == 0) return;
    TMemIniFile rules;
    rules.SetStrings(Specs);
    TStringList lines;
    rules.ReadSectionValues(QStringLiteral("CodeNames"), lines);
    TStrings* rows = Editor->Strings();
    for (int i = 0; i < lines.Count(); ++i) {
        const QString line = lines.Get(i);
        // A skipped line still advances i, so an existing row i keeps what it had.
        if (!line.contains(u'=') && !Options.BareLineIsRow) continue;
        const TSplitResult parts = KV61::SplitStr(line, u'=');
        const QString position = parts.s1;
        QString caption = line.contains(u'=') ? parts.s2 : QString();
        if (Options.SkipEmptyLine && position.isEmpty() && caption.isEmpty()) continue;
        if (i == 0) {
            if (Options.ReplaceEveryName)
                caption.replace(NameMark, DevName);
            else if (const qsizetype at = caption.indexOf(NameMark); at >= 0)
                caption.replace(at, NameMark.size(), DevName);
        }
        const QString value = PositionValue(rules, position, SpecValue);
        if (i < rows->Count()) {
            // The row takes the caption as its key; the value goes to the first row of that key.
            rows->Put(i, caption + u'=' + rows->ValueFromIndex(i));
            Editor->SetValues(caption, value);
        } else {
            Editor->InsertRow(caption, value, true);
        }
    }
}
