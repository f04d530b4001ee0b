/*
 * Matches, splits and rewrites short texts with regular expressions built by CreateRegEx, which
 * throws on a bad pattern. Searches report 1-based positions through InfoOf, so code that edits
 * the text subtracts 1 again. Splits keep pieces and delimiters apart, so callbacks can change the
 * pieces and joining restores the rest. The task loaders turn list entries or comma-separated rows
 * into search/replace tasks and report a bad expression instead of throwing; the task functions
 * then apply them in order. The compile counter and the error handler are shared state, guarded by
 * an atomic and a mutex.
 */
#include "uRegExpUtils.h"

#include "Exception.h"
#include "QueryList.h"
#include "SysUtils.h"
#include "TStrings.h"
#include "uListUpdate.h"

#include <QRegularExpressionMatchIterator>
#include <QtDebug>
#include <atomic>
#include <mutex>

namespace {

std::atomic<int> gCompileCount{0};

std::mutex gErrorHandlerMutex;
TRegExErrorProc gErrorHandler;

void ReportSkippedTask(const QString& error)
{
    ReportRegExError(QStringLiteral("Regular expression task skipped: ") + error);
}

// A sign is not part of the number: "-5" gives "5".
const QString& NumberPattern()
{
    static const QString p = QStringLiteral("\\d+");
    return p;
}

// An exponent counts only after a fraction: "1.5e3" is one number, but "2e3" is found as "2" and
// "3".
const QString& FloatPattern()
{
    static const QString p = QStringLiteral("[-+]?[0-9]+(\\.[0-9]+([eE][-+]?[0-9]+)?)?");
    return p;
}

TRegExInfo InfoOf(const QRegularExpressionMatch& m)
{
    return {int(m.capturedStart()) + 1, int(m.capturedLength()), m.captured()};
}

int AllMatches(const QString& input, const QRegularExpression& re, TRegExInfoArray& infos)
{
    infos.clear();
    for (QRegularExpressionMatchIterator it = re.globalMatch(input); it.hasNext();)
        infos.append(InfoOf(it.next()));
    return int(infos.size());
}

int ToInt32(const QString& digits)
{
    int v;
    if (!TryStrToInt(digits, v))
        throw Exception::ConvertError(QStringLiteral("'%1' is not a valid integer value").arg(digits));
    return v;
}

// The precision is the digit count, so leading zeros survive formatting: "007" gives "%.3d", "7"
// gives "%d" and a single "0" gives "%.1d".
QString NumberFormat(const QString& digits)
{
    return digits.startsWith(u'0') ? QStringLiteral("%.%1d").arg(digits.size()) : QStringLiteral("%d");
}

// The value of $name / \name in a replacement: a group number or a group name.
QString GroupText(const QRegularExpressionMatch& m, const QString& ref)
{
    bool isNumber = false;
    const int n = ref.toInt(&isNumber);
    return isNumber ? m.captured(n) : m.captured(ref);
}

// Scans the replacement once, so text inserted from a group is not expanded again. A "$" or "\"
// that starts no known form, or ends the text, is copied as it stands.
QString Expand(const QString& replacement, const QRegularExpressionMatch& m)
{
    QString r;
    const qsizetype n = replacement.size();
    for (qsizetype i = 0; i < n; ++i) {
        const QChar c = replacement[i];
        if ((c == u'\\' || c == u'$') && i + 1 < n) {
            const QChar d = replacement[i + 1];
            if (d == c) {
                r += c;
                ++i;
                continue;
            }
            // Takes one digit only: "$12" is group 1 followed by "2", and group 12 needs "${12}".
            // The limit of 128 keeps out the digits of other scripts, which isDigit also accepts.
            if (d.isDigit() && d.unicode() < 128) {
                r += m.captured(d.digitValue());
                ++i;
                continue;
            }
            if (c == u'$' && d == u'&') {
                r += m.captured(0);
                ++i;
                continue;
            }
            if (c == u'$' && d == u'{') {
                const qsizetype close = replacement.indexOf(u'}', i + 2);
                // Needs a closing brace and at least one character inside; otherwise "${}" or an
                // unclosed "${" stays literal.
                if (close > i + 2) {
                    r += GroupText(m, replacement.mid(i + 2, close - i - 2));
                    i = close;
                    continue;
                }
            }
        }
        r += c;
    }
    return r;
}

} // namespace

