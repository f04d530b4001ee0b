/*
 * Reads and edits form text held in a TStrings, with an object, property, string item or end on
 * each line. SplitDFMLine sorts a line into a type, a name and a value; the walks and searches
 * reuse one such record from line to line, so what they need later is copied out first. The
 * extraction functions follow object nesting by indentation and hand over a component's block or
 * its children. Ranges are zero-based and inclusive, and inserting or deleting lines puts ranges
 * found earlier out of date.
 */
#include "Controls.h"
#include "QueryList.h"
#include "QuotedStrings.h"
#include "SysUtils.h"
#include "TParseUtils.h"
#include "TStringUtils.h"
#include "TStrings.h"
#include "uDynaForm.h"

#include <vector>

namespace {

// "head<sep>rest": both parts trimmed; no separator gives the whole text and "".
void SplitAt(const QString& s, QChar sep, QString& head, QString& rest)
{
    // The first separator decides, so "Caption = 'a=b'" gives "Caption" and "'a=b'". An empty rest
    // can also mean a separator with nothing after it.
    const qsizetype p = s.indexOf(sep);
    if (p < 0) {
        head = Trim(s);
        rest.clear();
    } else {
        head = Trim(s.left(p));
        rest = Trim(s.mid(p + 1));
    }
}

bool IsQuotedValue(const QString& s)
{
    return s.size() >= 2 && s.front() == u'\'' && s.back() == u'\'';
}

// An "object Name: TClass" line as the walks see it: keyword object and a name before the colon,
// something after it.
bool IsNamedObjectLine(const QString& trimmed, QString* name = nullptr)
{
    const qsizetype colon = trimmed.indexOf(u':');
    if (colon < 0 || Trim(trimmed.mid(colon + 1)).isEmpty()) return false;
    QString keyword, objName;
    SplitAt(trimmed.left(colon), u' ', keyword, objName);
    if (keyword != QLatin1String("object") || objName.isEmpty()) return false;
    if (name) *name = objName;
    return true;
}

int LastIndex(TStrings* List, int Last)
{
    return Last < 0 ? List->Count() - 1 : Last;
}

} // namespace

// --- indentation ---

int GetPrefixLen(const QString& S)
{
    int n = 0;
    while (n < S.size() && S[n] == u' ')
        ++n;
    return n;
}

QString GetPrefixStr(const QString& S)
{
    return S.left(GetPrefixLen(S));
}

int GetLevelValue(const QString& S)
{
    return GetPrefixLen(S) / 2;
}

int GetLevelByPrefix(const QString& Prefix)
{
    return int(Prefix.size() / 2);
}

QString GetLevelStr(int Level)
{
    return MultiChars(u' ', 2 * Level);
}

// Swaps the first 2 * OldLevel characters for the new indentation. With four leading spaces,
// OldLevel -1, NewLevel 1 and Shift set, the old level is read as 2, the new one becomes 3, and
// the text gets six spaces. An explicit OldLevel must match the real indentation, as the cut does
// not check what it removes.
QString SetLevelTo(const QString& S, int OldLevel, int NewLevel, bool Shift)
{
    if (OldLevel < 0) OldLevel = GetLevelValue(S);
    if (Shift) NewLevel += OldLevel;
    if (OldLevel == NewLevel || NewLevel < 0) return S;
    return GetLevelStr(NewLevel) + S.mid(2 * OldLevel);
}

QString IndentStr(const QString& S)
{
    const int n = GetPrefixLen(S);
    return n == S.size() ? QString() : S.left(n);
}

// The result is a one-based position, so that 0 can mean there is no other character.
int FirstNoChar(const QString& S, QChar C)
{
    for (int i = 0; i < S.size(); ++i)
        if (S[i] != C) return i + 1;
    return 0;
}

// Moves Pos over a run of characters and returns its length. With InSet true the run consists of
// characters from Chars, with false it lasts until one of them turns up. A character above code
// 255 counts as outside the set.
int GoNextToken(const QString& S, qsizetype& Pos, const QString& Chars, bool InSet, int Max)
{
    int count = 0;
    while (Pos < S.size() && count < Max) {
        const QChar c = S[Pos];
        const bool inSet = c.unicode() <= 255 && Chars.contains(c);
        if (inSet != InSet) break;
        ++Pos;
        ++count;
    }
    return count;
}

