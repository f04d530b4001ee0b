#pragma once

// The derived-channel generator: turns a COMTRADE oscillogram read from a KV610 relay (its configuration
// and data lines) into a new configuration and data text with extra analog channels. What is derived,
// named and scaled comes from a package's rule text in INI form:
//   [Common]    name=formula              outer variables
//   [Params]    @I=#REG @U=#REG @N=#REG   device quantities read from registers; Mask=Scheme%d,
//               CoefStart, RawCoefsBeg, RawCoefsEnd
//   [I_Coefs]   @aI=formula @bI=formula   current channels' multiplier and offset; Channels=1,2,...
//   [U_Coefs]   @aU=... @bU=...           the same for voltage channels
//   [Names]     @n=name                   channel names
//   [Offsets]   @n=position               each channel's position in a data line
//   [<Mask of @N>]                        the scheme's channel equations ("@7=@1-@2")
// A formula is one operand or two joined by * / + -; a trailing "!" shows the line's value through the
// show procedure. The generator owns none of the lists it is given.

#include "KV610/KV610Forms/Osc/UMoreChannels.h"

#include <QString>
#include <array>
#include <functional>
#include <memory>

class TCommonVarList;
class TMemIniFile;
class TStringList;
class TStrings;

using TGetFloatValueFunc = std::function<double(const QString& RegName)>;
using TShowValueProc = std::function<void(const QString& Context, const QString& Value)>;
// The progress of a data transformation: minus the number of source lines first, then the lines done.
using TTransProgressEvent = std::function<void(int Lines)>;

struct TInitChannelsRec
{
    TGetFloatValueFunc RegNameToValue;
    TStrings* ASource = nullptr;   // source data lines
    TStrings* ARules = nullptr;    // the rule text
    TStrings* AComTrade = nullptr; // source configuration lines
    TStrings* AConfig = nullptr;   // receives the new configuration
    TStrings* AData = nullptr;     // receives the new data
    TShowValueProc AShowProc;
};

struct TParamsRec
{
    double pI = 0, pU = 0;
    int pN = 0;
    QString pMask;
};

struct T_U_Coefs_Rec
{
    double a = 0, b = 0;
    TValidChannels Channels;
};

struct T_I_Coefs_Rec : T_U_Coefs_Rec
{};

// At most 31 characters a name.
using TValidName = QString;
using TValidNames = std::array<TValidName, 32>;

class TChannelValueGenerator
{
public:
    explicit TChannelValueGenerator(TTransProgressEvent ATransProgressEvent = {});
    ~TChannelValueGenerator();
    TChannelValueGenerator(const TChannelValueGenerator&) = delete;
    TChannelValueGenerator& operator=(const TChannelValueGenerator&) = delete;

    void Init(TGetFloatValueFunc RegNameToValue, TStrings* ASource, TStrings* ARules, TStrings* AComTrade,
              TStrings* AConfig, TStrings* AData, TShowValueProc AShowProc = {});
    void Init(const TInitChannelsRec& InitRec);

    // Reads the rule text and compiles the scheme's equations: 0 when ready, -1 when @I, @U or @N is not
    // positive (also without a register function). A fault in the rule text raises; what was compiled
    // before it stays.
    int Compile();
    // The new data, then the new configuration; 0.
    int Build();
    void TransformSourceToData();
    void TransformComTradeToConfig();

    // One rule line "name=formula[!]" (UserStr, or the current section's line of VarName): its value,
    // shown when marked. IsExtValue: the formula is "#" and a register name.
    double ConvertSrcStr(const QString& VarName, bool IsExtValue, const QString& UserStr = QString());
    // A formula's value against the variables.
    double CalcFormula(const QString& Formula) const;

    const TParamsRec& Params() const { return PrmRec; }
    const T_I_Coefs_Rec& ICoefs() const { return I_Coefs; }
    const T_U_Coefs_Rec& UCoefs() const { return U_Coefs; }
    const TChannelOffsets& Offsets() const { return Ch_Offsets; }
    const TValidNames& Names() const { return Ch_Names; }
    int DstMaxChannel() const { return FDstMaxChannel; }
    int CoefStart() const { return FCoefStart; }
    // A variable's value (any letter case), outer ones included; Default when there is none.
    double VarValue(const QString& Name, double Default = 0) const;
    const TSimpleValueGenerator& Engine() const { return *SimpleGen; }

private:
    void ReadSection(const QString& Section);
    void ReadCommon();
    void ReadParams();
    void ReadCoefs(const QString& Section, const QString& Suffix, T_U_Coefs_Rec& Coefs);
    void ReadNames();
    void ReadOffsets();
    double GetExtValue(const QString& Formula) const;
    double Operand(const QString& Text) const;
    int ChannelOfKey(const QString& Key) const;

    TTransProgressEvent FTransProgressEvent;
    std::unique_ptr<TSimpleValueGenerator> SimpleGen;
    std::unique_ptr<TCommonVarList> ExtVarList;
    std::unique_ptr<TCommonVarList> VarList;
    std::unique_ptr<TMemIniFile> SchemeList;
    std::unique_ptr<TStringList> FRule;
    std::unique_ptr<TStringList> TmpList;
    QString FSection;

    TParamsRec PrmRec;
    T_I_Coefs_Rec I_Coefs;
    T_U_Coefs_Rec U_Coefs;
    TChannelOffsets Ch_Offsets{};
    TValidNames Ch_Names;
    int FDstMaxChannel = 0;
    int FChannelCount = 0;
    int FOldChannelCount = 0;
    int FCoefStart = 0;
    bool FUseRawCoefs = false;
    int FRawCoefsBeg = 0, FRawCoefsEnd = 0;

    TShowValueProc FShowProc;
    TGetFloatValueFunc FRegFunc;
    TStrings* FSource = nullptr;
    TStrings* FRules = nullptr;
    TStrings* FComTrade = nullptr;
    TStrings* FConfig = nullptr;
    TStrings* FData = nullptr;
};
