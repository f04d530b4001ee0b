/*
 * Turns a rule text and a COMTRADE recording into new configuration and data lines with derived
 * analog channels. Compile reads the rule sections in a fixed order, because later sections use
 * the variables and tables that earlier ones fill, and then hands the scheme's equations to
 * SimpleGen. Build applies the result to the source lines. TmpList holds the section read last,
 * and ConvertSrcStr looks names up in it. VarList is built on top of ExtVarList, so formulas see
 * the variables of both. Init has to come before Compile, and Compile before Build.
 */
#include "KV610/KV610Forms/Osc/UChannelValueGen.h"

#include "Exception.h"
#include "Format.h"
#include "SysUtils.h"
#include "TMemIniFile.h"
#include "TStrings.h"
#include "UCommonVarList.h"

#include <QLocale>
#include <charconv>
#include <cmath>

namespace UChannelValueGen_impl {

// "=" is no arithmetic operator but still cuts, so a second "=" in a rule line reaches CalcFormula
// as an operation and is refused there instead of becoming part of a name.
const QString cOperators = QStringLiteral("*+-/=");

// Numbers of the rule text always use "." whatever the program's locale.
const TFormatSettings& DotSettings()
{
    static const TFormatSettings settings = [] {
        TFormatSettings s;
        s.DecimalSeparator = u'.';
        s.ThousandSeparator = QChar();
        return s;
    }();
    return settings;
}

struct TPart
{
    QString Text;
    QChar Op; // the operator that ended the part; null for the last
};

// The formula cut at its operators; a trailing empty part (a formula ending in an operator) is dropped.
QList<TPart> CutFormula(const QString& Formula)
{
    QList<TPart> parts;
    QString piece;
    for (QChar c : Formula) {
        if (c.unicode() <= 255 && cOperators.contains(c)) {
            parts.append({piece.trimmed(), c});
            piece.clear();
        } else {
            piece += c;
        }
    }
    // "a-" therefore gives one part whose Op is "-", which CalcFormula refuses, and a blank
    // formula gives no parts at all.
    if (!piece.trimmed().isEmpty()) parts.append({piece.trimmed(), QChar()});
    return parts;
}

// Reads by the C locale, so the user's decimal comma has no effect. Infinity and NaN count as
// failures, which keeps them out of the coefficients.
bool ReadNumber(const QString& Text, double& Value)
{
    bool ok = false;
    Value = QLocale::c().toDouble(Text, &ok);
    return ok && std::isfinite(Value);
}

// Appends the decimal text of Value without an allocation of its own.
void AppendInt(QString& Line, int Value)
{
    // The longest int, -2147483648, takes 11 characters, so the conversion cannot run out of room
    // and its error code needs no check.
    char buf[16];
    const auto r = std::to_chars(buf, buf + sizeof buf, Value);
    for (const char* p = buf; p < r.ptr; ++p)
        Line += QLatin1Char(*p);
}

// The integer of a data field; a field that is no integer counts 0.
int FieldInt(QStringView Field)
{
    Field = Field.trimmed();
    bool ok = false;
    // "12.5", an empty field and a number too large for int all fail here and count as 0.
    const int v = Field.toInt(&ok);
    return ok ? v : 0;
}

} // namespace UChannelValueGen_impl

using namespace UChannelValueGen_impl;

// ExtVarList is declared before VarList in the class, so it exists when VarList receives its
// pointer and is destroyed after it. Keep that order of declaration.
TChannelValueGenerator::TChannelValueGenerator(TTransProgressEvent ATransProgressEvent)
    : FTransProgressEvent(std::move(ATransProgressEvent)), SimpleGen(new TSimpleValueGenerator),
      ExtVarList(new TCommonVarList(nullptr, true)), VarList(new TCommonVarList(ExtVarList.get(), false)),
      SchemeList(new TMemIniFile), FRule(new TStringList), TmpList(new TStringList)
{}