QString MultiChars(QChar C, int Count)
{
    return Count < 1 ? QString() : QString(Count, C);
}

// --- line building and parsing ---

bool SplitDFMLine(const QString& S, TDfmLineInfo& Info)
{
    // A blank line returns before the name and value are touched, so a reused Info still holds the
    // previous line's text there; typ is reset first and tells the cases apart. Words such as
    // "item" and "end>" come out as dfmNone with their text in c1.
    Info.Prefix = GetPrefixStr(S);
    Info.Level = GetLevelByPrefix(Info.Prefix);
    Info.Info.typ = dfmNone;
    Info.Info.ptr = nullptr;
    const QString t = TrimRight(S.mid(Info.Prefix.size()));
    if (t.isEmpty()) return false;

    TDfmCommonInfo& inf = Info.Info.inf;
    // "=" comes first: a string item holding "=" reads as a property line.
    SplitAt(t, u'=', inf.c1, inf.c2);
    if (!inf.c2.isEmpty()) {
        Info.Info.typ = dfmProperty;
        return true;
    }
    QString head, cls;
    SplitAt(t, u':', head, cls);
    if (!cls.isEmpty()) {
        QString keyword, name;
        SplitAt(head, u' ', keyword, name);
        if (keyword == QLatin1String("object"))
            Info.Info.typ = dfmObject;
        else if (keyword == QLatin1String("inherited"))
            Info.Info.typ = dfmInherited;
        // A named "inherited" line becomes dfmObject as well, so GetObjectLine would write it back
        // as "object".
        if (Info.Info.typ != dfmNone && !name.isEmpty()) {
            inf.c1 = name;
            inf.c2 = cls;
            Info.Info.typ = dfmObject;
        }
    }
    // A quoted string with a colon, such as 'a: b', also gets here. c1 is set anew because the
    // split at "=" may have shortened it.
    if (Info.Info.typ == dfmNone) {
        inf.c1 = t;
        inf.c2.clear();
        if (t == QLatin1String("end"))
            Info.Info.typ = dfmEndObj;
        else if (t.front() == u'#' || t.front() == u'\'')
            Info.Info.typ = dfmString;
    }
    return Info.Info.typ != dfmNone;
}

QString GetObjectLine(const TDfmLineInfo& Info)
{
    return Info.Prefix + QStringLiteral("object %1 : %2").arg(Info.Info.inf.c1, Info.Info.inf.c2);
}

QString GetPropLine(const TDfmLineInfo& Info, bool UseEquals)
{
    if (UseEquals) return Info.Prefix + QStringLiteral("%1 = %2").arg(Info.Info.inf.c1, Info.Info.inf.c2);
    return Info.Prefix + Info.Info.inf.c1 + Info.Info.inf.c2;
}

bool ReplacePropValue(const TDfmLineInfo& Info, const QString& PropName, const QString& NewValue,
                      QString& Line)
{
    Line.clear();
    if (Info.Info.typ != dfmProperty || Info.Info.inf.c1.compare(PropName, Qt::CaseInsensitive) != 0)
        return false;
    // Quotes follow the old value: with 'Old' in the line, New is written as 'New', while a new
    // value that already has quotes is taken as it is.
    const QString value =
        IsQuotedValue(Info.Info.inf.c2) && !IsQuotedValue(NewValue) ? QuotedStr(NewValue) : NewValue;
    Line = Info.Prefix + QStringLiteral("%1 = %2").arg(Info.Info.inf.c1, value);
    return true;
}

// --- walking a whole list ---

void ParseDFMListWithProc(TStrings* List, const TDFMLineHandler& Handler)
{
    if (!Handler || !List) return;
    TDfmLineInfo info;
    // The opening call has an empty object name and passes the line count in place of an index;
    // the savers below report it as a negative progress value.
    Handler(QString(), info, List->Count());
    QString objName;
    for (int i = 0; i < List->Count(); ++i) {
        SplitDFMLine(List->Get(i), info);
        // The name is kept after the object's end, so lines of a parent that follow a child still
        // arrive under the child's name. Handlers have to watch for dfmEndObj themselves.
        if (info.Info.typ == dfmObject) objName = info.Info.inf.c1;
        Handler(objName, info, i);
    }
}

