/*
 * Compiles channel equations such as "@7=@1-@2" into a list of small function records and runs
 * that list over sample lines, as integers or as text. ComplileStr parses an equation, CheckVar
 * codes its operands, and AddFunction replaces channel numbers by positions in the line. Init must
 * therefore supply the offset table before anything is compiled. An operand code is -1 for no
 * argument, a constant if its low 16 bits are all ones, and otherwise a position. The remaining
 * functions read and write the channel lines of a COMTRADE configuration.
 */
#include "KV610/KV610Forms/Osc/UMoreChannels.h"

#include "Exception.h"
#include "SysUtils.h"
#include "TStrings.h"

#include <QRegularExpression>
#include <climits>

namespace UMoreChannels_impl {

// Splits at any of Delims, keeping empty pieces.
QStringList SplitAt(const QString& S, const QString& Delims)
{
    // The empty pieces matter: "-@1" cut at "-" gives an empty piece and "@1", which is how
    // ComplileStr recognises a sign. There is always at least one piece.
    QStringList parts;
    QString piece;
    for (QChar c : S) {
        if (Delims.contains(c)) {
            parts << piece;
            piece.clear();
        } else {
            piece += c;
        }
    }
    parts << piece;
    return parts;
}

QStringList Lines(const QString& Source)
{
    // The pair "\r\n" is tried first, otherwise it would count as two line ends. One empty piece
    // after a final line end is dropped, but empty lines in between stay.
    QStringList lines = Source.split(QRegularExpression(QStringLiteral("\r\n|\r|\n")));
    if (!lines.isEmpty() && lines.last().isEmpty()) lines.removeLast();
    return lines;
}

[[noreturn]] void OutsideTheLine(int Position)
{
    throw Exception(QStringLiteral("UMoreChannels.Generate: position %1 outside the line").arg(Position),
                    ExceptionKind::Range);
}

} // namespace UMoreChannels_impl

using namespace UMoreChannels_impl;

QString Subtract(const QString& Arg1, const QString& Arg2)
{
    // The text functions go through the integer ones, so both forms of Generate wrap alike.
    // StrToInt raises for text that is no integer.
    return QString::number(IntSubtract(StrToInt(Arg1), StrToInt(Arg2)));
}

QString AddFunc(const QString& Arg1, const QString& Arg2)
{
    return QString::number(IntAddFunc(StrToInt(Arg1), StrToInt(Arg2)));
}

// The unused second argument gives the one-operand functions the same signature as the others, so
// a record can hold any of them.
QString Negate(const QString& Arg1, const QString&)
{
    return QString::number(IntNegate(StrToInt(Arg1), 0));
}

QString Equate(const QString& Arg1, const QString&)
{
    return QString::number(StrToInt(Arg1));
}

// Wrapping two's-complement arithmetic: a relay's sample values never come near the ends, and a fault in
// the rule text must not become undefined behaviour.
int IntSubtract(int Arg1, int Arg2)
{
    return int(std::uint32_t(Arg1) - std::uint32_t(Arg2));
}

int IntAddFunc(int Arg1, int Arg2)
{
    return int(std::uint32_t(Arg1) + std::uint32_t(Arg2));
}

int IntNegate(int Arg1, int)
{
    // The smallest int has no positive counterpart and comes out unchanged.
    return int(0u - std::uint32_t(Arg1));
}

int IntEquate(int Arg1, int)
{
    return Arg1;
}

// Finds the integer twin of a text function by its address. Any other function gets null, and the
// integer Generate then skips its record. A new operation needs a line here.
TSimpleIntFunc FindIntFunc(TSimpleStringFunc Func)
{
    if (Func == &Subtract) return &IntSubtract;
    if (Func == &AddFunc) return &IntAddFunc;
    if (Func == &Negate) return &IntNegate;
    if (Func == &Equate) return &IntEquate;
    return nullptr;
}