// Defined here because the header only forward-declares the classes held by unique_ptr, and
// deleting them needs their full types.
TChannelValueGenerator::~TChannelValueGenerator() = default;

void TChannelValueGenerator::Init(TGetFloatValueFunc RegNameToValue, TStrings* ASource, TStrings* ARules,
                                  TStrings* AComTrade, TStrings* AConfig, TStrings* AData, TShowValueProc AShowProc)
{
    // Nothing is read yet. The lists are kept as plain pointers and must stay alive until the last
    // Compile or Build that uses them.
    FRegFunc = std::move(RegNameToValue);
    FSource = ASource;
    FRules = ARules;
    FComTrade = AComTrade;
    FConfig = AConfig;
    FData = AData;
    FShowProc = std::move(AShowProc);
}

void TChannelValueGenerator::Init(const TInitChannelsRec& InitRec)
{
    Init(InitRec.RegNameToValue, InitRec.ASource, InitRec.ARules, InitRec.AComTrade, InitRec.AConfig, InitRec.AData,
         InitRec.AShowProc);
}

double TChannelValueGenerator::VarValue(const QString& Name, double Default) const
{
    return VarList->GetValue(Name, Default);
}

// ------------------------------------------------------------------------------ formulas

double TChannelValueGenerator::Operand(const QString& Text) const
{
    // Variables come before numbers, so a variable whose name looks like a number hides that
    // number.
    if (const double* p = VarList->FindVar(Text)) return *p;
    double v = 0;
    if (ReadNumber(Text, v)) return v;
    throw Exception(QStringLiteral("Variable not found: ") + Text);
}

double TChannelValueGenerator::CalcFormula(const QString& Formula) const
{
    // At most two operands are taken, with no precedence or brackets. "2*-3" is cut into "2", an
    // empty part and "3", which makes three parts and is refused.
    QList<TPart> parts = CutFormula(Formula);
    const auto invalid = [&Formula] { return Exception(QStringLiteral("Invalid formula: ") + Formula); };
    if (parts.isEmpty() || parts.size() > 2) throw invalid();
    if (parts.size() == 1) {
        if (!parts[0].Op.isNull()) throw invalid();
        return Operand(parts[0].Text);
    }
    QChar op = parts[0].Op;
    QString left = parts[0].Text;
    // A leading sign: -x is -1 * x.
    if (left.isEmpty()) {
        // "-x" arrives as an empty part ended by "-" followed by "x", and becomes "-1" times x.
        // "*x" would become the operand "*1", which normally is neither a variable nor a number
        // and so raises in Operand.
        left = QString(op) + u'1';
        op = u'*';
    }
    const double a = Operand(left);
    const double b = Operand(parts[1].Text);
    switch (op.unicode()) {
    case u'*':
        return a * b;
    case u'+':
        return a + b;
    case u'-':
        return a - b;
    case u'/':
        // Floating-point division would quietly give infinity or NaN, which would then end up in a
        // channel's factors.
        if (b == 0) throw Exception(QStringLiteral("Zero divide in :") + Formula, ExceptionKind::Range);
        return a / b;
    default:
        throw Exception(QStringLiteral("Invalid operation in :") + Formula);
    }
}

double TChannelValueGenerator::GetExtValue(const QString& Formula) const
{
    if (Formula.isEmpty()) throw Exception(QStringLiteral("GetExtValue: Empty string argument"));
    if (Formula[0] != u'#') throw Exception(QStringLiteral("GetExtValue: First char should be: #"));
    if (Formula.size() < 2)
        throw Exception(QStringLiteral("GetExtValue: Length of string argument should be > 1, but it is %1")
                            .arg(Formula.size() - 1));
    if (!FRegFunc) throw Exception(QStringLiteral("GetExtValue: FRegFunc not assigned"));
    // "#REG" asks the register function for "REG".
    return FRegFunc(Formula.mid(1));
}