// Works like ParseDFMListWithProc, but gathers a string list into one call. "Lines.Strings = (" at
// index 5 followed by 'a' and 'b') gives a single call with c1 "Lines", count 2 and index 7. In
// that call typ and Prefix come from the last item line. The items list is cleared for the next
// line, so a handler must copy what it wants to keep.
void ParseDFMListWithProcEx(TStrings* List, const TDFMLineHandlerEx& Handler)
{
    if (!Handler || !List) return;
    TDfmLineInfo info;
    Handler(QString(), info, nullptr, List->Count(), 0);
    TStringList items;
    QString objName;
    for (int i = 0; i < List->Count(); ++i) {
        items.Clear();
        SplitDFMLine(List->Get(i), info);
        if (info.Info.typ == dfmObject) objName = info.Info.inf.c1;
        const QString& name = info.Info.inf.c1;
        const qsizetype dot = name.lastIndexOf(u'.');
        if (dot < 0 || name.mid(dot + 1) != QLatin1String("Strings") || !info.Info.inf.c2.endsWith(u'(')) {
            Handler(objName, info, &items, 0, i);
            continue;
        }
        // The path is copied now because name refers to a field of info that the next SplitDFMLine
        // overwrites.
        const QString path = name.left(dot);
        int j = i;
        while (j + 1 < List->Count()) {
            SplitDFMLine(List->Get(++j), info);
            if (info.Info.typ == dfmNone) continue;
            QString item = info.Info.inf.c1;
            const bool closing = item.endsWith(u')');
            if (closing) item.chop(1);
            items.Add(item);
            if (closing) break;
        }
        int count = items.Count();
        // An untyped last line means the text ran out before a closing bracket; count 0 tells the
        // handler so, although items may hold entries.
        if (j == List->Count() - 1 && info.Info.typ == dfmNone)
            count = 0;
        else
            info.Info.inf.c1 = path;
        Handler(objName, info, &items, count, j);
        i = j;
    }
}

void SaveDFMPropLinesToQueryList(TStrings* List, TQueryList* Dst, const TDFMProgressProc& Progress)
{
    if (!Dst) return;
    TQueryList* current = nullptr;
    ParseDFMListWithProc(List, [&](const QString& objName, const TDfmLineInfo& info, int index) {
        if (objName.isEmpty()) {
            if (Progress) Progress(-index);
            return;
        }
        switch (info.Info.typ) {
        case dfmObject:
            current = Dst->FindItemList(objName, true);
            break;
        case dfmProperty:
            if (current) current->SetValueByKey(info.Info.inf.c1, info.Info.inf.c2);
            break;
        case dfmEndObj:
            // Without this, a parent's properties that follow a child would be stored under the
            // child. They have no target and are skipped.
            current = nullptr;
            break;
        default:
            break;
        }
        if (Progress) Progress(index + 1);
    });
}

