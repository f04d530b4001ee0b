#include "uStringListDic.h"

#include "QuotedStrings.h"
#include "TMemIniFile.h"

namespace IntfDesign {

TStringListDic::TStringListDic(bool AOwnsObjects)
    : TStringList(AOwnsObjects), fExceptList(std::make_unique<TStringList>())
{
    SetSorted(true);
    fExceptList->SetSorted(true);
}

TStringListDic::~TStringListDic() = default;

QString TStringListDic::CompoundKey(const QString& OwnerKey, const QString& CompKey)
{
    return OwnerKey + u';' + CompKey;
}

void TStringListDic::SplitKeyWithChar(const QString& KeyValue, QString& OwnerKey, QString& CompKey, QChar Ch)
{
    const qsizetype p = KeyValue.indexOf(Ch);
    if (p < 0) {
        OwnerKey = KeyValue.trimmed();
        CompKey.clear();
        return;
    }
    OwnerKey = KeyValue.left(p).trimmed();
    CompKey = KeyValue.mid(p + 1).trimmed();
}

void TStringListDic::SplitCompoundKey(const QString& Key, QString& OwnerKey, QString& CompKey)
{
    SplitKeyWithChar(Key, OwnerKey, CompKey, u';');
}

bool TStringListDic::IsExcepted(const QString& Key) const
{
    int idx = 0;
    return fExceptList->Find(Key, idx);
}

int TStringListDic::AddExceptions(const TStrings& List)
{
    fExceptList->Clear();
    for (int i = 0; i < List.Count(); ++i) {
        const QString line = List.Get(i);
        const qsizetype eq = line.indexOf(u'=');
        if (eq < 0) continue;
        const QString value = line.mid(eq + 1);
        if (value.indexOf(u';') < 0) continue;
        QString owner, comp;
        SplitCompoundKey(value, owner, comp);
        if (!owner.isEmpty() && !comp.isEmpty()) fExceptList->Add(CompoundKey(owner, comp));
    }
    return 0;
}

int TStringListDic::AddExceptions(const QString& Text)
{
    TStringList list;
    list.SetText(Text);
    return AddExceptions(list);
}

int TStringListDic::AddExceptionsFromIniList(const TStrings& List)
{
    fExceptList->Clear();
    TMemIniFile ini;
    ini.SetStrings(List);
    TStringList sections, names;
    ini.ReadSections(sections);
    for (int s = 0; s < sections.Count(); ++s) {
        names.Clear();
        ini.ReadSection(sections.Get(s), names);
        for (int n = 0; n < names.Count(); ++n)
            fExceptList->Add(CompoundKey(sections.Get(s), names.Get(n)));
    }
    return 0;
}

TStrings* TStringListDic::AddOrFindList(const QString& Key, bool DoCreate)
{
    if (IsExcepted(Key)) return nullptr;
    int idx = 0;
    if (Find(Key, idx)) return dynamic_cast<TStrings*>(Objects(idx));
    if (!OwnsObjects() || !DoCreate) return nullptr;
    auto* list = new TStringList();
    AddObject(Key, list);
    return list;
}

int TStringListDic::AddNewList(const QString& Key, TStrings* Value, bool Dequote)
{
    (void)Dequote; // the stored copy is always dequoted, as callers have come to rely on
    int idx = 0;
    if (Find(Key, idx)) return idx;
    TStrings* stored = Value;
    if (OwnsObjects()) {
        auto* copy = new TStringList();
        if (Value) AssignDequoted(*Value, *copy);
        stored = copy;
    }
    idx = AddObject(Key, stored);
    return -(idx + 1);
}

int TStringListDic::ReplaceList(const QString& Key, TStrings* Value)
{
    int idx = 0;
    if (!Find(Key, idx)) return -(idx + 1);
    if (OwnsObjects()) {
        auto* stored = dynamic_cast<TStrings*>(Objects(idx));
        if (stored && Value)
            stored->Assign(*Value);
        else if (stored)
            stored->Clear();
    } else {
        SetObject(idx, Value);
    }
    return idx;
}

void AssignDequoted(const TStrings& Src, TStrings& Dst)
{
    Dst.BeginUpdate();
    Dst.Clear();
    for (int i = 0; i < Src.Count(); ++i)
        Dst.AddSlot(AnsiDequotedStr(Src.Get(i), u'\''), Src.GetSlot(i));
    Dst.EndUpdate();
}

} // namespace IntfDesign