// Evaluates one rule line and returns its value; storing it is left to the caller. Without UserStr
// the line is looked up in TmpList, so the right section must have been read just before. A name
// the section lacks ends in the "Empty string" exception.
double TChannelValueGenerator::ConvertSrcStr(const QString& VarName, bool IsExtValue, const QString& UserStr)
{
    QString line = UserStr;
    if (line.isEmpty()) {
        const int i = TmpList->IndexOfName(VarName);
        if (i >= 0) line = TmpList->Strings(i);
    }
    if (line.isEmpty()) throw Exception(QStringLiteral("ConvertSrcStr: Empty string"));
    // The first "=" separates name and formula; a further one stays in the formula.
    const qsizetype eq = line.indexOf(u'=');
    if (eq < 0) throw Exception(QStringLiteral("ConvertSrcStr: Invalid string"));
    const QString name = line.left(eq).trimmed();
    const QString rest = line.mid(eq + 1);
    // "formula" or "formula!" (shown); anything behind the mark is refused.
    QStringList pieces = rest.split(u'!');
    // "@I=#REG!" leaves the pieces "#REG" and an empty one, which is dropped here. "a!b" keeps two
    // pieces and is refused, while a line with nothing behind "=" keeps none.
    if (pieces.last().trimmed().isEmpty()) pieces.removeLast();
    if (pieces.isEmpty()) throw Exception(QStringLiteral("ConvertSrcStr: Empty formula"));
    if (pieces.size() > 1) throw Exception(QStringLiteral("ConvertSrcStr: No extra arguments available"));
    const bool marked = rest.contains(u'!');
    const QString formula = pieces[0].trimmed();
    const double value = IsExtValue ? GetExtValue(formula) : CalcFormula(formula);
    // The mark affects the display alone; the value returned is the same with or without it.
    if (marked && FShowProc)
        FShowProc(FSection, name + u'=' + formula + QStringLiteral(" : ") +
                                Format(QStringLiteral("%.16e"), {value}, DotSettings()));
    return value;
}

// ------------------------------------------------------------------------------ rule sections

void TChannelValueGenerator::ReadSection(const QString& Section)
{
    // FSection is the context passed to the show procedure. It is set together with TmpList so
    // that a marked line is reported under its own section.
    FSection = Section;
    SchemeList->ReadSectionValues(Section, *TmpList);
}

void TChannelValueGenerator::ReadCommon()
{
    ReadSection(QStringLiteral("Common"));
    for (int i = 0; i < TmpList->Count(); ++i) {
        const QString line = TmpList->Strings(i);
        const double v = ConvertSrcStr(TmpList->Names(i), false, line);
        // Added right after its line is evaluated, so a line may use the names above it but not
        // those below: "k=2" followed by "m=k*3" gives m = 6.
        ExtVarList->AddVar(TmpList->Names(i).trimmed(), v);
    }
}

void TChannelValueGenerator::ReadParams()
{
    ReadSection(QStringLiteral("Params"));
    // Clears the values of an earlier Compile. The record is assigned in place, so its fields keep
    // the addresses that are bound to variables below.
    PrmRec = TParamsRec();
    if (FRegFunc) {
        // With a register function, all three lines must be present, since ConvertSrcStr raises
        // for a missing one.
        PrmRec.pI = ConvertSrcStr(QStringLiteral("@I"), true);
        PrmRec.pU = ConvertSrcStr(QStringLiteral("@U"), true);
        // The scheme number arrives as a floating-point register value and is rounded, because it
        // selects a section by its whole number.
        PrmRec.pN = int(Round(ConvertSrcStr(QStringLiteral("@N"), true)));
    }
    // Bound in either case: without a device the coefficient formulas read 0 and Compile answers -1.
    VarList->AddVarPtr(QStringLiteral("@I"), &PrmRec.pI);
    VarList->AddVarPtr(QStringLiteral("@U"), &PrmRec.pU);
    PrmRec.pMask = SchemeList->ReadString(QStringLiteral("Params"), QStringLiteral("Mask"), QString());
    // Counted from 0, this is the field of an analog channel line that takes the multiplier; the
    // offset goes into the next one.
    FCoefStart = SchemeList->ReadInteger(QStringLiteral("Params"), QStringLiteral("CoefStart"), 0);
    // An analog channel line has 13 fields; a factor far beyond them is a fault of the rule text.
    if (FCoefStart < 0 || FCoefStart > 64) throw Exception(QStringLiteral("Invalid CoefStart: %1").arg(FCoefStart));
    FRawCoefsBeg = SchemeList->ReadInteger(QStringLiteral("Params"), QStringLiteral("RawCoefsBeg"), 0);
    FRawCoefsEnd = SchemeList->ReadInteger(QStringLiteral("Params"), QStringLiteral("RawCoefsEnd"), 0);
    // With both bounds missing they read 0 and the raw range is off. A reversed range is off as
    // well.
    FUseRawCoefs = FRawCoefsBeg > 0 && FRawCoefsEnd >= FRawCoefsBeg;
}

