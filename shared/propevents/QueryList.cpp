#include "QueryList.h"
#include "RangeChecks.h"

#include <Exception.h>
#include <Format.h>
#include <QuotedStrings.h>
#include <SysUtils.h>
#include <TEncoding.h>

#include <QFileInfo>
#include <QIODevice>
#include <algorithm>

namespace {

const QString CrLf = QStringLiteral("\r\n");

// Texts come from files: a crafted one must not nest deep enough for the recursive walks (and freeing)
// of the tree to exhaust the stack.
constexpr qsizetype MaxTabLevels = 1000;

class TUpdateBracket
{
public:
    explicit TUpdateBracket(TStrings& list) : fList(list) { fList.BeginUpdate(); }
    ~TUpdateBracket() { fList.EndUpdate(); }
    TUpdateBracket(const TUpdateBracket&) = delete;
    TUpdateBracket& operator=(const TUpdateBracket&) = delete;

private:
    TStrings& fList;
};

bool IsEmptySlot(const TListSlot& slot)
{
    if (std::holds_alternative<std::monostate>(slot)) return true;
    if (const auto* p = std::get_if<TObject*>(&slot)) return *p == nullptr;
    if (const auto* q = std::get_if<QObject*>(&slot)) return *q == nullptr;
    return std::get<std::intptr_t>(slot) == 0;
}

TListSlot SlotOf(TObject* obj)
{
    return obj ? TListSlot(obj) : TListSlot();
}

// The child of item i when it is a query list; nil for anything else.
TQueryList* QueryChildAt(const TStrings& list, int i)
{
    return dynamic_cast<TQueryList*>(TQueryList::StringsOrNil(list.GetSlot(i)));
}

QString FirstLine(const TStrings* list)
{
    return list && list->Count() > 0 ? list->Get(0) : QString();
}

bool OwnsItsObjects(const TStrings& list)
{
    const auto* owning = dynamic_cast<const TStringList*>(&list);
    return owning && owning->OwnsObjects();
}

// Appends source's lines and slots; a list that owns its objects gets no pointer another list owns.
void AppendLines(TStrings& dest, const TStrings& source)
{
    const bool owns = OwnsItsObjects(dest);
    TUpdateBracket bracket(dest);
    const int count = source.Count();
    for (int i = 0; i < count; ++i) {
        TListSlot slot = source.GetSlot(i);
        if (owns && std::holds_alternative<TObject*>(slot)) slot = TListSlot();
        dest.AddSlot(source.Get(i), slot);
    }
}

// dest becomes a copy of source: deep for a query list, line by line otherwise.
void CopyInto(TStrings& dest, const TStrings& source)
{
    if (&dest == &source) return;
    if (dynamic_cast<TQueryList*>(&dest)) {
        dest.Assign(source);
        return;
    }
    TUpdateBracket bracket(dest);
    dest.Clear();
    AppendLines(dest, source);
}

// The mask with the aLength characters from the 1-based aStart replaced.
QString ReplacedAt(const QString& mask, int aStart, int aLength, const QString& value)
{
    return Copy(mask, 1, aStart - 1) + value + mask.mid(qsizetype(aStart) - 1 + aLength);
}

bool IsLevelChar(QChar c)
{
    return c == u'\t' || c == u' ';
}

// Lines of list, copied only when the writer is about to clear that same list.
QStringList LinesOf(const TStrings& list)
{
    return list.ToStringList();
}

} // namespace

// ================================================================ construction, slots

TQueryList::TQueryList() : TStringList(true) {}

TQueryList::TQueryList(TQueryList* AOwner, bool ANewAsQueryList, bool ACreateIfNil, TEncoding* AEncoding)
    : TStringList(true), FOwner(AOwner), FIndex(AOwner ? AOwner->Count() : -1), FEncoding(AEncoding),
      FNewAsQueryList(ANewAsQueryList), FCreateIfNil(ACreateIfNil)
{}

TQueryList::~TQueryList() = default; // the owning string list frees the children

TStrings* TQueryList::StringsOf(const TListSlot& slot)
{
    if (IsEmptySlot(slot)) return nullptr;
    if (const auto* p = std::get_if<TObject*>(&slot))
        if (auto* strings = dynamic_cast<TStrings*>(*p)) return strings;
    throw Exception::InvalidCast();
}

TStrings* TQueryList::StringsOrNil(const TListSlot& slot)
{
    const auto* p = std::get_if<TObject*>(&slot);
    return p ? dynamic_cast<TStrings*>(*p) : nullptr;
}

TQueryList* TQueryList::QueryListOf(TStrings* strings)
{
    if (!strings) return nullptr;
    if (auto* q = dynamic_cast<TQueryList*>(strings)) return q;
    throw Exception::InvalidCast();
}

std::unique_ptr<TStrings> TQueryList::NewChild(int kind)
{
    switch (kind) {
    case qlNewStringList:
        return std::make_unique<TStringList>();
    case qlNewQueryList: {
        auto child = std::make_unique<TQueryList>(this, FNewAsQueryList, FCreateIfNil, FEncoding);
        if (FCreateSorted) {
            child->FCreateSorted = true;
            child->SetSorted(true);
        }
        return child;
    }
    case qlNewGroupList:
        return std::make_unique<TQueryGroupList>(this, FNewAsQueryList, FCreateIfNil, FEncoding);
    default:
        throw Exception(QStringLiteral("Invalid new object type in TQueryList"));
    }
}

bool TQueryList::HoldsInTree(const TStrings* list) const
{
    for (const auto* q = dynamic_cast<const TQueryList*>(list); q; q = q->FOwner)
        if (q == this) return true;
    return list == this;
}

// ================================================================ items and children

TStrings* TQueryList::FindItemStrings(const QString& Item, bool DoCreate, int AsQueryList)
{
    const int index = IndexOf(Item);
    TStrings* child = index >= 0 ? StringsOf(GetSlot(index)) : nullptr;
    if (child || !DoCreate) return child;
    const int kind =
        AsQueryList == qlNewDefault ? (FNewAsQueryList ? qlNewQueryList : qlNewStringList) : AsQueryList;
    std::unique_ptr<TStrings> made = NewChild(kind);
    child = made.get();
    if (index >= 0)
        PutSlot(index, TListSlot(static_cast<TObject*>(child)));
    else
        AddObject(Item, child); // absent, so a sorted list inserts it at its place
    made.release();
    return child;
}