// Codes one operand: "@7" gives 7, while the constant "5" gives 0x5FFFF, its value in the high
// half and all ones in the low half. Constants keep their value from 0 to 65534; 65535 would give
// -1, the code for no argument.
int CheckVar(const QString& S, QChar)
{
    // The marker is always "@", whatever the caller passes.
    if (S.isEmpty()) throw Exception(QStringLiteral("UMoreChannels.CheckVar: Empty string"));
    const bool channel = S.startsWith(u'@');
    int value = 0;
    if (!TryStrToInt(channel ? S.mid(1) : S, value))
        throw Exception(QStringLiteral("UMoreChannels.CheckVar: Invalid integer format"));
    if (channel) return value;
    return int((std::uint32_t(value) << 16) | 0xFFFFu);
}

bool IsConstCode(int Code)
{
    // -1 also has a low half of all ones, so it has to be excluded first.
    return Code != -1 && (std::uint32_t(Code) & 0xFFFFu) == 0xFFFFu;
}

int ConstValue(int Code)
{
    // The shift is unsigned so that large constants stay positive: 40000 would otherwise come back
    // as -25536.
    return int(std::uint32_t(Code) >> 16);
}

int GetAIChannelCounts(const QString& S, std::array<int, 2>& Counts)
{
    const QStringList fields = S.split(u',');
    // With another number of fields Counts is left untouched, so callers set it beforehand.
    if (fields.size() != 3) return -1;
    Counts = {0, 0};
    bool analog = false;
    for (const QString& raw : fields) {
        const QString f = raw.trimmed();
        if (f.isEmpty()) continue;
        // "10,8A,2D" gives 8 and 2. The letter at the end decides the kind, in either case, so the
        // total in front matches neither and is ignored.
        const int n = StrToIntDef(f.left(f.size() - 1), 0);
        const QChar kind = f.back().toUpper();
        if (kind == u'A') {
            Counts[0] = n;
            analog = true;
        } else if (kind == u'D') {
            Counts[1] = n;
        }
    }
    return analog ? 0 : -1;
}

QString GetAIChannelStr(const std::array<int, 2>& Counts)
{
    // The total is worked out anew: 8 and 2 give "10,8A,2D".
    return QStringLiteral("%1,%2A,%3D").arg(Counts[0] + Counts[1]).arg(Counts[0]).arg(Counts[1]);
}

TAIRecord GetAIChannelTokens(const QString& Line)
{
    const QStringList fields = Line.split(u',');
    TAIRecord r;
    r.idx = StrToIntDef(fields.value(0).trimmed(), 0);
    const QStringList words = fields.value(1).split(u' ', Qt::SkipEmptyParts);
    // For a field of several words such as "CH1 Ia" the second word is the name; a single word is
    // taken whole.
    r.name = words.size() >= 2 ? words[1] : fields.value(1).trimmed();
    return r;
}

// Builds a name from the right side of an equation by putting channel names in place of numbers:
// "@9=@1-@2" with Ia and Ib gives "Ia-Ib". A channel that is not in the list stays as written.
QString GetNewChannelName(const QString& Equation, const std::vector<TAIRecord>& Channels)
{
    const qsizetype eq = Equation.indexOf(u'=');
    const QString expr = eq < 0 ? Equation : Equation.mid(eq + 1);
    QString name;
    for (qsizetype i = 0; i < expr.size();) {
        if (expr[i] != u'@') {
            name += expr[i++];
            continue;
        }
        qsizetype j = i + 1;
        while (j < expr.size() && expr[j].isDigit())
            ++j;
        const int ch = expr.mid(i + 1, j - i - 1).toInt();
        QString part = expr.mid(i, j - i);
        for (const TAIRecord& r : Channels)
            if (r.idx == ch) part = r.name;
        name += part;
        i = j;
    }
    return name;
}

// ------------------------------------------------------------------------------ TSimpleValueGenerator

void TSimpleValueGenerator::Init(const TChannelOffsets* AOffsets, int ACount)
{
    // The table is kept by pointer and read while equations are compiled, so it must stay alive
    // until then.
    FOffsets = AOffsets;
    FChannelCount = ACount;
}

int TSimpleValueGenerator::GetChannelOffset(int Arg) const
{
    // Negative codes cover "no argument" and the constants from 32768 up. Without a table, channel
    // numbers serve directly as positions.
    if (Arg < 0 || IsConstCode(Arg) || !FOffsets) return Arg;
    if (Arg > FChannelCount || Arg >= int(FOffsets->size()))
        throw Exception(QStringLiteral("Offset not found for channel: %1").arg(Arg));
    return (*FOffsets)[size_t(Arg)];
}