void TChannelValueGenerator::ReadCoefs(const QString& Section, const QString& Suffix, T_U_Coefs_Rec& Coefs)
{
    ReadSection(Section);
    for (int i = 0; i < TmpList->Count(); ++i) {
        const QString name = TmpList->Names(i).trimmed();
        // Passes over settings such as Channels, whose text is no formula.
        if (!name.startsWith(u'@')) continue;
        const double v = ConvertSrcStr(name, false, TmpList->Strings(i));
        // A name that already exists is overwritten instead of added again, so later lines work
        // with the new value.
        if (double* p = VarList->FindVar(name))
            *p = v;
        else
            ExtVarList->AddVar(name, v);
    }
    // I_Coefs is passed as its base type. The derived record adds no fields, so this assignment
    // resets all of it.
    Coefs = T_U_Coefs_Rec();
    Coefs.a = VarList->GetValue(QStringLiteral("@a") + Suffix, 0);
    Coefs.b = VarList->GetValue(QStringLiteral("@b") + Suffix, 0);
    const QString channels = SchemeList->ReadString(Section, QStringLiteral("Channels"), QString());
    for (const QString& item : channels.split(u',', Qt::SkipEmptyParts)) {
        bool ok = false;
        const int ch = item.trimmed().toInt(&ok);
        // Unusable entries are skipped without an error: "1,x,40,3" selects channels 1 and 3.
        if (ok && ch >= 1 && ch <= 31) Coefs.Channels.set(size_t(ch));
    }
}

int TChannelValueGenerator::ChannelOfKey(const QString& Key) const
{
    // The tables have 32 entries: a key must name one of them.
    bool ok = false;
    // "@7" gives 7. A key without "@" leaves ok false and is refused, as is "@32".
    const int ch = Key.startsWith(u'@') ? Key.mid(1).toInt(&ok) : -1;
    if (!ok || ch < 0 || ch > 31) throw Exception(QStringLiteral("Invalid channel: in %1").arg(Key));
    return ch;
}

void TChannelValueGenerator::ReadNames()
{
    ReadSection(QStringLiteral("Names"));
    Ch_Names = TValidNames();
    // Channels without a line keep an empty name from the reset above. A repeated key keeps its
    // last name.
    for (int i = 0; i < TmpList->Count() && i < 32; ++i)
        Ch_Names[size_t(ChannelOfKey(TmpList->Names(i).trimmed()))] = TmpList->ValueFromIndex(i).trimmed().left(31);
}