QRegularExpression CreateRegEx(const QString& Pattern)
{
    QRegularExpression re(Pattern);
    // Counted before the validity check, so failed patterns are included.
    ++gCompileCount;
    if (!re.isValid()) // isValid compiles the pattern; copies share the compiled form
        throw Exception(QStringLiteral("Invalid regular expression \"%1\": %2 at offset %3")
                            .arg(Pattern, re.errorString())
                            .arg(re.patternErrorOffset()));
    return re;
}

int RegExCompileCount()
{
    return gCompileCount.load();
}

QString RegExReplace(const QString& Input, const QRegularExpression& re, const QString& Replacement)
{
    QString r;
    qsizetype last = 0;
    for (QRegularExpressionMatchIterator it = re.globalMatch(Input); it.hasNext();) {
        const QRegularExpressionMatch m = it.next();
        // Copies the text between the previous match and this one. For "a1b22" with \d+ and "<$0>"
        // the loop appends "a", "<1>", "b" and "<22>"; the line after the loop adds the remaining
        // tail, empty here.
        r += QStringView(Input).mid(last, m.capturedStart() - last);
        r += Expand(Replacement, m);
        last = m.capturedEnd();
    }
    r += QStringView(Input).mid(last);
    return r;
}

// ================================================================ matches

bool IsNumberFormat(const QString& s)
{
    static const QRegularExpression re = CreateRegEx(QStringLiteral("\\%(\\.\\d+)?d"));
    return re.match(s).hasMatch();
}

bool IsTwoNumbersFormat(const QString& s, const QString& Delim)
{
    const QString item = QStringLiteral("\\%(\\.\\d+)?d");
    // Compiled on each call because Delim varies. A Delim with special characters must come
    // escaped: "." would accept any character between the two formats.
    return CreateRegEx(item + Delim + item).match(s).hasMatch();
}

bool IsFloatNumber(const QString& s)
{
    static const QRegularExpression re = CreateRegEx(FloatPattern());
    return re.match(s).hasMatch();
}

bool DetectPatternInfo(const QString& Input, const QString& Pattern, TRegExInfo& Info)
{
    const QRegularExpressionMatch m = CreateRegEx(Pattern).match(Input);
    Info = m.hasMatch() ? InfoOf(m) : TRegExInfo();
    return m.hasMatch();
}

bool DetectPatternInfoPtr(const QString& Input, const QString& Pattern, TRegExInfo* Info)
{
    TRegExInfo info;
    const bool found = DetectPatternInfo(Input, Pattern, info);
    if (Info) *Info = info;
    return found;
}

// Infos gets an entry for each pattern, an empty one where nothing matched, so its indexes line up
// with those of Patterns.
int DetectPatternInfos(const QString& Input, const TStringDynArray& Patterns, TRegExInfoArray& Infos)
{
    Infos.clear();
    int matched = 0;
    for (const QString& p : Patterns) {
        TRegExInfo info;
        if (DetectPatternInfo(Input, p, info)) ++matched;
        Infos.append(info);
    }
    return matched;
}

int DetectPatternPlaces(const QString& Input, const QString& Pattern, TRegExInfoArray& Infos)
{
    return AllMatches(Input, CreateRegEx(Pattern), Infos);
}

// Proc works on a local list, so whatever it changes in an info is dropped after the loop.
void ProcessPatternPlaces(const QString& Input, const QString& Pattern, const TRegExInfoProc& Proc)
{
    TRegExInfoArray infos;
    DetectPatternPlaces(Input, Pattern, infos);
    if (Proc)
        for (TRegExInfo& info : infos)
            Proc(info);
}