TQueryList* TQueryList::FindItemList(const QString& Item, bool DoCreate)
{
    return QueryListOf(FindItemStrings(Item, DoCreate, qlNewQueryList));
}

bool TQueryList::FindItem(const QString& S, int& Index) const
{
    Index = IndexOf(S);
    return Index >= 0;
}

bool TQueryList::FindIndexOfItem(const QString& Item, int& Index, bool AsDecorated) const
{
    return FindItem(AsDecorated ? DecorateStr(Item) : Item, Index);
}

void TQueryList::AddItem(const QString& Item, const TStrings* AStrings, bool Replace)
{
    // IndexOf searches linearly on an unsorted list, so a repeated key always merges into the first.
    int index = IndexOf(Item);
    if (index < 0) index = Add(Item);
    if (AStrings) AddStringsByIndex(index, AStrings, Replace);
}

void TQueryList::AddStringsByIndex(int Index, const TStrings* AStrings, bool Replace)
{
    if (Index < 0 || Index >= Count()) return;
    TStrings* child = StringsOf(GetSlot(Index));
    if (!child) {
        child = new TStringList;
        SetObject(Index, child);
    }
    if (!AStrings) return;
    if (Replace)
        CopyInto(*child, *AStrings);
    else
        AppendLines(*child, *AStrings);
}

void TQueryList::DeleteItemByIndex(int Index)
{
    if (Index >= 0 && Index < Count()) Delete(Index);
}

void TQueryList::DeleteItemStrings(const QString& Item)
{
    DeleteItemByIndex(IndexOf(Item));
}

bool TQueryList::DeleteItemInOwner(TQueryList* Item)
{
    if (!Item || !Item->FOwner) return false;
    const int index = Item->FOwner->IndexOfObject(Item);
    if (index < 0) return false;
    Item->FOwner->DeleteItemByIndex(index);
    return true;
}

QString TQueryList::GetNameInOwner(const TQueryList* Item)
{
    if (!Item || !Item->FOwner) return {};
    const int index = Item->FOwner->IndexOfObject(Item);
    return index >= 0 ? Item->FOwner->Get(index) : QString();
}

void TQueryList::SetLeftAndRightChars(const QString& ALeftChars, const QString& ARightChars)
{
    LeftChars = ALeftChars;
    RightChars = ARightChars;
}

QString TQueryList::DecorateStr(const QString& Str) const
{
    return LeftChars + Str + RightChars;
}

QString TQueryList::UnDecorateStr(const QString& Str) const
{
    return Copy(Str, int(LeftChars.size()) + 1, int(Str.size() - LeftChars.size() - RightChars.size()));
}

bool TQueryList::IsDecorated(const QString& Str) const
{
    return Str.startsWith(LeftChars) && Str.endsWith(RightChars);
}

void TQueryList::FreeObjects()
{
    for (int i = 0; i < Count(); ++i) {
        TObject* obj = Objects(i);
        if (obj) {
            PutSlot(i, TListSlot());
            delete obj;
        }
    }
}

void TQueryList::ClearStrObjects()
{
    for (int i = 0; i < Count(); ++i)
        if (TQueryList* child = QueryChildAt(*this, i)) child->Clear();
}

// ================================================================ copying

void TQueryList::Assign(const TStrings& Source)
{
    if (&Source == this) return;
    const auto* source = dynamic_cast<const TQueryList*>(&Source);
    if (!source) {
        AssignFromStrings(Source);
        return;
    }
    TUpdateBracket bracket(*this);
    if (HoldsInTree(source)) {
        // Clearing would free the source: copy it out first.
        TQueryList copy;
        AssignQueryList(source, &copy);
        Clear();
        AssignQueryList(&copy, this);
        return;
    }
    Clear();
    AssignQueryList(source, this);
}

void TQueryList::Assign(const TStrings* Source)
{
    if (Source) Assign(*Source);
}

void TQueryList::AssignFromStrings(const TStrings& AStrings)
{
    // Built aside, because AStrings may be this list or hang in it. The children made here are plain
    // string lists without owner links, so the items can move over as they are.
    TQueryList built;
    built.SetCaseSensitive(CaseSensitive());
    built.SetSorted(Sorted());
    for (int i = 0; i < AStrings.Count(); ++i)
        built.AddItem(AStrings.Get(i), StringsOf(AStrings.GetSlot(i)), false);
    TUpdateBracket bracket(*this);
    Clear();
    fItems.swap(built.fItems);
}

void TQueryList::ImportFrom(const TQueryList* QList)
{
    if (QList && HoldsInTree(QList)) {
        TQueryList copy;
        copy.ImportFrom(QList);
        ImportFrom(&copy);
        return;
    }
    TUpdateBracket bracket(*this);
    Clear();
    if (!QList) return;
    std::function<void(const TQueryList&, TQueryList&)> level = [&](const TQueryList& from, TQueryList& to) {
        for (int i = 0; i < from.Count(); ++i) {
            const TListSlot slot = from.GetSlot(i);
            TQueryList* child = QueryChildAt(from, i);
            if (!child && !IsEmptySlot(slot))
                continue; // a child of another kind is left out with its subtree
            TQueryList* made = to.FindItemList(from.Get(i), true);
            if (child) level(*child, *made);
        }
    };
    level(*QList, *this);
}

void TQueryList::AssignFrom(const TQueryList* QList)
{
    if (!QList) {
        Clear();
        return;
    }
    QString text;
    ExportToStringWithTabs(QList, text);
    ImportFromStrWithTabs(text, false);
}

