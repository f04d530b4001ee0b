#include "uExpandStrings.h"

#include "Exception.h"
#include "Format.h"
#include "SysUtils.h"
#include "TIntegerUtils.h"
#include "TStrings.h"

namespace uExpandStrings_impl {

const QString DecodeChars[3] = {QStringLiteral("[]"), QStringLiteral("{}"), QStringLiteral("<>")};
const int DecodeBases[3] = {-1, 1, 0};
// Masks come from databases: one mask names at most this many registers, so a stray "{2000000000}"
// is refused instead of filling the memory.
const qint64 cMaxMaskNames = 65536;

// How many values TIntegerUtils::UnGroupIntegers makes of a text, counted without making them: a later
// number counts only above the one before it, a run "a-b" counts b - a.
qint64 UngroupedCount(const QString& s)
{
    bool whole = false;
    s.toInt(&whole);
    if (whole) return 1;
    const auto digit = [&s](qsizetype i) { return s[i] >= u'0' && s[i] <= u'9'; };
    qint64 count = 0, previous = 0;
    for (qsizetype i = 0; i < s.size();) {
        if (!digit(i)) {
            ++i;
            continue;
        }
        const qsizetype start = i;
        while (i < s.size() && digit(i))
            ++i;
        const qint64 number = s.mid(start, i - start).toLongLong();
        if (count > 0 && number <= previous) continue;
        const QChar before = start > 0 ? s[start - 1] : QChar();
        if (count == 0 || number == previous + 1 || before == u',')
            ++count;
        else if (before == u'-')
            count += number - previous;
        previous = number;
    }
    return count;
}

[[noreturn]] void TooManyNames(const QString& Mask)
{
    throw Exception(QStringLiteral("Error in TStringRec.AddMask: more than %1 names in: %2")
                        .arg(cMaxMaskNames)
                        .arg(Mask));
}

// The first pair of kind t at or after From: opening and closing position (0-based), or false.
bool FindPair(const QString& s, int t, int From, int& Open, int& Close)
{
    Open = int(s.indexOf(DecodeChars[t][0], From));
    if (Open < 0) return false;
    Close = int(s.indexOf(DecodeChars[t][1], Open + 1));
    return Close >= 0;
}

bool IsPlainNumber(const QString& s)
{
    if (s.isEmpty()) return false;
    for (QChar c : s)
        if (c < u'0' || c > u'9') return false;
    return true;
}

QString ReplaceSpan(const QString& s, int From, int To, const QString& By) // To inclusive
{
    return s.left(From) + By + s.mid(To + 1);
}

} // namespace uExpandStrings_impl

QString MakePrefix(const QString& s)
{
    if (s.isEmpty() || s == QLatin1String("$Root")) return {};
    return s + u'_';
}

QString DelComment(const QString& s)
{
    return s.startsWith(u';') ? QString() : s;
}

// ================================================================ TDecodeRec

QString TDecodeRec::FillFormat(const QString& Value) const
{
    const int p = int(Fmt.indexOf(QLatin1String("%s")));
    return p < 0 ? Fmt : Fmt.left(p) + Value + Fmt.mid(p + 2);
}

QString TDecodeRec::GetString(int i) const
{
    if (FPrefix.startsWith(u';')) return {};
    int v = i;
    if (UseArray) {
        if (i < 0 || i >= IdxArray.size()) return {};
        v = IdxArray[i];
    }
    switch (decType) {
    case dtName:
        if (Fmt.isEmpty()) return FParName + FPrefix;
        if (UseTokens) return (v >= 0 && v < FTokens.size()) ? FParName + FillFormat(FTokens[v]) : QString();
        return FParName + FillFormat(Format(IntFmt, {v}));
    case dtIndex: {
        if (!FBitFunc)
            throw Exception(QStringLiteral("Error in TDecodeRec.GetNameByIndex: BitFunc is not assigned"));
        const QString bit = FBitFunc(FParName + FPrefix, v);
        return bit.isEmpty() ? QString() : FParName + FillFormat(bit);
    }
    case dtPrefix:
        break;
    }
    return {};
}

void TDecodeRec::SetParName(const QString& AParName)
{
    FParName = AParName;
    // A mask such as [<0-7>] names the bits of the parent register itself: Register[bit], not Register_[bit].
    if (Fmt.startsWith(u'[') && FParName.endsWith(u'_')) FParName.chop(1);
}

void TDecodeRec::Decode(TStringDynArray& Dest, const QString& AParName)
{
    SetParName(AParName);
    for (qint64 i = FMin; i <= FMax; ++i) // 64-bit: a range ending at INT_MAX still ends
        Dest.append(GetString(int(i)));
}