void TSimpleValueGenerator::AddFunction(int Arg_1, int Arg_2, int ARes, TSimpleStringFunc AFunc, bool DoReplace)
{
    TSimpleFuncArgRec rec;
    // Positions are fixed at this point; changing the offset table later does not affect records
    // already added.
    rec.Arg1 = GetChannelOffset(Arg_1);
    rec.Arg2 = GetChannelOffset(Arg_2);
    rec.Res = GetChannelOffset(ARes);
    rec.Func = AFunc;
    rec.IFunc = FindIntFunc(AFunc);
    rec.ReplaceRes = DoReplace;
    FuncList.push_back(rec);
}

void TSimpleValueGenerator::ComplileStr(const QString& Line, bool DoReplace)
{
    // A space separates just like "=", so "@7 = @1" falls into four pieces and is refused.
    // Equations are written without spaces.
    const QStringList sides = SplitAt(Line, QStringLiteral("= "));
    if (sides.size() != 2)
        throw Exception(QStringLiteral("UMoreChannels.TSimpleValueGenerator.ComplileStr: Invalid equation format"));
    const int res = CheckVar(sides[0]);
    const QString& expr = sides[1];
    const QChar op = expr.contains(u'-') ? u'-' : u'+';
    int arg1 = -1, arg2 = -1;
    if (expr.contains(op)) {
        const QStringList pieces = SplitAt(expr, QString(op) + u' ');
        // With nothing before the operator it is a sign: "-@1" leaves arg2 at -1 and becomes
        // Negate, and "+@1" becomes Equate.
        if (!pieces[0].isEmpty()) {
            arg1 = CheckVar(pieces[0]);
            arg2 = CheckVar(pieces.value(1));
        } else {
            arg1 = CheckVar(pieces.value(1));
        }
    } else {
        arg1 = CheckVar(expr);
    }
    // Such a code would later be taken for a missing operand.
    if (arg1 == -1) throw Exception(QStringLiteral("UMoreChannels.ComplileStr, Invalid argument in : ") + Line);
    TSimpleStringFunc func;
    if (op == u'-')
        func = arg2 == -1 ? &Negate : &Subtract;
    else
        func = arg2 == -1 ? &Equate : &AddFunc;
    AddFunction(arg1, arg2, res, func, DoReplace);
}

// An empty line in the list raises, as it does not split into two sides. The false passed on makes
// the in-place Generate insert results instead of overwriting.
void TSimpleValueGenerator::CompileWithOneFunc(const TStrings& List, QChar)
{
    MinArgIndex = INT_MAX;
    for (int i = 0; i < List.Count(); ++i)
        ComplileStr(List.Strings(i), false);
}

void TSimpleValueGenerator::CompileWithOneFunc(const QString& Source, QChar)
{
    MinArgIndex = INT_MAX;
    for (const QString& line : Lines(Source))
        ComplileStr(line, false);
}

void TSimpleValueGenerator::Generate(std::span<const int> SrcValues, std::span<int> ResValues) const
{
    const auto operand = [&SrcValues](int Code) {
        // The -1 of a missing operand is passed on as it is; the one-operand functions ignore it.
        if (Code == -1) return -1;
        if (IsConstCode(Code)) return ConstValue(Code);
        return SrcValues[size_t(Code)];
    };
    // Every position first, so a faulty rule changes nothing.
    for (const TSimpleFuncArgRec& f : FuncList) {
        if (!f.IFunc) continue;
        if (f.Res < 0 || size_t(f.Res) >= ResValues.size()) OutsideTheLine(f.Res);
        for (int code : {f.Arg1, f.Arg2})
            if (code != -1 && !IsConstCode(code) && (code < 0 || size_t(code) >= SrcValues.size()))
                OutsideTheLine(code);
    }
    for (const TSimpleFuncArgRec& f : FuncList)
        if (f.IFunc) ResValues[size_t(f.Res)] = f.IFunc(operand(f.Arg1), operand(f.Arg2));
}