void TQueryList::AssignToStrings(TStrings& AStrings, bool NewData) const
{
    if (&AStrings == this) return;
    const bool copies = NewData || OwnsItsObjects(AStrings);
    TUpdateBracket bracket(AStrings);
    AStrings.Clear();
    for (int i = 0; i < Count(); ++i) {
        TStrings* child = StringsOf(GetSlot(i));
        if (!copies) {
            AStrings.AddSlot(Get(i), SlotOf(child));
            continue;
        }
        auto copy = std::make_unique<TStringList>();
        if (child) AppendLines(*copy, *child);
        const int index = AStrings.AddObject(Get(i), copy.get());
        if (AStrings.Objects(index) == copy.get())
            copy.release(); // else a sorted destination ignored the repeated key
    }
}

bool TQueryList::AssignStringsByIndex(TStrings* AStrings, int Index, int Direction)
{
    if (!AStrings) return false;
    TStrings* child = GetData(Index);
    if (!child) return false;
    if (Direction < 1)
        CopyInto(*AStrings, *child);
    else
        CopyInto(*child, *AStrings);
    return true;
}

bool TQueryList::SetDataSafe(int Index, const TStrings* Value)
{
    if (!Value) return false;
    TStrings* child = GetData(Index);
    if (!child) return false;
    CopyInto(*child, *Value);
    return true;
}

void AssignQueryList(const TQueryList* Source, TQueryList* Dest)
{
    if (!Source || !Dest) return;
    for (int i = 0; i < Source->Count(); ++i) {
        if (TQueryList* child = QueryChildAt(*Source, i))
            AssignQueryList(child, Dest->FindItemList(Source->Get(i), true));
        else
            Dest->Add(Source->Get(i));
    }
}

void AssignFromArray(TStrings& AStrings, const TStringDynArray& Values)
{
    TUpdateBracket bracket(AStrings);
    AStrings.Clear();
    AStrings.AddStrings(Values);
}

// ================================================================ tab-indented text

namespace {

// The tab-indented reader, fed one line at a time so large texts need no intermediate list.
class TTabReader
{
public:
    explicit TTabReader(TQueryList* root) : fLevels{root}
    {
        root->Clear();
        root->SetSorted(false);
    }

    void Line(QStringView line)
    {
        qsizetype end = line.size();
        while (end > 0 && line[end - 1].unicode() <= 32)
            --end;
        qsizetype n = 0;
        while (n < end && IsLevelChar(line[n]))
            ++n;
        if (n == fCurrent) {
            fLevels[std::size_t(n)]->Add(line.mid(n, end - n).toString());
        } else if (n == fCurrent + 1 && n <= MaxTabLevels) {
            TQueryList* parent = fLevels[std::size_t(fCurrent)];
            const int last = parent->Count() - 1;
            if (last < 0)
                throw Exception::ListIndexError(last); // an indented line with nothing to hang under
            auto child = std::make_unique<TQueryList>(parent, parent->NewAsQueryList(), parent->CreateIfNil(),
                                                      parent->Encoding());
            child->Add(line.mid(n, end - n).toString());
            fLevels.resize(std::size_t(n) + 1);
            fLevels[std::size_t(n)] = child.get();
            parent->SetObject(last, child.release());
            fCurrent = n;
        } else if (n < fCurrent) {
            fCurrent = n;
            fLevels[std::size_t(n)]->Add(line.mid(n, end - n).toString());
        }
        // Lines more than one level deeper than the current one, or deeper than any real text nests,
        // are ignored.
    }

    // A line after the "=" conversion: the key line, then the value line one level deeper.
    void ConvertedLine(const QString& line)
    {
        QString s1, s2;
        ConvertEqSignAsTab(line, s1, s2);
        Line(s1);
        if (!s2.isEmpty()) Line(s2);
    }

private:
    std::vector<TQueryList*> fLevels;
    qsizetype fCurrent = 0;
};

// Calls f for every line of text: breaks at CR, LF or CR LF; a final break adds no empty line.
template <typename F> void ForEachLine(const QString& text, F f)
{
    const qsizetype n = text.size();
    qsizetype start = 0;
    while (start < n) {
        qsizetype p = start;
        while (p < n && text[p] != u'\r' && text[p] != u'\n')
            ++p;
        f(QStringView(text).mid(start, p - start));
        if (p < n && text[p] == u'\r') ++p;
        if (p < n && text[p] == u'\n') ++p;
        start = p;
    }
}

void ReadTabLines(TQueryList* QList, const TStrings& List, bool UseEqSignAsTab)
{
    if (&List == QList) {
        TStringList copy;
        copy.AddStrings(LinesOf(List));
        ReadTabLines(QList, copy, UseEqSignAsTab);
        return;
    }
    TUpdateBracket bracket(*QList);
    TTabReader reader(QList);
    const int count = List.Count();
    for (int i = 0; i < count; ++i) {
        if (UseEqSignAsTab)
            reader.ConvertedLine(List.Get(i));
        else
            reader.Line(List.Get(i));
    }
}

} // namespace

void ImportQueryListFromListWithTabs(TQueryList* QList, const TStrings& List)
{
    if (QList) ReadTabLines(QList, List, false);
}

void ExportToStrWithTabs(QString& Res, const TStrings* List, int Level)
{
    if (!List) return;
    const QString indent(std::max(Level, 0), u'\t');
    for (int i = 0; i < List->Count(); ++i) {
        QString buffer = indent + List->Get(i);
        const TStrings* child = TQueryList::StringsOf(List->GetSlot(i));
        if (child && child->Count() > 0) {
            buffer += CrLf;
            ExportToStrWithTabs(buffer, child, Level + 1);
        }
        if (!buffer.endsWith(CrLf)) buffer += CrLf;
        Res += buffer;
    }
}

void ExportToStringWithTabs(const TQueryList* QList, QString& S)
{
    S.clear();
    ExportToStrWithTabs(S, QList, 0);
}

bool ConvertEqSignAsTab(const QString& s, QString& s1, QString& s2)
{
    SplitStrByChar(s, s1, s2, u'=', false);
    s2 = Trim(s2);
    if (s2.isEmpty()) return false;
    s1 = TrimRight(s1);
    int level = 0;
    GetBufStart(s1, level);
    s2 = QString(level + 1, u'\t') + s2;
    return true;
}