// Fills the table that turns channel numbers into field positions of a data line, and finds the
// highest channel defined. The rest of the class takes that number as the new analog channel
// count.
void TChannelValueGenerator::ReadOffsets()
{
    ReadSection(QStringLiteral("Offsets"));
    Ch_Offsets.fill(0);
    for (int i = 0; i < TmpList->Count() && i < 32; ++i) {
        const int ch = ChannelOfKey(TmpList->Names(i).trimmed());
        const QString text = TmpList->ValueFromIndex(i).trimmed();
        bool ok = false;
        const int position = text.toInt(&ok);
        // Positions count from 0, where field 0 is the sample number, so 0 is refused. 255 is the
        // largest value that fits the 8-bit cast below.
        if (!ok || position < 1 || position > 255) throw Exception(QStringLiteral("Invalid offset: in %1").arg(text));
        Ch_Offsets[size_t(ch)] = std::uint8_t(position);
        // With keys @1, @2 and @7 the result is 7. This only ever grows, which is why Compile sets
        // it to 0 beforehand.
        FDstMaxChannel = std::max(FDstMaxChannel, ch);
    }
    FChannelCount = FDstMaxChannel;
}

int TChannelValueGenerator::Compile()
{
    // The variables and rule text of an earlier Compile are dropped first, so that old names
    // cannot satisfy new formulas.
    VarList->Clear();
    ExtVarList->Clear();
    FDstMaxChannel = 0;
    SchemeList->Clear();
    if (FRules) SchemeList->SetStrings(*FRules);
    ReadCommon();
    ReadParams();
    ReadCoefs(QStringLiteral("I_Coefs"), QStringLiteral("I"), I_Coefs);
    ReadCoefs(QStringLiteral("U_Coefs"), QStringLiteral("U"), U_Coefs);
    ReadNames();
    ReadOffsets();
    // The mask comes from the rule text: Format refuses one that does not take one integer.
    const QString scheme = Format(PrmRec.pMask, {PrmRec.pN});
    // A mask of "Scheme%d" with @N = 3 selects the section "Scheme3".
    ReadSection(scheme);
    FRule->Clear();
    for (int i = 0; i < TmpList->Count(); ++i)
        FRule->Add(TmpList->Strings(i));
    // Tested this late so that names, offsets and coefficients are filled even without a device.
    // On -1 the equations have not been compiled.
    if (PrmRec.pU <= 0 || PrmRec.pI <= 0 || PrmRec.pN <= 0) return -1;
    // Must come before compiling, because SimpleGen replaces channel numbers by positions from
    // this table while it reads the equations.
    SimpleGen->Init(&Ch_Offsets, FChannelCount);
    SimpleGen->CompileWithOneFunc(*FRule);
    return 0;
}

int TChannelValueGenerator::Build()
{
    // The data goes first because it sets FOldChannelCount, which the configuration step uses to
    // skip the old analog lines.
    TransformSourceToData();
    TransformComTradeToConfig();
    return 0;
}

// ------------------------------------------------------------------------------ data and configuration