// Builds rows with one column per entry of PropNames, joined by Delim. DestProc, when given, gets
// them instead of Dst. Its count is the number of required columns when they are all filled,
// otherwise the negated number of filled target columns. With Name and Caption required, both
// filled gives 2; an empty Caption and one filled target gives -1; with no filled target the row
// is dropped.
void SaveDFMPropsToList(TStrings* List, TStrings* Dst, const QStringList& PropNames,
                        const QStringList& Required, const QStringList& Target, QChar Delim,
                        const TDFMDestProc& DestProc, const TDFMProgressProc& Progress)
{
    const TIntegerDynArray required = TStringUtils::GetStrIndexes(PropNames, Required);
    const TIntegerDynArray target = TStringUtils::GetStrIndexes(PropNames, Target);
    const int nameIndex = IndexOfText(QStringLiteral("Name"), PropNames, false);
    const int typeIndex = IndexOfText(QStringLiteral("Type"), PropNames, false);
    QString open;
    QStringList values;
    auto filled = [&](int i) { return i >= 0 && i < values.size() && !values[i].isEmpty(); };
    auto finish = [&](const QString& current) {
        if (open.isEmpty()) return;
        // At the next object line the names normally differ, so the row of an object whose child
        // begins before its own end is dropped.
        if (open == current) {
            int count = 0;
            while (count < required.size() && filled(required[count]))
                ++count;
            if (count < required.size()) {
                count = 0;
                for (int t : target)
                    if (filled(t)) --count;
            }
            if (count < 0 || (count >= 1 && count == required.size())) {
                const QString line = values.join(Delim);
                if (DestProc)
                    DestProc(line, count);
                else if (Dst)
                    Dst->Add(line);
            }
        }
        open.clear();
    };
    ParseDFMListWithProc(List, [&](const QString& objName, const TDfmLineInfo& info, int index) {
        if (objName.isEmpty()) {
            if (Progress) Progress(-index);
            return;
        }
        switch (info.Info.typ) {
        case dfmObject:
            finish(objName);
            open = objName;
            values = QStringList();
            for (int i = 0; i < PropNames.size(); ++i)
                values << QString();
            // The object line supplies these two columns; a property line of the same name would
            // replace them later.
            if (nameIndex >= 0) values[nameIndex] = objName;
            if (typeIndex >= 0) values[typeIndex] = info.Info.inf.c2;
            break;
        case dfmProperty:
            if (!open.isEmpty() && objName == open) {
                const int i = IndexOfText(info.Info.inf.c1, PropNames, false);
                if (i >= 0) values[i] = AnsiDequotedStr(info.Info.inf.c2, u'\'');
            }
            break;
        case dfmEndObj:
            finish(objName);
            break;
        default:
            break;
        }
        if (Progress) Progress(index + 1);
    });
}

void CollectCompNames(TStrings* List, TStrings* Names)
{
    if (!List || !Names) return;
    TDfmLineInfo info;
    for (int i = 0; i < List->Count(); ++i)
        if (SplitDFMLine(List->Get(i), info) && info.Info.typ == dfmObject &&
            Names->IndexOf(info.Info.inf.c1) < 0)
            Names->Add(info.Info.inf.c1);
}

// --- finding and changing objects and properties ---

bool DetectObjectBounds(TStrings* List, const QString& ObjName, int& First, int& Last)
{
    // Finds an object's own lines, up to its first child or its end. With the header at 4,
    // properties at 5 to 8 and a child at 9, the result is 4 and 8. If the text stops earlier, the
    // result is false with Last at -1.
    First = -1;
    Last = -1;
    TDfmLineInfo info;
    for (int i = 0; i < List->Count(); ++i) {
        SplitDFMLine(List->Get(i), info);
        if (First < 0) {
            if (info.Info.typ == dfmObject && info.Info.inf.c1 == ObjName) First = i;
            continue;
        }
        // An end at another indentation belongs to a collection item inside the object.
        const bool ownEnd =
            info.Info.typ == dfmEndObj && info.Prefix.size() == GetPrefixLen(List->Get(First));
        if (info.Info.typ == dfmObject || ownEnd) {
            Last = i - 1;
            return true;
        }
    }
    return false;
}

// First and Last give the search range on entry and the property's lines on return, so First must
// not be a -1 left by a failed search. A one-line property gives the same number twice.
bool DetectPropBounds(TStrings* List, const QString& PropName, int& First, int& Last)
{
    if (PropName.isEmpty()) return false;
    const int start = First;
    const int last = LastIndex(List, Last);
    First = -1;
    TDfmLineInfo info;
    for (int i = start; i <= last; ++i) {
        SplitDFMLine(List->Get(i), info);
        if (info.Info.typ != dfmProperty || info.Info.inf.c1 != PropName) continue;
        First = i;
        if (info.Info.inf.c2 != QLatin1String("(")) {
            Last = i;
            return true;
        }
        // The closing bracket may lie past the given Last, which limits where the property starts
        // and not how long it is. A bracket inside quoted text does not match, as that line ends
        // with a quote.
        for (int j = i + 1; j < List->Count(); ++j) {
            SplitDFMLine(List->Get(j), info);
            if (info.Info.typ == dfmString && info.Info.inf.c1.endsWith(u')')) {
                Last = j;
                return true;
            }
        }
        return false;
    }
    return false;
}

