#pragma once

// Derived oscillogram channels: one-line channel equations ("@7=@1-@2", "@7=-@2", "@7=@2", "@7=@1+5")
// compiled into operations that compute a sample line's extra values from its recorded ones, and the
// routines that read and write the analog counts line of a COMTRADE configuration.
//
// An operand code is -1 for none, a channel number for "@n" (replaced by the channel's position in a data
// line when a position table is given), or (k shl 16) or $FFFF for an integer constant k (taken modulo
// 65536; the constant 65535 therefore reads as no operand).

#include <QString>
#include <QStringList>
#include <array>
#include <bitset>
#include <cstdint>
#include <span>
#include <vector>

class TStrings;

using TValidChannel = int; // 0..31
using TValidChannels = std::bitset<32>;
// Position of each channel's value in a data line, by channel number (0 the sample number, 1 the time
// stamp, the analog values from 2).
using TChannelOffsets = std::array<std::uint8_t, 32>;

using TSimpleStringFunc = QString (*)(const QString& Arg1, const QString& Arg2);
using TSimpleIntFunc = int (*)(int Arg1, int Arg2);

struct TSimpleFuncArgRec
{
    int Arg1 = -1, Arg2 = -1, Res = -1; // codes, channel numbers already replaced by positions
    TSimpleStringFunc Func = nullptr;
    TSimpleIntFunc IFunc = nullptr;
    bool ReplaceRes = false; // in-place string form: overwrite the result rather than insert
};

struct TAIRecord
{
    int idx = 0;
    QString name;
};

// The operations; the string forms read their operands as strict integers and raise for other text.
QString Subtract(const QString& Arg1, const QString& Arg2);
QString AddFunc(const QString& Arg1, const QString& Arg2);
QString Negate(const QString& Arg1, const QString& Arg2);
QString Equate(const QString& Arg1, const QString& Arg2);
int IntSubtract(int Arg1, int Arg2);
int IntAddFunc(int Arg1, int Arg2);
int IntNegate(int Arg1, int Arg2);
int IntEquate(int Arg1, int Arg2);
// The integer twin of a string operation; nullptr for any other function.
TSimpleIntFunc FindIntFunc(TSimpleStringFunc Func);

// The code of an operand text: "@n" gives n, an integer k the constant code.
int CheckVar(const QString& S, QChar ArgChar = u'@');
// True for the code of a constant (never for -1).
bool IsConstCode(int Code);
int ConstValue(int Code);

// "total,analogA,digitalD": 0 and Counts = {analog, digital} when an "A" field is present, else -1;
// Counts is left as it was unless the line has exactly three fields.
int GetAIChannelCounts(const QString& S, std::array<int, 2>& Counts);
QString GetAIChannelStr(const std::array<int, 2>& Counts);
// An analog line's index (field 0) and name (the second word of field 1, the whole field without one).
TAIRecord GetAIChannelTokens(const QString& Line);
// A readable name of an equation's result: its expression with every "@n" replaced by channel n's name.
QString GetNewChannelName(const QString& Equation, const std::vector<TAIRecord>& Channels);

class TSimpleValueGenerator
{
public:
    std::vector<TSimpleFuncArgRec> FuncList; // in compile order
    int MinArgIndex = 0;

    // The position table (not owned; nullptr: channel numbers are positions) and the highest channel
    // number that has a position.
    void Init(const TChannelOffsets* AOffsets, int ACount);
    void Clear() { FuncList.clear(); }
    void AddFunction(int Arg_1, int Arg_2, int ARes, TSimpleStringFunc AFunc, bool DoReplace);
    // Appends the operations of every line; a faulty line raises and keeps those compiled before it.
    void CompileWithOneFunc(const TStrings& List, QChar ArgChar = u'@');
    void CompileWithOneFunc(const QString& Source, QChar ArgChar = u'@');

    // Every operation with an integer twin: Res := f(Arg1, Arg2), operands always read from Src. A
    // position outside either array raises "UMoreChannels.Generate: position %d outside the line" before
    // anything is written.
    void Generate(std::span<const int> SrcValues, std::span<int> ResValues) const;
    // The same on texts (codes used as indexes; an absent Arg2 is the empty text).
    void Generate(const QStringList& SrcValues, QStringList& ResValues) const;
    // In place: the result overwrites (ReplaceRes) or is inserted at its position.
    void Generate(QStringList& Values) const;

    // Adds a description line per equation of Source to the COMTRADE configuration Dest and updates its
    // counts line; nothing when Dest has no analog count.
    void InsertChannelsInfo(const QString& Source, TStrings& Dest, QChar ArgChar = u'@');

private:
    void ComplileStr(const QString& Line, bool DoReplace);
    int GetChannelOffset(int Arg) const;

    const TChannelOffsets* FOffsets = nullptr;
    int FChannelCount = 31;
};