// Checks everything before it writes, like the integer form, but knows positions only: the code of
// a constant lies outside any line of ordinary length and raises.
void TSimpleValueGenerator::Generate(const QStringList& SrcValues, QStringList& ResValues) const
{
    for (const TSimpleFuncArgRec& f : FuncList) {
        if (!f.Func) continue;
        if (f.Res < 0 || f.Res >= ResValues.size()) OutsideTheLine(f.Res);
        if (f.Arg1 < 0 || f.Arg1 >= SrcValues.size()) OutsideTheLine(f.Arg1);
        if (f.Arg2 != -1 && (f.Arg2 < 0 || f.Arg2 >= SrcValues.size())) OutsideTheLine(f.Arg2);
    }
    for (const TSimpleFuncArgRec& f : FuncList)
        if (f.Func)
            ResValues[f.Res] = f.Func(SrcValues[f.Arg1], f.Arg2 == -1 ? QString() : SrcValues[f.Arg2]);
}

// Works in place and in order, so each function sees the results and shifted positions left by
// those before it. An exception halfway keeps the changes already made.
void TSimpleValueGenerator::Generate(QStringList& Values) const
{
    for (const TSimpleFuncArgRec& f : FuncList) {
        if (!f.Func) continue;
        if (f.Arg1 < 0 || f.Arg1 >= Values.size()) OutsideTheLine(f.Arg1);
        if (f.Arg2 != -1 && (f.Arg2 < 0 || f.Arg2 >= Values.size())) OutsideTheLine(f.Arg2);
        const QString s = f.Func(Values[f.Arg1], f.Arg2 == -1 ? QString() : Values[f.Arg2]);
        if (f.ReplaceRes) {
            if (f.Res < 0 || f.Res >= Values.size()) OutsideTheLine(f.Res);
            Values[f.Res] = s;
        } else {
            // A position equal to the size is allowed and appends: inserting at 4 in a line of
            // four fields adds a fifth.
            if (f.Res < 0 || f.Res > Values.size()) OutsideTheLine(f.Res);
            Values.insert(f.Res, s);
        }
    }
}

void TSimpleValueGenerator::InsertChannelsInfo(const QString& Source, TStrings& Dest, QChar)
{
    QStringList equations;
    for (const QString& line : Lines(Source))
        if (!line.trimmed().isEmpty()) equations << line.trimmed();
    std::array<int, 2> counts{0, 0};
    if (Dest.Count() < 2 || GetAIChannelCounts(Dest.Strings(1), counts) != 0) return;
    const int analog = counts[0], digital = counts[1];
    // Dest is still unchanged at this point, so a configuration with missing channel lines is left
    // as it was.
    if (analog < 1 || Dest.Count() < analog + 2) return;
    const int n = int(equations.size());
    Dest.Put(1, GetAIChannelStr({analog + n, digital}));
    std::vector<TAIRecord> channels;
    for (int i = 0; i < analog; ++i)
        channels.push_back(GetAIChannelTokens(Dest.Strings(i + 2)));
    // The first analog line is the pattern: its index and name are replaced, the rest is kept.
    const QStringList pattern = Dest.Strings(2).split(u',');
    const QString patternName = channels.front().name;
    for (int j = 0; j < n; ++j) {
        QStringList fields = pattern;
        // New channels are numbered on from the last analog one in the order of the equations; the
        // number left of "=" is not used.
        fields[0] = QString::number(analog + 1 + j);
        const QString name = GetNewChannelName(equations[j], channels);
        if (fields.size() > 1) {
            // Replaces just the name within the field: the pattern "CH1 Ia" and the new name
            // "Ia-Ib" give "CH1 Ia-Ib".
            const qsizetype at = patternName.isEmpty() ? -1 : fields[1].indexOf(patternName);
            fields[1] = at < 0 ? name : fields[1].left(at) + name + fields[1].mid(at + patternName.size());
        }
        // Goes in behind the analog lines and before the digital ones: with 8 analog channels the
        // first new line gets index 10.
        Dest.Insert(analog + 2 + j, fields.join(u','));
    }
}