// Pairs line First + n with item n, so Items needs at least Last - First + 1 entries. An item that
// falls on a line of another type is passed over. No quotes are added.
int UpdatePropItemsFast(TStrings* List, TStrings* Items, int First, int Last)
{
    int count = 0;
    TDfmLineInfo info;
    for (int i = First; i <= Last; ++i) {
        SplitDFMLine(List->Get(i), info);
        if (info.Info.typ != dfmString) continue;
        QString line = info.Prefix + Items->Get(i - First);
        if (i == Last) line += u')';
        List->Put(i, line);
        ++count;
    }
    return count;
}

int UpdatePropItems(TStrings* List, TStrings* Items, const QString& PropName, int First, int Last)
{
    if (!List || !Items || List->Count() <= 3 || Items->Count() == 0) return 0;
    if (!DetectPropBounds(List, PropName, First, Last)) return 0;
    // The header is not an item: a header at 10 with items at 11 to 13 gives 3. The number of
    // lines cannot change here, so another number of items is refused.
    if (Items->Count() != Last - First) return 0;
    return UpdatePropItemsFast(List, Items, First + 1, Last);
}

// Gives the raw value, quotes included, of the first match. The next object line ends the search
// in an object, so properties written after a child are not seen. Value and Index are left alone
// when nothing is found.
bool GetPropValueInDFMList(TStrings* List, const QString& ObjName, const QString& PropName, QString& Value,
                           int* Index)
{
    bool inObject = false;
    TDfmLineInfo info;
    for (int i = 0; i < List->Count(); ++i) {
        SplitDFMLine(List->Get(i), info);
        if (info.Info.typ == dfmObject) {
            inObject = ObjName.isEmpty() || info.Info.inf.c1 == ObjName;
        } else if (inObject && info.Info.typ == dfmProperty && info.Info.inf.c1 == PropName) {
            Value = info.Info.inf.c2;
            if (Index) *Index = i;
            return true;
        }
    }
    return false;
}

// The value is compared as it stands in the text, so a string must be passed with its quotes.
QString FindObjNameByPropValue(TStrings* List, const QString& PropName, const QString& Value, int* Index)
{
    QString objName;
    TDfmLineInfo info;
    for (int i = 0; i < List->Count(); ++i) {
        SplitDFMLine(List->Get(i), info);
        if (info.Info.typ == dfmObject) {
            objName = info.Info.inf.c1;
        } else if (info.Info.typ == dfmProperty && info.Info.inf.c1 == PropName &&
                   info.Info.inf.c2 == Value) {
            if (Index) *Index = i;
            return objName;
        }
    }
    return {};
}

bool ReplacePropValueInDFMList(TStrings* List, const QString& ObjName, const QString& PropName,
                               const TDFMValueHandler& Handler)
{
    QString value;
    int index = -1;
    if (!Handler || !GetPropValueInDFMList(List, ObjName, PropName, value, &index)) return false;
    // The handler may change value but must not move lines, since index is used again afterwards.
    // An empty value leaves the line alone; an empty string has to be given as two quotes.
    Handler(value, index);
    if (value.isEmpty()) return false;
    TDfmLineInfo info;
    SplitDFMLine(List->Get(index), info);
    QString line;
    if (!ReplacePropValue(info, PropName, value, line)) return false;
    List->Put(index, line);
    return true;
}

// Writes Value without the quoting that ReplacePropValue does. The search does not stop at an
// object line, so the caller's range decides whose property is changed.
bool SetPropValueInDFMListEx(TStrings* List, const QString& PropName, const QString& Value, int First,
                             int Last)
{
    if (PropName.isEmpty()) return false;
    const int last = LastIndex(List, Last);
    TDfmLineInfo info;
    for (int i = First; i <= last; ++i) {
        SplitDFMLine(List->Get(i), info);
        if (info.Info.typ == dfmProperty && info.Info.inf.c1 == PropName) {
            List->Put(i, info.Prefix + QStringLiteral("%1 = %2").arg(info.Info.inf.c1, Value));
            return true;
        }
    }
    return false;
}