int DetectFloatPlaces(const QString& Input, TRegExInfoArray& Infos)
{
    static const QRegularExpression re = CreateRegEx(FloatPattern());
    QString dotted = Input;
    // One character replaces one, so positions fit Input as well, but values carry the dot: "1,5"
    // gives "1.5". A list without blanks runs together: "1,2,3" gives "1.2" and "3".
    dotted.replace(u',', u'.');
    return AllMatches(dotted, re, Infos);
}

// ================================================================ splits

namespace {

// Tokens ends up one longer than Delims, since empty pieces are kept: "1a" split at digits gives
// the tokens "" and "a" and the delimiter "1". JoinTokensWithDelims relies on this order to
// rebuild the text.
int FillSplitInfo(const QString& input, const QRegularExpression& re, TSplitInfo& info)
{
    info = {};
    qsizetype last = 0;
    for (QRegularExpressionMatchIterator it = re.globalMatch(input); it.hasNext();) {
        const QRegularExpressionMatch m = it.next();
        info.Tokens.append(input.mid(last, m.capturedStart() - last));
        info.Delims.append(m.captured());
        last = m.capturedEnd();
    }
    info.Tokens.append(input.mid(last));
    return int(info.Delims.size());
}

} // namespace

int SplitWithPattern(const QString& Input, const QString& Pattern, TSplitInfo& Info)
{
    return FillSplitInfo(Input, CreateRegEx(Pattern), Info);
}

QString JoinTokensWithDelims(const TSplitInfo& Info)
{
    QString r;
    for (qsizetype i = 0; i < Info.Tokens.size(); ++i) {
        r += Info.Tokens[i];
        if (i < Info.Delims.size()) r += Info.Delims[i];
    }
    return r;
}

void ProcessTokens(TSplitInfo& Info, const TTokenProc& Proc)
{
    if (Proc)
        for (QString& t : Info.Tokens)
            Proc(t);
}

QString ProcessSplitInfo(TSplitInfo& Info, const TTokenProc& Proc)
{
    ProcessTokens(Info, Proc);
    return JoinTokensWithDelims(Info);
}

QString ProcessWithPattern(const QString& Input, const QString& Pattern, const TTokenProc& Proc)
{
    TSplitInfo info;
    SplitWithPattern(Input, Pattern, info);
    return ProcessSplitInfo(info, Proc);
}

QString ProcessWithDigitDelims(const QString& Input, const TTokenProc& Proc)
{
    return ProcessWithPattern(Input, QStringLiteral("[\\s\\d\\\\\\,\\*\\@\\$\\%\\&\\!\\:\\#]+"), Proc);
}

QString ProcessWithLatDigitDelims(const QString& Input, const TTokenProc& Proc)
{
    // \w adds the underscore too. It must stay ASCII-only: with Unicode properties switched on it
    // would cover Cyrillic letters, and those words would no longer reach Proc.
    return ProcessWithPattern(Input, QStringLiteral("[\\s\\d\\\\\\,\\*\\@\\$\\%\\&\\!\\:\\#\\w]+"), Proc);
}

// ================================================================ number formats

QString DetectOneAnyFormat(const QString& s, const QString& Pattern, QString* StrVal, int* PosVal,
                           QChar ReplaceChar)
{
    TRegExInfoArray infos;
    // On any count but one the output arguments are left untouched.
    if (DetectPatternPlaces(s, Pattern, infos) != 1) return {};
    const TRegExInfo& m = infos.first();
    if (StrVal) *StrVal = m.Value;
    if (PosVal) *PosVal = m.Index;
    QString r = s;
    r.replace(m.Index - 1, m.Length, ReplaceChar.isNull() ? QString() : QString(ReplaceChar));
    return r;
}

QString DetectTwoNumbersFormat(const QString& s, QString* StrVal, int* PosVal, QChar ReplaceChar)
{
    TRegExInfoArray numbers;
    if (DetectPatternPlaces(s, NumberPattern(), numbers) != 2) return {};
    // The count above rejects "1-2-3", where this pattern alone would match once. "Range 10-20 V"
    // gives StrVal " 10-20" with its leading blank, PosVal 6 and the result "Range V".
    return DetectOneAnyFormat(s, QStringLiteral("\\s?\\d+\\D+\\d+"), StrVal, PosVal, ReplaceChar);
}

