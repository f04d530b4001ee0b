/*
 * Parses, stores and prints name/value pairs, with a text table and an integer table built on the
 * same two lookup templates. Text enters through Init, Accept or AddNameValue, is searched by name
 * or index, and leaves through the join and save methods using the record's own delimiters. The
 * two tables differ in how they report a missing entry and in whether SaveToListEx clears its
 * target. The remaining functions wrap a single value in a record.
 */
#include "uBaseTypes.h"

#include "SysUtils.h"
#include "TStrings.h"
#include "uListUpdate.h"

namespace {

// Linear and case-sensitive; of several equal names the first wins.
template <typename Rec> int IndexOfName(const QList<Rec>& recs, const QString& name)
{
    for (int i = 0; i < recs.size(); ++i)
        if (recs[i].Name == name) return i;
    return -1;
}

template <typename Rec> Rec* RecPtrOf(QList<Rec>& recs, int index)
{
    // On an empty list -1 stays -1, so the range check below still returns null. The pointer given
    // out is good only until the list grows, shrinks or is copied over.
    if (index == -1) index = int(recs.size()) - 1;
    return (index >= 0 && index < recs.size()) ? &recs[index] : nullptr;
}

// With name "a", value "1" and delimiter "=", option 3 gives "a=1" and option 4 gives "1=a".
QString SaveLine(std::uint8_t option, const QString& name, const QString& value, QChar delim)
{
    switch (option) {
    case 1:
        return name;
    case 2:
        return value;
    case 3:
        return name + delim + value;
    case 4:
        return value + delim + name;
    default:
        return {};
    }
}

} // namespace

// --- TNameValue ---

TNameValue TNameValue::Create(const QString& AName, const QString& AValue)
{
    return TNameValue{AName, AValue};
}

// Only the first Ch splits: " a = b=c " gives name "a" and value "b=c". DoSwap has no effect when
// Ch is absent.
void TNameValue::Init(const QString& S, bool DoSwap, QChar Ch)
{
    const qsizetype p = S.indexOf(Ch);
    if (p < 0) {
        Name = S;
        Value.clear();
        return;
    }
    Name = Trim(S.left(p));
    Value = Trim(S.mid(p + 1));
    if (DoSwap) std::swap(Name, Value);
}

// An empty name drops the delimiter as well, so an empty name with value "5" comes out as "5".
QString TNameValue::JoinFields(QChar Ch) const
{
    return Name.isEmpty() ? Value : Name + Ch + Value;
}

// --- TNameValueInt ---

TNameValueInt TNameValueInt::Create(const QString& AName, int AValue)
{
    return TNameValueInt{AName, AValue};
}

// Without "=", a number becomes the value and other text the name: "42" gives an empty name and
// 42, "abc" gives "abc" and 0. With DoSwap, "5=abc" gives name "abc" and 5. A part that is no
// number counts as 0.
void TNameValueInt::Init(const QString& S, bool DoSwap)
{
    Value = 0;
    const qsizetype p = S.indexOf(u'=');
    if (p < 0) {
        int v = 0;
        if (TryStrToInt(S, v)) {
            Name.clear();
            Value = v;
        } else {
            Name = S;
        }
        return;
    }
    const QString left = Trim(S.left(p));
    const QString right = Trim(S.mid(p + 1));
    Name = DoSwap ? right : left;
    Value = StrToIntDef(DoSwap ? left : right, 0);
}

// Stricter than Init. Without "=" the name keeps its old content; with a bad number it has already
// been replaced, so use the record only on true.
bool TNameValueInt::Accept(const QString& S)
{
    Value = 0;
    const qsizetype p = S.indexOf(u'=');
    if (p < 0) return false;
    Name = Trim(S.left(p));
    return TryStrToInt(Trim(S.mid(p + 1)), Value);
}

QString TNameValueInt::JoinFields() const
{
    return Name.isEmpty() ? QString::number(Value) : Name + u'=' + QString::number(Value);
}

// --- TNameValueArrayRec ---

TNameValueArrayRec TNameValueArrayRec::Create(QChar RecDelim, QChar ValueDelim)
{
    TNameValueArrayRec r;
    r.fRecDelim = RecDelim;
    r.fValueDelim = ValueDelim;
    return r;
}

int TNameValueArrayRec::IndexOf(const QString& AName) const
{
    return IndexOfName(Recs, AName);
}

// An existing name keeps its position and only its value changes, so names added this way stay
// unique. Returns the record's index in either case.
int TNameValueArrayRec::AddNameValue(const QString& AName, const QString& AValue)
{
    int i = IndexOf(AName);
    if (i < 0) {
        Recs.append(TNameValue{AName, AValue});
        return int(Recs.size()) - 1;
    }
    Recs[i].Value = AValue;
    return i;
}