bool SetPropValueInDFMList(TStrings* List, const QString& ObjName, const QString& PropNames,
                           const QString& Value, int First, int Last)
{
    const int last = LastIndex(List, Last);
    TDfmLineInfo info;
    for (int i = First; i <= last; ++i) {
        SplitDFMLine(List->Get(i), info);
        if (info.Info.typ != dfmObject || (!ObjName.isEmpty() && info.Info.inf.c1 != ObjName)) continue;
        bool all = true;
        // A missing name makes the result false, but the others are still written. A Last taken
        // from DetectObjectBounds keeps the search off the child objects.
        for (const QString& name : TParseUtils::ExtractTokens(PropNames, u';'))
            if (!SetPropValueInDFMListEx(List, name, Value, i + 1, Last)) all = false;
        return all;
    }
    return false;
}

// --- cutting out children ---

bool ExtractChildren(TStrings* List, TStrings* Dst)
{
    // Trailing blank lines are removed from List itself, since the check below expects the outer
    // object's end in the last place.
    while (List->Count() > 0 && Trim(List->Get(List->Count() - 1)).isEmpty())
        List->Delete(List->Count() - 1);
    int found = 0;
    int start = -1;
    int secondIndent = -1;
    for (int i = 0; i < List->Count() && found < 2; ++i) {
        if (!IsNamedObjectLine(Trim(List->Get(i)))) continue;
        ++found;
        start = i;
        if (found == 2) secondIndent = GetPrefixLen(List->Get(i));
    }
    // The second object line is the first child. For object, property, object, end, end at 0 to 4,
    // start is 2 and end is 3, and those two lines are copied.
    if (found < 2 || start <= 0) return false;
    const int count = List->Count();
    const QString beforeLast = List->Get(count - 2);
    if (Trim(beforeLast) != QLatin1String("end") || GetPrefixLen(beforeLast) != secondIndent) return false;
    const int end = count - 2;
    if (end <= 0) return false;
    Dst->BeginUpdate();
    Dst->Clear();
    for (int i = start; i <= end; ++i)
        Dst->Add(List->Get(i));
    Dst->EndUpdate();
    return Dst->Count() > 1;
}

// Works from a copy because ExtractChildren clears its target. If the layout check fails, List
// keeps its lines.
bool ExtractChildrenFast(TStrings* List)
{
    TStringList copy;
    copy.Assign(*List);
    return ExtractChildren(&copy, List);
}

// Passes the lines of Component's block to Handler with their index in List and a code: 0 for the
// component's object line, 1 for another object line, 2 for other text, 3 for the end of an object
// inside, 4 for the end that closes the component. With OnlyChildren the lines start at the first
// child and stop before that closing end. Handler must not change List, as the walk goes by index.
void ExtractChildItemsWithFunc(TStrings* List, const QObject* Component, bool OnlyChildren,
                               const TStringHandler& Handler, bool RemoveEvents)
{
    if (!List || !Component || !Handler) return;
    const QString compName = Component->objectName();
    int level = 0;
    int k = -1;
    int c = 0;
    int f = -1;
    std::vector<int> indents(1, 0);
    bool done = false;
    for (int i = 0; i < List->Count() && !done; ++i) {
        const QString raw = List->Get(i);
        const QString t = Trim(raw);
        const int indent = GetPrefixLen(raw);
        int code = 2;
        QString name;
        if (IsNamedObjectLine(t, &name)) {
            ++level;
            if (int(indents.size()) <= level) indents.resize(size_t(level) + 1);
            indents[size_t(level)] = indent;
            code = 1;
            if (k == -1 && SameText(name, compName)) {
                k = i;
                c = level;
                code = 0;
            }
            if (OnlyChildren && level > c && f == -1 && k != -1) f = i;
        } else if (t == QLatin1String("end") && level > 0 && indent == indents[size_t(level)]) {
            // An end at another indentation closes a collection item, not an object.
            --level;
            code = 3;
            // Until the component is found c is 0, so just the outermost end can stop the walk;
            // afterwards level drops below c at the component's own end.
            if (level == 0 || level < c) {
                done = true;
                code = 4;
            }
        }
        if (k == -1) continue;
        if (OnlyChildren && (f == -1 || done)) continue;
        if (RemoveEvents && code == 2 && !t.contains(u':')) {
            // "OnClick = Button1Click" is left out when Component has a method property of that
            // name. Later lines still report their real index.
            const qsizetype eq = t.indexOf(u'=');
            const PPropInfo prop = eq < 0 ? PPropInfo() : GetPropInfo(Component, Trim(t.left(eq)));
            if (prop.isValid() && PropKind(prop) == tkMethod) continue;
        }
        Handler(raw, i, code);
    }
}