QString DetectOneNumberFormat(const QString& s, int* IntVal, QString* FmtVal, QChar ReplaceChar)
{
    TRegExInfoArray numbers;
    if (DetectPatternPlaces(s, NumberPattern(), numbers) != 1) return {};
    const TRegExInfo& m = numbers.first();
    const QString fmt = NumberFormat(m.Value);
    // Converted before any output is written, so a number too large throws and leaves the outputs
    // as they were. "Input 07" gives the value 7, the format "%.2d" and the result "Input %.2d".
    const int value = ToInt32(m.Value);
    if (IntVal) *IntVal = value;
    if (FmtVal) *FmtVal = fmt;
    QString r = s;
    r.replace(m.Index - 1, m.Length, ReplaceChar.isNull() ? fmt : QString(ReplaceChar));
    return r;
}

QString DetectEndNumberFormat(const QString& s, QString* StrVal, int* IntVal, bool* Inverse)
{
    TRegExInfoArray numbers;
    if (DetectPatternPlaces(s, NumberPattern(), numbers) != 1) return {};
    const TRegExInfo& m = numbers.first();
    // The 1-based position of the last digit must equal the length: in "CH 12" it is 4 + 2 - 1 =
    // 5.
    if (m.Index + m.Length - 1 != s.size()) return {};
    const int value = ToInt32(m.Value);
    const QString before = s.left(m.Index - 1);
    const QString text = TrimRight(before);
    const QString fmt = NumberFormat(m.Value);
    if (StrVal) *StrVal = text;
    if (IntVal) *IntVal = value;
    if (Inverse) *Inverse = !text.isEmpty();
    // Blanks alone before the number count as no text and are dropped: "  5" gives just "%d".
    if (text.isEmpty()) return fmt;
    // The part of before beyond text is the trimmed blanks, put back between the two formats: "CH
    // 12" gives "%s %d".
    return QStringLiteral("%s") + before.mid(text.size()) + fmt;
}

// ================================================================ tasks

TRegExTask TRegExTask::Create(const QString& SubText, const QString& Replace)
{
    TRegExTask t;
    t.SubText = SubText;
    t.Replace = Replace;
    // The backslash alone decides: "[0-9]+" without one is searched for as literal text.
    t.SystemRep = !SubText.contains(u'\\');
    if (!t.SystemRep) t.re = CreateRegEx(SubText);
    return t;
}

bool TRegExTask::IsMatching(const QString& s) const
{
    // contains() is true for an empty text, so without the first test an empty SubText would match
    // everything.
    if (SystemRep) return !SubText.isEmpty() && s.contains(SubText, Qt::CaseSensitive);
    return re.isValid() && re.match(s).hasMatch();
}

// IsMatch tells that the task matched, even when the result equals s. For a plain-text task
// Replace is inserted literally, so "$1" is not expanded.
QString TRegExTask::ReplaceStr(const QString& s, bool& IsMatch) const
{
    IsMatch = IsMatching(s);
    if (!IsMatch) return s;
    if (SystemRep) {
        QString r = s;
        return r.replace(SubText, Replace, Qt::CaseSensitive);
    }
    return RegExReplace(s, re, Replace);
}

void SetRegExErrorHandler(TRegExErrorProc Handler)
{
    std::lock_guard lock(gErrorHandlerMutex);
    gErrorHandler = std::move(Handler);
}

void ReportRegExError(const QString& Line)
{
    TRegExErrorProc handler;
    {
        std::lock_guard lock(gErrorHandlerMutex);
        // Copied under the lock and called outside it, so a handler may itself report a line or
        // set another handler without deadlocking on the non-recursive mutex.
        handler = gErrorHandler;
    }
    if (handler)
        handler(Line);
    else
        qWarning().noquote() << Line;
}