void ConvertListWithEqSignAsTab(const TStrings& Src, TStrings& Dst)
{
    const QStringList lines = LinesOf(Src);
    TUpdateBracket bracket(Dst);
    Dst.Clear();
    QString s1, s2;
    for (const QString& line : lines) {
        ConvertEqSignAsTab(line, s1, s2);
        Dst.Add(s1);
        if (!s2.isEmpty()) Dst.Add(s2);
    }
}

int GetBufStart(const QString& Buffer, int& Level)
{
    Level = 0;
    while (Level < Buffer.size() && IsLevelChar(Buffer[Level]))
        ++Level;
    return Level + 1;
}

void DeleteLastEmptyItems(TStrings* Source)
{
    if (!Source) return;
    while (Source->Count() > 0 && Trim(Source->Get(Source->Count() - 1)).isEmpty())
        Source->Delete(Source->Count() - 1);
}

void TQueryList::ImportFromListWithTabs(const TStrings& List, bool UseEqSignAsTab)
{
    ReadTabLines(this, List, UseEqSignAsTab);
}

void TQueryList::ImportFromStrWithTabs(const QString& S, bool UseEqSignAsTab)
{
    TUpdateBracket bracket(*this);
    TTabReader reader(this);
    ForEachLine(S, [&](QStringView line) {
        if (UseEqSignAsTab)
            reader.ConvertedLine(line.toString());
        else
            reader.Line(line);
    });
}

void TQueryList::ImportFromStreamWithTabs(QIODevice& Stream, bool UseEqSignAsTab)
{
    QByteArray bytes = Stream.readAll();
    if (bytes.startsWith("\xEF\xBB\xBF")) bytes.remove(0, 3);
    ImportFromStrWithTabs(QString::fromUtf8(bytes), UseEqSignAsTab);
}

void TQueryList::AssignByListWithTabs(const TStrings& List)
{
    ImportFromStrWithTabs(List.Text(), false);
}

bool TQueryList::SetTextWithTabs(const QString& Prefix, const QString& AText)
{
    TStringList lines;
    lines.SetText(AText);
    if (!Prefix.isEmpty()) {
        if (lines.Count() == 0 || lines[0] != Prefix) return false;
        lines.Delete(0);
    }
    if (lines.Count() == 0) return false;
    ImportQueryListFromListWithTabs(this, lines);
    return true;
}

void TQueryList::LoadFromFileWithTabs(const QString& FileName)
{
    if (!QFileInfo(FileName).isFile()) return;
    TStringList lines;
    lines.LoadFromFile(FileName, FEncoding);
    ImportQueryListFromListWithTabs(this, lines);
    DeleteLastEmptyItems(this);
}

void TQueryList::ExportToListWithTabs(TStrings& List) const
{
    QString text;
    ExportToStrWithTabs(text, this, 0);
    List.SetText(text);
    DeleteLastEmptyItems(&List);
}

QString TQueryList::GetTextWithTabs(const QString& Prefix) const
{
    QString text;
    ExportToStrWithTabs(text, this, 0);
    return Prefix.isEmpty() ? text : Prefix + CrLf + text;
}

void TQueryList::SaveToFileWithTabs(const QString& FileName) const
{
    TStringList lines;
    ExportToListWithTabs(lines);
    lines.SaveToFile(FileName, FEncoding);
}

void TQueryList::SaveToStreamWithTabs(QIODevice& Stream) const
{
    TStringList lines;
    ExportToListWithTabs(lines);
    lines.SaveToStream(Stream, FEncoding);
}

// ================================================================ decorated-section text

void TQueryList::SaveToStr(QString& Str) const
{
    Str.clear();
    for (int i = 0; i < Count(); ++i) {
        Str += DecorateStr(Get(i)) + CrLf;
        const TStrings* child = StringsOf(GetSlot(i));
        if (child && child->Count() > 0) Str += child->Text() + CrLf;
    }
}

void TQueryList::SaveToStream(QIODevice& Stream) const
{
    if (Count() == 0) return;
    QString text;
    SaveToStr(text);
    const QByteArray bytes = TEncoding::Unicode()->GetBytes(text);
    if (Stream.write(bytes) != bytes.size())
        throw Exception(QStringLiteral("Stream write error"), ExceptionKind::Stream);
}

void TQueryList::ExportToStrings(TStrings& AStrings) const
{
    if (Count() == 0) {
        AStrings.Clear();
        return;
    }
    QString text;
    SaveToStr(text);
    AStrings.SetText(text);
}

void TQueryList::ImportFromStrings(const TStrings& Source, const QString& SelectedItem, bool AsIniList)
{
    const QStringList lines = LinesOf(Source); // Source may be this list
    TUpdateBracket bracket(*this);
    Clear();
    if (lines.isEmpty()) return;
    if (AsIniList) SetLeftAndRightChars(QStringLiteral("["), QStringLiteral("]"));
    TStrings* section = nullptr;
    for (const QString& line : lines) {
        if (!IsDecorated(line)) {
            if (section) section->Add(line);
            continue;
        }
        if (!SelectedItem.isEmpty() && section) break; // the selected section is complete
        DeleteLastEmptyItems(section);
        section = nullptr;
        const QString name = UnDecorateStr(line);
        if (!SelectedItem.isEmpty() && (name.isEmpty() || AnsiCompareText(name, SelectedItem) != 0)) continue;
        int index = -1;
        if (Sorted() && Find(name, index) && Duplicates() == TDuplicates::dupIgnore) {
            // A sorted list keeps one item per name: its sections merge.
            section = StringsOf(GetSlot(index));
            if (!section) {
                section = new TStringList;
                SetObject(index, section);
            }
        } else {
            auto made = std::make_unique<TStringList>();
            section = made.get();
            AddObject(name, section);
            made.release();
        }
    }
    DeleteLastEmptyItems(section);
}

void TQueryList::LoadFromFile(const QString& FileName, TEncoding* encoding)
{
    if (!QFileInfo(FileName).isFile()) return;
    TStringList lines;
    lines.LoadFromFile(FileName, encoding ? encoding : FEncoding);
    ImportFromStrings(lines, QString(), false);
}