// A missing name gives -1 and an empty Res.
int TNameValueArrayRec::FindValue(const QString& AName, QString& Res) const
{
    Res.clear();
    const int i = IndexOf(AName);
    if (i >= 0) Res = Recs[i].Value;
    return i;
}

bool TNameValueArrayRec::GetRecBy(int Index, TNameValue& Rec) const
{
    // -1 is out of range here, unlike in RecPtr.
    if (Index >= 0 && Index < Recs.size()) {
        Rec = Recs[Index];
        return true;
    }
    Rec = TNameValue{};
    return false;
}

TNameValue* TNameValueArrayRec::RecPtr(int Index)
{
    return RecPtrOf(Recs, Index);
}

// No delimiter follows the last record: two pairs give "a=1;b=2". Delimiters inside names or
// values are not escaped.
QString TNameValueArrayRec::JoinRecs() const
{
    QStringList parts;
    for (const TNameValue& r : Recs)
        parts << r.Name + fValueDelim + r.Value;
    return parts.join(fRecDelim);
}

// Appends to what List already holds.
void TNameValueArrayRec::SaveToList(TStrings* List) const
{
    TListUpdateScope bracket(List);
    for (const TNameValue& r : Recs)
        List->Add(r.Name + fValueDelim + r.Value);
}

void TNameValueArrayRec::SaveToListEx(TStrings* List, std::uint8_t Option) const
{
    TListUpdateScope bracket(List);
    List->Clear();
    for (const TNameValue& r : Recs)
        List->Add(SaveLine(Option, r.Name, r.Value, fValueDelim));
}

// --- TNameValueIntArrayRec ---

TNameValueIntArrayRec TNameValueIntArrayRec::Create(QChar RecDelim, QChar ValueDelim)
{
    TNameValueIntArrayRec r;
    r.fRecDelim = RecDelim;
    r.fValueDelim = ValueDelim;
    return r;
}

int TNameValueIntArrayRec::IndexOf(const QString& AName) const
{
    return IndexOfName(Recs, AName);
}

int TNameValueIntArrayRec::AddNameValue(const QString& AName, int AValue)
{
    int i = IndexOf(AName);
    if (i < 0) {
        Recs.append(TNameValueInt{AName, AValue});
        return int(Recs.size()) - 1;
    }
    Recs[i].Value = AValue;
    return i;
}

// A missing name leaves Res as it was, so the caller can preset a default.
int TNameValueIntArrayRec::FindValue(const QString& AName, int& Res) const
{
    const int i = IndexOf(AName);
    if (i >= 0) Res = Recs[i].Value;
    return i;
}

bool TNameValueIntArrayRec::GetRecBy(int Index, TNameValueInt& Rec) const
{
    if (Index >= 0 && Index < Recs.size()) {
        Rec = Recs[Index];
        return true;
    }
    // The value -1 marks the miss, but a real record may hold -1 too; rely on the result.
    Rec = TNameValueInt{QString(), -1};
    return false;
}

TNameValueInt* TNameValueIntArrayRec::RecPtr(int Index)
{
    return RecPtrOf(Recs, Index);
}

QString TNameValueIntArrayRec::JoinRecs() const
{
    QStringList parts;
    for (const TNameValueInt& r : Recs)
        parts << r.Name + fValueDelim + QString::number(r.Value);
    return parts.join(fRecDelim);
}

void TNameValueIntArrayRec::SaveToList(TStrings* List, bool UseObjects) const
{
    TListUpdateScope bracket(List);
    for (const TNameValueInt& r : Recs) {
        if (UseObjects)
            List->AddIntObject(r.Name, r.Value);
        else
            List->Add(r.Name + fValueDelim + QString::number(r.Value));
    }
}

// Shares the line format with the text table, after turning the number into text.
void TNameValueIntArrayRec::SaveToListEx(TStrings* List, std::uint8_t Option) const
{
    TListUpdateScope bracket(List);
    for (const TNameValueInt& r : Recs)
        List->Add(SaveLine(Option, r.Name, QString::number(r.Value), fValueDelim));
}

// --- the rest ---

TFileDialogParams TFileDialogParams::Create(const QString& ADlgTitle, const QString& AFileHint,
                                            const QString& AFileExt)
{
    return TFileDialogParams{ADlgTitle, AFileHint, AFileExt};
}

TStrRec GetStrRec(const QString& s)
{
    return TStrRec{s};
}

// Copies the pointers only; the objects behind them stay with their owners.
TListRec GetListRec(std::initializer_list<void*> A)
{
    return TListRec{TList(A)};
}

// Copies of the returned record share this one list, which is freed with the last of them.
TStrListRec GetStrListRec(const QString& s)
{
    auto list = std::make_shared<TStringList>();
    list->SetText(s);
    return TStrListRec{list};
}