namespace {

// A task whose expression does not compile is left out, so one bad row of a map database does not
// keep a device window from opening.
void AppendTask(TRegExTaskArray& tasks, const QString& subText, const QString& replace)
{
    try {
        tasks.append(TRegExTask::Create(subText, replace));
    } catch (const Exception& e) {
        ReportSkippedTask(e.Message());
    }
}

} // namespace

namespace {

// The first line of the child of key in list; empty when absent.
QString EntryValue(TStrings* list, const QString& key)
{
    const int i = list->IndexOf(key);
    const TStrings* child = i >= 0 ? TQueryList::StringsOrNil(list->GetSlot(i)) : nullptr;
    return child && child->Count() > 0 ? child->Get(0) : QString();
}

} // namespace

void ImportRegExpArray(TQueryList* Source, TRegExTaskArray& Tasks, const QString& ParentKey,
                       const QString& ChildKey)
{
    // Cleared before the checks, so a missing source or section leaves no tasks from an earlier
    // call.
    Tasks.clear();
    if (!Source) return;
    TStrings* section = ParentKey.isEmpty() ? Source : Source->GetItemStrings(ParentKey);
    if (!section) return;
    for (int i = 0; i < section->Count(); ++i) {
        // Keys may repeat; each child named ChildKey adds a task.
        if (!ChildKey.isEmpty() && section->Get(i) != ChildKey) continue;
        TStrings* task = TQueryList::StringsOrNil(section->GetSlot(i));
        if (!task || task->Count() == 0) continue;
        AppendTask(Tasks, EntryValue(task, QStringLiteral("SubText")),
                   EntryValue(task, QStringLiteral("Replace")));
    }
}

void FillRegExpArray(const TStrings* CSVList, TRegExTaskArray& Tasks, int StartCol, int StartRow, int Count)
{
    Tasks.clear();
    if (!CSVList || StartCol < 0) return;
    // Count is an end row, not a number of rows: StartRow 2 with Count 5 reads rows 2, 3 and 4.
    const int end = Count < 0 ? CSVList->Count() : std::min(Count, CSVList->Count());
    for (int row = std::max(StartRow, 0); row < end; ++row) {
        const QString line = CSVList->Get(row);
        if (Trim(line).isEmpty()) continue;
        const QStringList fields = line.split(u',');
        if (fields.size() < StartCol + 1) continue;
        // Fields are not trimmed: "a, b" gives the Replace text " b". A row without a next field
        // gets an empty Replace, which deletes the matches.
        AppendTask(Tasks, fields[StartCol], StartCol + 1 < fields.size() ? fields[StartCol + 1] : QString());
    }
}

// The first matching task wins, so the order of Tasks matters; -1 means none matched.
int GetMatchIndexByTaskArray(const QString& s, const TRegExTaskArray& Tasks)
{
    for (int i = 0; i < Tasks.size(); ++i)
        if (Tasks[i].IsMatching(s)) return i;
    return -1;
}

QString ReplaceStrWithTaskArray(const QString& s, const TRegExTaskArray& Tasks, int* PCount)
{
    int count = 0;
    QString r = s;
    if (!r.isEmpty())
        for (const TRegExTask& t : Tasks) {
            bool matched = false;
            // Tasks chain: "A" to "B" followed by "B" to "C" turns "A" into "C" and counts 2.
            // Reordering them changes the result.
            r = t.ReplaceStr(r, matched);
            if (matched) ++count;
        }
    if (PCount) *PCount = count;
    return r;
}

void ReplaceStringsWithTaskArray(TStrings* Strings, const TRegExTaskArray& Tasks)
{
    if (!Strings) return;
    const TListUpdateScope update(Strings);
    for (int i = 0; i < Strings->Count(); ++i) {
        const QString s = Strings->Get(i);
        const QString r = ReplaceStrWithTaskArray(s, Tasks);
        // Lines that come out the same are not written back.
        if (r != s) Strings->Put(i, r);
    }
}