void TQueryList::SaveToFile(const QString& FileName, TEncoding* encoding) const
{
    TStringList::SaveToFile(FileName, encoding ? encoding : FEncoding);
}

// ================================================================ lookup by key and index

void TQueryList::SetItemList(const QString& Item, const TQueryList* Value)
{
    if (Value && !Item.isEmpty()) FindItemList(Item, true)->AssignFrom(Value);
}

TStrings* TQueryList::GetData(int Index) const
{
    if (Index < 0 || Index >= Count()) return nullptr;
    return StringsOf(GetSlot(Index));
}

TQueryList* TQueryList::GetDataList(int Index) const
{
    return QueryListOf(GetData(Index));
}

bool TQueryList::GetKeyAndItems(int Index, const QString& DefValue, QString& Key, TStrings*& Items) const
{
    Q_UNUSED(DefValue);
    if (Index < 0 || Index >= Count()) return false;
    Key = Get(Index);
    Items = GetData(Index);
    return true;
}

bool TQueryList::GetKeyAndValue(int Index, const QString& DefValue, QString& Key, QString& Value) const
{
    Key.clear();
    Value.clear();
    if (Index < 0 || Index >= Count()) return false;
    Key = Get(Index);
    Value = GetValueByIndex(Index, DefValue);
    return true;
}

QString TQueryList::GetValueByIndex(int Index, const QString& DefValue) const
{
    const QString value = FirstLine(GetData(Index));
    return value.isEmpty() ? DefValue : value;
}

TStrings* TQueryList::GetQueryItemsAndName(int Index, QString& Name) const
{
    Name.clear();
    if (Index < 0 || Index >= Count()) return nullptr;
    Name = Get(Index);
    return GetData(Index);
}

TQueryList* TQueryList::GetQueryListAndName(int Index, QString& Name) const
{
    Name.clear();
    if (!FNewAsQueryList || Index < 0 || Index >= Count()) return nullptr;
    TQueryList* list = GetDataList(Index);
    Name = Get(Index);
    return list;
}

bool TQueryList::GetQueryListAndName(int Index, QString& Name, TQueryList*& List) const
{
    List = nullptr;
    Name.clear();
    if (Index < 0 || Index >= Count()) return false;
    Name = Get(Index);
    const TListSlot slot = GetSlot(Index);
    if (IsEmptySlot(slot)) return true;
    List = QueryChildAt(*this, Index);
    return List != nullptr;
}

void TQueryList::EnumKeysAndItems(const TKeyAndItemsProc& Proc, const QString& DefValue, bool SkipNil) const
{
    Q_UNUSED(DefValue);
    if (!Proc) return;
    for (int i = 0; i < Count(); ++i) {
        TStrings* items = GetData(i);
        if (!SkipNil || items) Proc(i, Get(i), items);
    }
}

QString TQueryList::GetFirstItemsDown(const TStrings* Root, int ACount, const QString& Delim)
{
    const auto* root = dynamic_cast<const TQueryList*>(Root);
    if (!root) return {};
    QString r = GetNameInOwner(root);
    const TStrings* list = root;
    for (int level = 0; (ACount < 0 || level < ACount) && list && list->Count() > 0; ++level) {
        r += Delim + list->Get(0);
        list = StringsOrNil(list->GetSlot(0));
    }
    return r;
}

// ================================================================ values

QString ValueFromItems(const TStrings* Items, int Index, const QString& Skip)
{
    if (!Items || Index < 0 || Index >= Items->Count()) return {};
    const QString s = Items->Get(Index);
    return !Skip.isEmpty() && s == Skip ? QString() : s;
}

QString TQueryList::GetValueByKey(const QString& Key, const QString& DefValue)
{
    const QString value = FirstLine(FindItemStrings(Key, FCreateIfNil, qlNewQueryList));
    return value.isEmpty() ? DefValue : value;
}

QString TQueryList::DequoteValueByKey(const QString& Key, const QString& DefValue)
{
    return AnsiDequotedStr(GetValueByKey(Key, DefValue), u'\'');
}

void TQueryList::SetValueByKey(const QString& Key, const QString& Value)
{
    TStrings* child = FindItemStrings(Key, true, qlNewQueryList);
    if (child->Count() == 0) {
        child->Add(Value);
        return;
    }
    if (child->Get(0) == Value) return;
    const auto* plain = dynamic_cast<const TStringList*>(child);
    if (Sorted() || (plain && plain->Sorted())) {
        child->Clear();
        child->Add(Value);
    } else {
        child->Put(0, Value);
    }
}

int TQueryList::GetIntValueByKey(const QString& Key, int Default)
{
    return StrToIntDef(GetValueByKey(Key, QString()), Default);
}

void TQueryList::SetIntValueByKey(const QString& Key, int Value)
{
    SetValueByKey(Key, QString::number(Value));
}

double TQueryList::GetFloatValueByKey(const QString& Key, double Default)
{
    double value = 0;
    return QueryList::TryStrToFloat(GetValueByKey(Key, QString()), &value) ? value : Default;
}

void TQueryList::SetFloatValueByKey(const QString& Key, double Value)
{
    SetValueByKey(Key, FloatToStr(Value));
}

bool TQueryList::IsKeyEnabled(const QString& Key)
{
    return GetValueByKey(Key, QString()) != QStringLiteral("0");
}

bool QueryList::TryStrToFloat(const QString& s, double* Res)
{
    QString text = Trim(s);
    const qsizetype comma = text.indexOf(u',');
    if (comma >= 0) text[comma] = u'.';
    // Optional sign, digits with one optional ".", optional exponent; at least one mantissa digit.
    qsizetype i = 0;
    const qsizetype n = text.size();
    auto digits = [&] {
        const qsizetype from = i;
        while (i < n && text[i] >= u'0' && text[i] <= u'9')
            ++i;
        return i - from;
    };
    if (i < n && (text[i] == u'+' || text[i] == u'-')) ++i;
    qsizetype mantissa = digits();
    if (i < n && text[i] == u'.') {
        ++i;
        mantissa += digits();
    }
    if (mantissa == 0) return false;
    if (i < n && (text[i] == u'e' || text[i] == u'E')) {
        ++i;
        if (i < n && (text[i] == u'+' || text[i] == u'-')) ++i;
        if (digits() == 0) return false;
    }
    if (i != n) return false;
    bool ok = false;
    const double value = QLocale::c().toDouble(text, &ok);
    if (!ok) return false;
    if (Res) *Res = value;
    return true;
}