void TChannelValueGenerator::TransformSourceToData()
{
    if (!FData) return;
    FData->BeginUpdate();
    try {
        FData->Clear();
        std::array<int, 2> counts{0, 0};
        // The old analog count comes from the second configuration line and is 0 if that line is
        // missing or unreadable.
        FOldChannelCount = FComTrade && FComTrade->Count() > 1 && GetAIChannelCounts(FComTrade->Strings(1), counts) == 0
                               ? std::max(0, counts[0])
                               : 0;
        const int lines = FSource ? FSource->Count() : 0;
        if (FTransProgressEvent) FTransProgressEvent(-lines);
        // The new line ends at the position of the highest channel: channel 7 at position 8 gives
        // 9 fields, 0 to 8. An equation that uses a position further right raises in Generate.
        const size_t width = size_t(Ch_Offsets[size_t(FDstMaxChannel)]) + 1;
        std::vector<int> src(width), res(width);
        QString out;
        for (int n = 0; n < lines; ++n) {
            const QString line = FSource->Strings(n);
            // Sample number, time stamp and the old analog values end at the (old count + 2)-th comma.
            qsizetype end = -1;
            // With two old channels, "1,0,10,20,1,0" is cut at the fourth comma: "1,0,10,20" is
            // recalculated and ",1,0" is appended unchanged. A line with too few commas is taken
            // whole.
            for (int commas = 0; commas < FOldChannelCount + 2; ++commas) {
                end = line.indexOf(u',', end + 1);
                if (end < 0) break;
            }
            const QStringView head = end < 0 ? QStringView(line) : QStringView(line).left(end);
            // Clears what the previous line left, so fields missing from this one count 0.
            std::fill(src.begin(), src.end(), 0);
            size_t k = 0;
            for (QStringView field : head.tokenize(u',')) {
                if (k >= width) break;
                src[k++] = FieldInt(field);
            }
            // Positions that no equation writes keep their source value. Equations read src and
            // write res, so none of them sees another's result.
            res = src;
            SimpleGen->Generate(src, res);
            out.clear();
            out.reserve(line.size() + 8 * qsizetype(width));
            for (size_t i = 0; i < width; ++i) {
                if (i) out += u',';
                AppendInt(out, res[i]);
            }
            // A line without a digital part gets none.
            if (end >= 0) out += QStringView(line).mid(end);
            FData->Add(out);
            if (FTransProgressEvent) FTransProgressEvent(n + 1);
        }
    } catch (...) {
        // Only the update lock is released before the exception goes on; the lines added so far
        // stay in the list.
        FData->EndUpdate();
        throw;
    }
    FData->EndUpdate();
}

void TChannelValueGenerator::TransformComTradeToConfig()
{
    if (!FConfig || !FComTrade) return;
    FConfig->BeginUpdate();
    try {
        FConfig->Clear();
        if (FComTrade->Count() > 0) FConfig->Add(FComTrade->Strings(0));
        std::array<int, 2> counts{0, 0};
        if (FComTrade->Count() > 1) GetAIChannelCounts(FComTrade->Strings(1), counts);
        // The analog count is the new one, while the digital count is taken over from the source.
        FConfig->Add(GetAIChannelStr({FDstMaxChannel, counts[1]}));
        // The first analog line serves as the pattern for the new channels, which take over fields
        // such as the unit and limits from it.
        QStringList fields = FComTrade->Count() > 2 ? FComTrade->Strings(2).split(u',') : QStringList();
        // The pattern must hold the multiplier and the offset behind it.
        while (fields.size() < std::max(2, FCoefStart + 2))
            fields << QString();
        // Without a CoefStart (fields 0 and 1 are the index and the name) the pattern's factors stay.
        const auto put = [&fields, this](const QString& A, const QString& B) {
            if (FCoefStart < 2) return;
            fields[FCoefStart] = A.trimmed();
            fields[FCoefStart + 1] = B.trimmed();
        };
        for (int i = 1; i <= FDstMaxChannel; ++i) {
            fields[0] = QString::number(i);
            fields[1] = Ch_Names[size_t(i)];
            // The first match wins, so a channel listed under both voltage and current gets the
            // voltage factors. Offsets are written as whole numbers.
            if (U_Coefs.Channels.test(size_t(i)))
                put(Format(QStringLiteral("%.8f"), {U_Coefs.a}, DotSettings()), QString::number(Round(U_Coefs.b)));
            else if (I_Coefs.Channels.test(size_t(i)))
                put(Format(QStringLiteral("%.12f"), {I_Coefs.a}, DotSettings()), QString::number(Round(I_Coefs.b)));
            else if (FUseRawCoefs && i >= FRawCoefsBeg && i <= FRawCoefsEnd)
                put(QStringLiteral("1"), QStringLiteral("0"));
            FConfig->Add(fields.join(u','));
        }
        // Skips the two header lines and the old analog lines. With two old channels copying
        // starts at index 4, where the digital channels begin.
        for (int i = FOldChannelCount + 2; i < FComTrade->Count(); ++i)
            FConfig->Add(FComTrade->Strings(i));
    } catch (...) {
        FConfig->EndUpdate();
        throw;
    }
    FConfig->EndUpdate();
}