void TDecodeRec::Decode(const TInsertNameProc& InsertProc, int ParentIdx, int Start, const QString& AParName,
                        int& ChildIdx)
{
    SetParName(AParName);
    for (qint64 i = FMin; i <= FMax; ++i) {
        if (InsertProc) InsertProc(ParentIdx, Start + ChildIdx, GetString(int(i)));
        ++ChildIdx;
    }
}

void TDecodeRec::GetRange(int& AMin, int& AMax) const
{
    AMin = FMin;
    AMax = FMax;
}

// ================================================================ TStringRec

const TDecodeRec* TStringRec::Rec() const
{
    return (PRecs && Idx >= 0 && Idx < int(PRecs->size())) ? &(*PRecs)[size_t(Idx)] : nullptr;
}

TDecodeRec* TStringRec::Rec()
{
    return (PRecs && Idx >= 0 && Idx < int(PRecs->size())) ? &(*PRecs)[size_t(Idx)] : nullptr;
}

void TStringRec::AddMask(const QString& AMask, TDecodeRecs& Recs, bool ExcludeRange,
                         const QString& FirstParName, const TBitNameFunc& BitFunc)
{
    using namespace uExpandStrings_impl;
    Value = AMask;
    PRecs = &Recs;
    Idx = -1;
    int type = -1, open = -1, close = -1;
    for (int t = 0; t < 3 && type < 0; ++t)
        if (FindPair(AMask, t, 0, open, close)) type = t;
    if (type < 0) return; // a plain name

    TDecodeRec rec;
    rec.FBitFunc = BitFunc;
    int gOpen = open, gClose = close;
    rec.decType = TDecodeType(type);
    if (type == dtPrefix) {
        rec.FPrefix = AMask.left(open);
        bool found = false;
        for (int t = dtName; t <= dtIndex && !found; ++t) {
            int o, c;
            if (FindPair(AMask, t, open + 1, o, c)) {
                gOpen = o;
                gClose = c;
                rec.decType = TDecodeType(t);
                found = true;
            }
        }
        if (!found) {
            QString content = AMask.mid(open + 1, close - open - 1);
            if (content.startsWith(u'.')) content.remove(0, 1);
            const bool star = content == QLatin1String("*");
            if (!star && !IsPlainNumber(content)) return; // a plain name, the whole mask
            // A single bit of the register named by the prefix ("*": a reference that names nothing).
            rec.decType = dtIndex;
            rec.Fmt = ReplaceSpan(AMask, open + 1, close - 1, QStringLiteral("%s"));
            rec.FMin = star ? 0 : StrToInt(content);
            rec.FMax = star ? -1 : rec.FMin;
            Idx = int(Recs.size());
            Recs.push_back(std::move(rec));
            return;
        }
    }

    QString content = AMask.mid(gOpen + 1, gClose - gOpen - 1);
    const bool leadingZeros = content.startsWith(u'.');
    if (leadingZeros) content.remove(0, 1);
    int highest = -1;
    if (ExcludeRange || content == QLatin1String("*")) {
        if (!BitFunc || rec.decType != dtIndex)
            throw Exception(QStringLiteral("Error in TStringRec.AddMask: Invalid usage * in: ") + content);
        const QString answer = BitFunc(FirstParName + rec.FPrefix, -1);
        if (ExcludeRange) {
            highest = StrToInt(answer);
            if (qint64(highest) + 1 > cMaxMaskNames) TooManyNames(AMask);
        } else
            content = answer;
    }
    rec.Fmt = ReplaceSpan(AMask, gOpen, gClose, QStringLiteral("%s"));
    if (leadingZeros && IsPlainNumber(content))
        rec.IntFmt = QStringLiteral("%.") + QString::number(content.size()) + u'd';

    if (content.contains(u'|')) {
        rec.FTokens = content.split(u'|');
        rec.UseTokens = true;
        rec.FMin = 0;
        rec.FMax = int(rec.FTokens.size()) - 1;
    } else {
        if (UngroupedCount(content) > cMaxMaskNames) TooManyNames(AMask);
        const TIntegerDynArray values = TIntegerUtils::UnGroupIntegers(content);
        if (ExcludeRange) {
            TIntegerUtils::ExcludeIntArray(values, 0, highest, rec.IdxArray);
            rec.UseArray = true;
            rec.FMin = 0;
            rec.FMax = int(rec.IdxArray.size()) - 1;
        } else if (values.size() == 1) {
            rec.FMin = DecodeBases[rec.decType];
            rec.FMax = values[0];
            if (qint64(rec.FMax) - rec.FMin + 1 > cMaxMaskNames) TooManyNames(AMask);
        } else if (TIntegerUtils::CheckForOneSegment(values)) {
            rec.FMin = values.front();
            rec.FMax = values.back();
        } else if (!values.isEmpty()) {
            rec.IdxArray = values;
            rec.UseArray = true;
            rec.FMin = 0;
            rec.FMax = int(values.size()) - 1;
        }
    }
    Idx = int(Recs.size());
    Recs.push_back(std::move(rec));
}