// ================================================================ paths

TStrings* TQueryList::FindItemsByPath(const QString& Path, QChar Delimiter, bool DoCreate)
{
    if (DoCreate && !FNewAsQueryList) return nullptr;
    TQueryList* list = this;
    int pos = 1;
    while (pos <= Path.size() && list) {
        const QString key = ExtractToken(Path, pos, Delimiter);
        list = dynamic_cast<TQueryList*>(list->FindItemStrings(key, DoCreate, qlNewQueryList));
    }
    return list;
}

TQueryList* TQueryList::FindListByPath(const QString& Path, QChar Delimiter, bool DoCreate)
{
    return QueryListOf(FindItemsByPath(Path, Delimiter, DoCreate));
}

TStrings* TQueryList::FindItemsByStrArray(const TStringDynArray& Path, bool DoCreate)
{
    if (Path.isEmpty()) return nullptr;
    TQueryList* list = this;
    for (qsizetype i = 0; i < Path.size() && list; ++i)
        list = dynamic_cast<TQueryList*>(list->FindItemStrings(Path[i], DoCreate, qlNewQueryList));
    return list;
}

TQueryList* TQueryList::FindListByStrArray(const TStringDynArray& Path, bool DoCreate)
{
    return QueryListOf(FindItemsByStrArray(Path, DoCreate));
}

TStrings* TQueryList::FindItemsByArray(const QVariantList& Path, bool DoCreate)
{
    TStringDynArray keys;
    keys.reserve(Path.size());
    for (const QVariant& v : Path)
        keys << v.toString();
    return FindItemsByStrArray(keys, DoCreate);
}

TStrings* TQueryList::FindItemsAndTextByStrArray(const TStringDynArray& Path, QString& AText)
{
    AText.clear();
    TStrings* list = FindItemsByStrArray(Path, false);
    if (!list || list->Count() != 1) return nullptr;
    AText = list->Get(0);
    return StringsOf(list->GetSlot(0));
}

QString TQueryList::FindStrByPath(const QString& Path, QChar Delimiter, int Index, const QString& Skip)
{
    return ValueFromItems(FindItemsByPath(Path, Delimiter, false), Index, Skip);
}

QString TQueryList::FindStrByArray(const QVariantList& Path, int Index, const QString& Skip)
{
    return ValueFromItems(FindItemsByArray(Path, false), Index, Skip);
}

QString TQueryList::FindStrByStrArray(const TStringDynArray& Path, int Index, const QString& Skip)
{
    return ValueFromItems(FindItemsByStrArray(Path, false), Index, Skip);
}

QString TQueryList::GetValueByPath(const QString& Path, const QString& DefValue, QChar Delim)
{
    const QString value = FirstLine(FindItemsByPath(Path, Delim, FCreateIfNil));
    return value.isEmpty() ? DefValue : value;
}

void TQueryList::SetValueByPath(const QString& Path, const QString& Value, QChar Delim)
{
    TStrings* list = FindItemsByPath(Path, Delim, true);
    if (!list) return;
    if (list->Count() == 0) {
        list->Add(Value);
    } else if (static_cast<TStringList*>(list)->Sorted()) { // the walk yields query lists only
        // A sorted list cannot change a line in place: the new value takes its sorted place.
        list->Delete(0);
        list->Add(Value);
    } else {
        list->Put(0, Value);
    }
}

int TQueryList::GetIntValueByPath(const QString& Path, int Default, QChar Delim)
{
    return StrToIntDef(GetValueByPath(Path, QString(), Delim), Default);
}

void TQueryList::SetIntValueByPath(const QString& Path, int Value, QChar Delim)
{
    SetValueByPath(Path, QString::number(Value), Delim);
}

TStrings* TQueryList::AssignValuesByArray(const TStringDynArray& Path, const TStringDynArray& Values,
                                          bool DoCreate)
{
    TStrings* list = FindItemsByStrArray(Path, DoCreate);
    if (list) AssignFromArray(*list, Values);
    return list;
}

TStrings* TQueryList::AssignValuesByPath(const QString& Path, QChar PathDelim, const TStringDynArray& Values,
                                         bool DoCreate)
{
    TStrings* list = FindItemsByPath(Path, PathDelim, DoCreate);
    if (list) AssignFromArray(*list, Values);
    return list;
}

TStrings* TQueryList::AssignValuesByPath(const QString& Path, QChar PathDelim, const QString& Values,
                                         QChar ValueDelim, bool DoCreate)
{
    TStringDynArray values;
    TStringFuncs::Split(values, Values, QString(ValueDelim), false);
    return AssignValuesByPath(Path, PathDelim, values, DoCreate);
}

TQueryList* TQueryList::AddChild(const QString& AParent, const QString& AChild)
{
    return FindListByStrArray({AParent, AChild}, true);
}

QString TQueryList::PathFromRoot(QChar Delimiter) const
{
    QString r;
    const TQueryList* list = this;
    for (const TQueryList* owner = FOwner; owner; list = owner, owner = owner->FOwner) {
        const int index = owner->IndexOfObject(list);
        if (index >= 0) r = owner->Get(index) + Delimiter + r;
    }
    r.chop(1);
    return r;
}

QString TQueryList::IndexPathFromRoot(QChar Delimiter) const
{
    QString r;
    const TQueryList* list = this;
    for (const TQueryList* owner = FOwner; owner; list = owner, owner = owner->FOwner) {
        const int index = owner->IndexOfObject(list);
        if (index >= 0) r = QString::number(index) + Delimiter + r;
    }
    r.chop(1);
    return r;
}