// RemoveEvents comes before OnlyChildren here and after it in ExtractChildItemsFast; both are
// bool, so swapped arguments would compile. Dst is cleared before List is read, so the two must be
// different lists.
bool ExtractChildItemsEx(TStrings* List, TStrings* Dst, const QObject* Component, bool RemoveEvents,
                         bool OnlyChildren)
{
    Dst->BeginUpdate();
    Dst->Clear();
    ExtractChildItemsWithFunc(
        List, Component, OnlyChildren, [Dst](const QString& line, int, int) { Dst->Add(line); },
        RemoveEvents);
    Dst->EndUpdate();
    return Dst->Count() > 1;
}

// Unlike ExtractChildrenFast, this leaves List empty when the component is not found.
bool ExtractChildItemsFast(TStrings* List, const QObject* Component, bool OnlyChildren, bool RemoveEvents)
{
    TStringList copy;
    copy.Assign(*List);
    return ExtractChildItemsEx(&copy, List, Component, RemoveEvents, OnlyChildren);
}

// With OnlyChildren false, First becomes the component's object line and Last its closing end;
// both stay -1 if it is not found.
void ExtractChildRange(TStrings* List, const QObject* Component, bool OnlyChildren, bool RemoveEvents,
                       int& First, int& Last)
{
    First = -1;
    Last = -1;
    const int firstCode = OnlyChildren ? 1 : 0;
    ExtractChildItemsWithFunc(
        List, Component, OnlyChildren,
        [&](const QString&, int index, int code) {
            if (code == firstCode) First = index;
            if (code == 4) Last = index;
        },
        RemoveEvents);
}

void RemoveComponentsWithEmptyName(TStrings* List)
{
    // Collection items open with "item" and close with "end" or "end>"; they are counted like
    // objects, or an item's end would be taken for the end of the object around it.
    int level = 0;
    int start = -1;
    int outer = 0;
    int i = 0;
    while (i < List->Count()) {
        const QString t = Trim(List->Get(i));
        const bool isObject = t.startsWith(QLatin1String("object ")) && !Trim(t.mid(7)).isEmpty();
        if (isObject || t == QLatin1String("item")) {
            if (isObject && start < 0) {
                const qsizetype colon = t.indexOf(u':');
                // "object Panel1: TPanel" stays, while "object TPanel" opens a block to be
                // removed. Objects nested in that block go with it, so start is not set again
                // until it closes.
                if (colon < 0 || Trim(t.mid(colon + 1)).isEmpty()) {
                    start = i;
                    outer = level;
                }
            }
            ++level;
        } else if (t == QLatin1String("end") || t == QLatin1String("end>")) {
            --level;
            if (start >= 0 && level == outer) {
                RemoveItemsFromList(List, start, i);
                i = start;
                start = -1;
                continue;
            }
        }
        ++i;
    }
}

// --- list utilities ---

std::unique_ptr<TStringList> ExtractItemsFromList(TStrings* List, int First, int Last)
{
    auto items = std::make_unique<TStringList>();
    for (int i = First; i <= Last; ++i)
        items->Add(List->Get(i));
    return items;
}

void RemoveItemsFromList(TStrings* List, int First, int Last)
{
    List->BeginUpdate();
    // Deleting from the end keeps the lower indexes valid.
    for (int i = Last; i >= First; --i)
        List->Delete(i);
    List->EndUpdate();
}