void TStringRec::Decode(TStringDynArray& Dest, const QString& APrefix)
{
    if (TDecodeRec* r = Rec())
        r->Decode(Dest, APrefix);
    else
        Dest.append(APrefix + Value);
}

void TStringRec::Decode(const TInsertNameProc& InsertProc, int ParentIdx, const QString& APrefix,
                        int& ChildIdx)
{
    if (TDecodeRec* r = Rec()) {
        r->Decode(InsertProc, ParentIdx, FStart, APrefix, ChildIdx);
        return;
    }
    if (InsertProc) InsertProc(ParentIdx, FStart + ChildIdx, APrefix + Value);
    ++ChildIdx;
}

QString TStringRec::GetString(int i, const QString& APrefix) const
{
    if (const TDecodeRec* r = Rec()) {
        TDecodeRec copy = *r;
        copy.SetParName(APrefix);
        return copy.GetString(i);
    }
    return Value == QLatin1String("$Root") ? QString() : APrefix + Value;
}

void TStringRec::GetRange(int& AMin, int& AMax) const
{
    if (const TDecodeRec* r = Rec()) {
        r->GetRange(AMin, AMax);
        return;
    }
    AMin = 0;
    AMax = 0;
}

// ================================================================ TStringRecGroup

void TStringRecGroup::Clear()
{
    SRecs.clear();
    DRecs.clear();
}

void TStringRecGroup::AddLine(QString s, const TBitNameFunc& BitFunc, const QString& APrefix)
{
    s = DelComment(s);
    const bool excluded = s.startsWith(u'!');
    if (excluded) s.remove(0, 1);
    TStringRec rec;
    rec.AddMask(s, DRecs, excluded, APrefix, BitFunc);
    SRecs.push_back(std::move(rec));
}

void TStringRecGroup::Init(const QString& s)
{
    Clear();
    FPrefix.clear();
    TStringRec rec;
    rec.AddMask(DelComment(s), DRecs, false, {}, {});
    SRecs.push_back(std::move(rec));
}

void TStringRecGroup::Init(const TStringDynArray& Source, const TBitNameFunc& BitFunc, const QString& APrefix)
{
    Clear();
    FPrefix = APrefix;
    for (const QString& s : Source)
        AddLine(s, BitFunc, APrefix);
}

void TStringRecGroup::Init(const TStrings* Source, const TBitNameFunc& BitFunc, const QString& APrefix,
                           bool /*UseFirstStr*/)
{
    Clear();
    FPrefix = APrefix;
    const int n = Source ? Source->Count() : 0;
    if (n == 0) AddLine({}, BitFunc, APrefix); // one child: the prefix alone
    for (int i = 0; i < n; ++i)
        AddLine(Source->Strings(i), BitFunc, APrefix);
}

void TStringRecGroup::Decode(TStringDynArray& Dest)
{
    for (TStringRec& r : SRecs)
        r.Decode(Dest, FPrefix);
}

void TStringRecGroup::Decode(TStrings* Dest)
{
    if (!Dest) return;
    TStringDynArray names;
    Decode(names);
    Dest->Clear();
    for (const QString& s : names)
        Dest->Add(s);
}

void TStringRecGroup::Decode(const TInsertNameProc& InsertProc)
{
    int childIdx = 0;
    for (TStringRec& r : SRecs)
        r.Decode(InsertProc, FParentIdx, FPrefix, childIdx);
}

void TStringRecGroup::DecodeWithPrefixAndIndex(const TInsertNameProc& InsertProc, const QString& APrefix,
                                               int Start, int AIndex)
{
    FPrefix = APrefix;
    FParentIdx = AIndex;
    for (TStringRec& r : SRecs)
        r.FStart = Start;
    Decode(InsertProc);
}

int TStringRecGroup::GetActualChildCount()
{
    FPrefix.clear();
    FParentIdx = 0;
    int count = 0;
    for (TStringRec& r : SRecs)
        r.Decode(TInsertNameProc(), 0, {}, count);
    return count;
}