bool GetPropNameAndValue(const TStrings* Owner, int Index, QString& PropName, QString& PropValue)
{
    if (!Owner || Index < 0 || Index >= Owner->Count()) return false;
    const TStrings* list = TQueryList::StringsOrNil(Owner->GetSlot(Index));
    if (!list) return false;
    PropName = Owner->Get(Index);
    while (list->Count() == 1) {
        const TListSlot slot = list->GetSlot(0);
        if (IsEmptySlot(slot)) {
            PropValue = list->Get(0);
            return true;
        }
        const TStrings* next = TQueryList::StringsOrNil(slot);
        if (!next) return false;
        PropName += u'.' + list->Get(0);
        list = next;
    }
    return false;
}

// ================================================================ whole-level edits

void TQueryList::RenumberItems(const QString& ItemFormat, int Shift)
{
    if (!ItemFormat.contains(u'%')) return;
    // Formatted first, so a format that does not fit leaves every key as it was.
    QStringList keys;
    for (int i = 0; i < Count(); ++i)
        keys << Format(ItemFormat, {i + Shift});
    TUpdateBracket bracket(*this);
    for (int i = 0; i < Count(); ++i)
        Put(i, keys[i]);
}

void TQueryList::DeleteNotFoundItems(const TStrings& SearchList)
{
    TUpdateBracket bracket(*this);
    for (int i = Count() - 1; i >= 0; --i)
        if (SearchList.IndexOf(Get(i)) < 0) DeleteItemByIndex(i);
}

void TQueryList::SortChildren()
{
    for (int i = 0; i < Count(); ++i)
        if (TQueryList* child = QueryChildAt(*this, i)) child->Sort();
}

TStringDynArray TQueryList::ChildrenToArray() const
{
    TStringDynArray r;
    r.reserve(Count());
    for (int i = 0; i < Count(); ++i) {
        const TStrings* child = StringsOrNil(GetSlot(i));
        r << (child ? Trim(child->Text()).replace(u'"', u' ') : QString());
    }
    return r;
}

// ================================================================ token masks

bool IsTokenable(const QString& s)
{
    return s.contains(u'%');
}

bool IsSkippable(const QString& s)
{
    return s.startsWith(u'@');
}

int RangePos(const QString& s)
{
    return Pos(QStringLiteral("-"), s);
}

void ReplaceTokensWithValue(const QString& Mask, const QString& Value, int AStart, int ALength, TStrings& Res)
{
    const int p = RangePos(Value);
    if (p <= 1) {
        Res.Add(ReplacedAt(Mask, AStart, ALength, Value));
        return;
    }
    const int first = StrToIntDef(Copy(Value, 1, p - 1), -1);
    const int last = StrToIntDef(Copy(Value, p + 1, int(Value.size())), -1);
    if (first < 0 || last < first) return;
    if (qint64(last) - first >= MaxRangeValues)
        throw Exception::ConvertError(QStringLiteral("Range '%1' has too many values").arg(Value));
    for (qint64 v = first; v <= last; ++v)
        Res.Add(ReplacedAt(Mask, AStart, ALength, QString::number(v)));
}

void ReplaceTokensWithMaskExt(const TQueryList* QList, const QString& Mask, const QString& Token,
                              const QString& Value, TStrings& Res)
{
    const int aStart = Token.isEmpty() ? 0 : Pos(Token, Mask);
    const int aLength = int(Token.size());
    if (!QList) {
        if (aStart > 0 && aLength > 0 && !Value.isEmpty())
            ReplaceTokensWithValue(Mask, Value, aStart, aLength, Res);
        return;
    }
    for (int i = 0; i < QList->Count(); ++i) {
        const QString s = QList->Get(i);
        const TQueryList* child = TQueryList::QueryListOf(TQueryList::StringsOf(QList->GetSlot(i)));
        if (!child)
            ReplaceTokensWithMaskExt(nullptr, Mask, Token, s, Res); // s is a value of Token
        else if (aStart > 0 && aLength > 0)
            ReplaceTokensWithMaskExt(child, ReplacedAt(Mask, aStart, aLength, s), QString(), QString(), Res);
        else
            ReplaceTokensWithMaskExt(child, Mask, s, QString(), Res); // s is a token, its children values
    }
}

void ReplaceTokensWithList(const TQueryList* QList, TStrings& Res)
{
    if (!QList) return;
    for (int i = 0; i < QList->Count(); ++i) {
        const QString key = QList->Get(i);
        if (IsSkippable(key)) continue;
        if (!IsTokenable(key)) {
            Res.Add(key);
            continue;
        }
        const TQueryList* tokens = TQueryList::QueryListOf(TQueryList::StringsOf(QList->GetSlot(i)));
        if (tokens) ReplaceTokensWithMaskExt(tokens, key, QString(), QString(), Res);
    }
}

void TQueryList::ReplaceTokens(TStrings& Res, bool DoClear)
{
    if (DoClear) Res.Clear();
    ReplaceTokensWithList(this, Res);
}

// ================================================================ filtering

void TQueryList::FilterItems(TStrings& Dest, const QString& Root, const QString& Key, const QString& Value,
                             bool Equal, const QString& SelKeys, const QString& NodePath, bool NumberAsObject)
{
    struct TSelection
    {
        QString key;
        QString format;
    };
    std::vector<TSelection> selection;
    if (!SelKeys.isEmpty()) {
        for (const QString& entry : SelKeys.split(u'|')) {
            TSelection s;
            SplitStrByChar(entry, s.key, s.format, u'=', false);
            selection.push_back(s);
        }
    }
    const bool always = Key == QStringLiteral("@Always") && Value == QStringLiteral("1");

    TUpdateBracket bracket(Dest);
    Dest.Clear();
    for (int i = 0; i < Count(); ++i) {
        if (!Root.isEmpty() && Get(i) != Root) continue;
        TQueryList* item = QueryChildAt(*this, i);
        if (item && !NodePath.isEmpty())
            item = dynamic_cast<TQueryList*>(item->FindItemsByPath(NodePath, u'|', false));
        if (!item) continue;
        if (!always && (item->GetValueByPath(Key, QString(), u'|') == Value) != Equal) continue;
        if (selection.empty()) {
            Dest.AddIntObject(Get(i), i);
            continue;
        }
        QStringList fields;
        QString firstText;
        for (std::size_t k = 0; k < selection.size(); ++k) {
            QString text = item->GetValueByKey(selection[k].key, QString());
            if ((text.isEmpty() || text == QStringLiteral("\"\"")) && !selection[k].format.isEmpty())
                text = Format(selection[k].format, {i + 1});
            if (k == 0)
                firstText = text;
            else if (text == firstText)
                continue;
            if (!text.isEmpty()) fields << text;
        }
        const QString joined = fields.join(u'|');
        if (NumberAsObject)
            Dest.AddIntObject(joined, i);
        else
            Dest.Add(joined);
    }
}