// Replaces First to Last with Items; a Last below First makes this a plain insert. Items must not
// be List itself, or its count would grow with the inserts.
void InsertItemsIntoList(TStrings* Items, TStrings* List, int First, int Last)
{
    List->BeginUpdate();
    if (Last >= First) RemoveItemsFromList(List, First, Last);
    for (int i = 0; i < Items->Count(); ++i)
        List->Insert(First + i, Items->Get(i));
    List->EndUpdate();
}

void AddStringsWithPrefix(TStrings* Src, TStrings* Dst, const QString& Prefix, int Index)
{
    Dst->BeginUpdate();
    const bool insert = Index >= 0 && Index <= Dst->Count();
    for (int i = 0; i < Src->Count(); ++i) {
        if (insert)
            Dst->Insert(Index + i, Prefix + Src->Get(i));
        else
            Dst->Add(Prefix + Src->Get(i));
    }
    Dst->EndUpdate();
}

void PackDFMLines(TStrings* List)
{
    if (!List || List->Count() == 0) return;
    // The first line sets the cut for the whole block, so indents of 4, 6 and 4 become 0, 2 and 0.
    // A later line with less indentation would lose text.
    const int n = GetPrefixLen(List->Get(0));
    if (n == 0) return;
    List->BeginUpdate();
    for (int i = 0; i < List->Count(); ++i)
        List->Put(i, List->Get(i).mid(n));
    List->EndUpdate();
}

void InsertDFMLines(TStrings* Src, TStrings* Dst, int Start)
{
    if (!Src || !Dst || Src->Count() == 0) return;
    Dst->BeginUpdate();
    if (Start <= 0) {
        for (int i = 0; i < Src->Count(); ++i)
            Dst->Insert(i, Src->Get(i));
    } else {
        // The block takes over the indentation of the line before Start and keeps its inner steps:
        // source indents 0, 2, 0 after a line with 4 become 4, 6, 4.
        const int cut = GetPrefixLen(Src->Get(0));
        const QString indent = GetPrefixStr(Dst->Get(Start - 1));
        for (int i = 0; i < Src->Count(); ++i)
            Dst->Insert(Start + i, indent + Src->Get(i).mid(cut));
    }
    Dst->EndUpdate();
}

void FreeChildren(TWinControl* Control)
{
    if (!Control) return;
    // The loop counts on a deleted child leaving the control's list, which brings the next one to
    // index 0.
    while (Control->ControlCount() > 0)
        delete Control->Controls(0);
}

int IndexOfText(const QString& Text, const QStringList& Values, bool CaseSensitive)
{
    for (int i = 0; i < Values.size(); ++i)
        if ((CaseSensitive ? AnsiCompareStr(Text, Values[i]) : AnsiCompareText(Text, Values[i])) == 0)
            return i;
    return -1;
}

int TextAsVarType(const QString& TypeName)
{
    static const std::pair<const char*, int> types[] = {
        {"Empty", 0},  {"Null", 1},      {"Smallint", 2}, {"Integer", 3},  {"Single", 4},
        {"Double", 5}, {"Currency", 6},  {"Date", 7},     {"OleStr", 8},   {"Dispatch", 9},
        {"Error", 10}, {"Boolean", 11},  {"Variant", 12}, {"Unknown", 13}, {"Decimal", 14},
        {"$0F", 15},   {"ShortInt", 16}, {"Byte", 17},    {"Word", 18},    {"LongWord", 19},
        {"Int64", 20}, {"String", 256},  {"Any", 257},
    };
    for (const auto& [name, code] : types)
        if (TypeName.compare(QLatin1String(name), Qt::CaseInsensitive) == 0) return code;
    // 0 is a valid code, so an unknown name needs a negative one.
    return -1;
}

QString GetNormalDateStr(TDateTime Date)
{
    int y, m, d;
    DecodeDate(Date, y, m, d);
    return QStringLiteral("%1.%2.%3")
        .arg(d, 2, 10, QChar(u'0'))
        .arg(m, 2, 10, QChar(u'0'))
        .arg(y, 4, 10, QChar(u'0'));
}