void TStringRecGroup::GetRange(int& AMin, int& AMax) const
{
    if (SRecs.size() != 1)
        throw Exception(QStringLiteral("Error in TStringRecGroup.GetRange: Length(SRecs) must be = 1"));
    SRecs[0].GetRange(AMin, AMax);
}

QString TStringRecGroup::GetString(int i) const
{
    int lo = 0, hi = -1;
    if (SRecs.size() == 1) SRecs[0].GetRange(lo, hi);
    if (i < lo || i > hi)
        throw Exception(
            QStringLiteral("Error in TStringRecGroup.GetString: Failed to GetString for i: %1").arg(i));
    return SRecs[0].GetString(i, FPrefix);
}

QString TStringRecGroup::FirstDecodedString() const
{
    int lo, hi;
    GetRange(lo, hi);
    return lo <= hi ? GetString(lo) : QString();
}

// ================================================================ TExpandStringRecGroup

void TExpandStringRecGroup::InitParent(const QString& ParentMask)
{
    Parent.Init(ParentMask);
}

void TExpandStringRecGroup::InitChildren(const TStrings* ChildList, const TBitNameFunc& BitFunc,
                                         const QString& APrefix)
{
    Children.Clear();
    Children.FShowHiddenRegs = fShowHiddenRegs;
    Children.Init(ChildList, BitFunc, APrefix);
}

void TExpandStringRecGroup::InitParentAndChildren(const QString& ParentMask, const TStrings* ChildList,
                                                  const TBitNameFunc& BitFunc, bool ShowHiddenRegs)
{
    fShowHiddenRegs = ShowHiddenRegs;
    InitParent(ParentMask);
    InitChildren(ChildList, BitFunc, MakePrefix(Parent.FirstDecodedString()));
}

void TExpandStringRecGroup::GetParentRange(int& AMin, int& AMax) const
{
    Parent.GetRange(AMin, AMax);
}

int TExpandStringRecGroup::GetActualChildCount()
{
    return Children.GetActualChildCount();
}

void TExpandStringRecGroup::DecodeAtIndex(int I, TStringDynArray& Dest)
{
    Children.FPrefix = MakePrefix(Parent.GetString(I));
    Children.Decode(Dest);
}

void TExpandStringRecGroup::DecodeAtIndex(int I, int AMin, const TInsertNameProc& InsertProc)
{
    Children.DecodeWithPrefixAndIndex(InsertProc, MakePrefix(Parent.GetString(I)), 0, I - AMin);
}

void TExpandStringRecGroup::DecodeAtMinIndex(TStringDynArray& Dest)
{
    int lo, hi;
    GetParentRange(lo, hi);
    if (lo <= hi) DecodeAtIndex(lo, Dest);
}

void TExpandStringRecGroup::Decode(TStringDynArray& Dest)
{
    Dest.clear();
    int lo, hi;
    GetParentRange(lo, hi);
    for (qint64 i = lo; i <= hi; ++i)
        DecodeAtIndex(int(i), Dest);
}

void TExpandStringRecGroup::Decode(TStrings* Dest)
{
    if (!Dest) return;
    TStringDynArray names;
    Decode(names);
    Dest->Clear();
    for (const QString& s : names)
        Dest->Add(s);
}

void TExpandStringRecGroup::Decode(const TInsertNameProc& InsertProc)
{
    int lo, hi;
    GetParentRange(lo, hi);
    for (qint64 i = lo; i <= hi; ++i)
        DecodeAtIndex(int(i), lo, InsertProc);
}

void TExpandStringRecGroup::DecodeFirstRowAndColumn(const TInsertNameProc& InsertProc)
{
    int lo, hi;
    GetParentRange(lo, hi);
    for (qint64 i = lo; i <= hi; ++i)
        if (InsertProc) InsertProc(int(i - lo + 1), 0, Parent.GetString(int(i)));
    Children.DecodeWithPrefixAndIndex(InsertProc, {}, 1, 0);
}

// ================================================================ whole lists

void ExpandParentsToList(const QString& ParentMask, TStrings* Dest, bool /*DoClear*/)
{
    TStringRecGroup parents;
    parents.Init(ParentMask);
    parents.Decode(Dest);
}

void ExpandChildrenToList(const QString& ParentMask, const TStrings* Children, TStrings* Dest,
                          const TBitNameFunc& BitFunc, bool /*DoClear*/, bool ShowHiddenRegs)
{
    TExpandStringRecGroup group;
    group.InitParentAndChildren(ParentMask, Children, BitFunc, ShowHiddenRegs);
    group.Decode(Dest);
}