// ================================================================ group lists

TQueryGroupList::TQueryGroupList()
{
    FNewAsQueryList = true;
}

TQueryGroupList::TQueryGroupList(TQueryList* AOwner, bool ANewAsQueryList, bool ACreateIfNil,
                                 TEncoding* AEncoding)
    : TQueryList(AOwner, ANewAsQueryList, ACreateIfNil, AEncoding)
{}

int TQueryGroupList::FindValueIndex(const QString& Root, const QString& Key, const QString& Value,
                                    const QString& Options)
{
    if (Options.isEmpty() || Options.size() > 2) return 0;
    auto* groups = dynamic_cast<TQueryList*>(FindItemsByStrArray({Root, Key}, false));
    if (!groups) return 0;
    for (qsizetype g = 0; g < Options.size(); ++g) {
        const TStrings* group = groups->GetItemStrings(QString(Options[g]));
        const int p = group ? group->IndexOf(Value) : -1;
        if (p >= 0) return g == 0 ? -(p + 1) : p + 1;
    }
    return 0;
}

int TQueryGroupList::AddValue(const QString& Root, const QString& Key, const QString& Value, QChar Option)
{
    TStrings* group = FindItemsByStrArray({Root, Key, QString(Option)}, true);
    if (!group || group->IndexOf(Value) >= 0) return 0;
    return group->Add(Value) + 1;
}

TQuerySortedList::TQuerySortedList()
{
    SetSorted(true);
    FCreateSorted = true;
}

// ================================================================ traversal

void EnumChildrenWithProc(TQueryList* QList, const QString& Name, const TObjNameEnableProc& Proc)
{
    if (!Proc) return;
    Proc(QList, Name);
    if (!QList) return;
    for (int i = 0; i < QList->Count(); ++i)
        if (TQueryList* child = QueryChildAt(*QList, i)) EnumChildrenWithProc(child, QList->Get(i), Proc);
}

void EnumQueryChildren(TQueryList* QList, const QString& Name, const TQueryEnableFunc& Func)
{
    if (!Func || !Func(QList, Name) || !QList) return;
    for (int i = 0; i < QList->Count(); ++i)
        if (TQueryList* child = QueryChildAt(*QList, i)) EnumQueryChildren(child, QList->Get(i), Func);
}

void EnumQueryChildrenWithValue(TQueryList* QList, const QString& Name, QString& Value,
                                const TQueryEnableValueFunc& Func)
{
    if (!Func || !Func(QList, Name, Value) || !QList) return;
    for (int i = 0; i < QList->Count(); ++i)
        if (TQueryList* child = QueryChildAt(*QList, i))
            EnumQueryChildrenWithValue(child, QList->Get(i), Value, Func);
}

void EnumQueryChildrenWithPath(TQueryList* QList, const QString& Name, const QString& Path,
                               const TQueryEnablePathValueFunc& Func)
{
    QString value;
    if (!Func || !Func(QList, Name, Path, value) || !QList) return;
    for (int i = 0; i < QList->Count(); ++i)
        if (TQueryList* child = QueryChildAt(*QList, i))
            EnumQueryChildrenWithPath(child, QList->Get(i), Path + value, Func);
}

bool ParseQueryChildren(TQueryList* QList, const QString& Name, const TQueryEnableFunc& Func)
{
    if (!Func) return false;
    const bool result = Func(QList, Name);
    if (result && QList)
        for (int i = 0; i < QList->Count(); ++i)
            if (TQueryList* child = QueryChildAt(*QList, i))
                if (!ParseQueryChildren(child, QList->Get(i), Func)) break;
    return result;
}

void SelectChildrenToArray(TQueryList* QList, TQueryListArray& Res, const TNameEnableFunc& SelectFunc)
{
    Res.clear();
    if (!QList || !SelectFunc) return;
    std::function<void(TQueryList&)> walk = [&](TQueryList& list) {
        for (int i = 0; i < list.Count(); ++i) {
            TQueryList* child = QueryChildAt(list, i);
            if (!child) continue;
            const QString name = list.Get(i);
            if (!name.isEmpty() && SelectFunc(name)) Res.push_back(child);
            walk(*child);
        }
    };
    walk(*QList);
    std::sort(Res.begin(), Res.end(), std::less<TQueryList*>());
    Res.erase(std::unique(Res.begin(), Res.end()), Res.end());
}

bool QuickFindItemPosition(const TIntegerDynArray& List, int Count, int Item, int& Index)
{
    Count = std::clamp(Count, 0, int(List.size()));
    const auto begin = List.cbegin();
    const auto at = std::lower_bound(begin, begin + Count, Item);
    Index = int(at - begin);
    return Index < Count && *at == Item;
}

// ================================================================ temporary lists

void ProcessProcWithQueryList(const std::function<void(TQueryGroupList*)>& Proc)
{
    TQueryGroupList list;
    if (Proc) Proc(&list);
}

void ProcessProcWithQueryList2(const std::function<void(TQueryGroupList*, TQueryGroupList*)>& Proc)
{
    TQueryGroupList list1;
    TQueryGroupList list2;
    if (Proc) Proc(&list1, &list2);
}

void ProcessProcWithQueryListArray(int Count, const TQueryListArrayProc& Proc)
{
    std::vector<std::unique_ptr<TQueryGroupList>> owned;
    TQueryListArray lists;
    for (int i = 0; i < Count; ++i) {
        owned.push_back(std::make_unique<TQueryGroupList>());
        lists.push_back(owned.back().get());
    }
    if (Proc) Proc(lists);
}
