#include "TStrings.h"

#include "Exception.h"
#include "SysUtils.h"
#include "TEncoding.h"

#include <QFile>
#include <QIODevice>
#include <algorithm>

// ================================================================ TStrings

void TStrings::Put(int index, const QString& s)
{
    const TListSlot slot = GetSlot(index);
    Delete(index);
    InsertItem(index, s, slot);
}

TObject* TStrings::Objects(int index) const
{
    const TListSlot slot = GetSlot(index);
    const auto* p = std::get_if<TObject*>(&slot);
    return p ? *p : nullptr;
}

QObject* TStrings::QObjects(int index) const
{
    const TListSlot slot = GetSlot(index);
    const auto* p = std::get_if<QObject*>(&slot);
    return p ? *p : nullptr;
}

std::intptr_t TStrings::IntObjects(int index) const
{
    const TListSlot slot = GetSlot(index);
    const auto* p = std::get_if<std::intptr_t>(&slot);
    return p ? *p : 0;
}

int TStrings::Add(const QString& s)
{
    return AddSlot(s, TListSlot());
}

int TStrings::AddSlot(const QString& s, const TListSlot& slot)
{
    const int index = Count();
    InsertItem(index, s, slot);
    return index;
}

void TStrings::AddStrings(const TStrings& source)
{
    BeginUpdate();
    for (int i = 0; i < source.Count(); ++i)
        AddSlot(source.Get(i), source.GetSlot(i));
    EndUpdate();
}

void TStrings::AddStrings(const QStringList& source)
{
    BeginUpdate();
    for (const QString& s : source)
        Add(s);
    EndUpdate();
}

void TStrings::Assign(const TStrings& source)
{
    if (&source == this)
        return;
    BeginUpdate();
    Clear();
    fNameValueSeparator = source.fNameValueSeparator;
    fDelimiter = source.fDelimiter;
    fQuoteChar = source.fQuoteChar;
    fStrictDelimiter = source.fStrictDelimiter;
    AddStrings(source);
    EndUpdate();
}

void TStrings::Exchange(int index1, int index2)
{
    CheckIndex(index1);
    CheckIndex(index2);
    BeginUpdate();
    const QString s1 = Get(index1);
    const TListSlot o1 = GetSlot(index1);
    Put(index1, Get(index2));
    PutSlot(index1, GetSlot(index2));
    Put(index2, s1);
    PutSlot(index2, o1);
    EndUpdate();
}

void TStrings::Move(int curIndex, int newIndex)
{
    if (curIndex == newIndex)
        return;
    CheckIndex(curIndex);
    CheckIndex(newIndex);
    BeginUpdate();
    const QString s = Get(curIndex);
    const TListSlot slot = GetSlot(curIndex);
    PutSlot(curIndex, TListSlot()); // the slot travels; deleting must not free it
    Delete(curIndex);
    InsertItem(newIndex, s, slot);
    EndUpdate();
}

int TStrings::IndexOf(const QString& s) const
{
    for (int i = 0; i < Count(); ++i)
        if (CompareStrings(Get(i), s) == 0)
            return i;
    return -1;
}

int TStrings::IndexOfObject(const TObject* obj) const
{
    for (int i = 0; i < Count(); ++i)
        if (Objects(i) == obj)
            return i;
    return -1;
}

bool TStrings::Equals(const TStrings& other) const
{
    if (Count() != other.Count())
        return false;
    for (int i = 0; i < Count(); ++i)
        if (Get(i) != other.Get(i))
            return false;
    return true;
}

QString TStrings::Names(int index) const
{
    const QString s = Get(index);
    const qsizetype p = s.indexOf(fNameValueSeparator);
    return p > 0 ? s.left(p) : QString();
}

QString TStrings::ValueFromIndex(int index) const
{
    const QString s = Get(index);
    const qsizetype p = s.indexOf(fNameValueSeparator);
    return p >= 0 ? s.mid(p + 1) : QString();
}

void TStrings::SetValueFromIndex(int index, const QString& value)
{
    if (value.isEmpty()) {
        Delete(index);
        return;
    }
    Put(index, Names(index) + fNameValueSeparator + value);
}

int TStrings::IndexOfName(const QString& name) const
{
    for (int i = 0; i < Count(); ++i) {
        const QString s = Get(i);
        const qsizetype p = s.indexOf(fNameValueSeparator);
        if (p >= 0 && CompareStrings(s.left(p), name) == 0)
            return i;
    }
    return -1;
}

QString TStrings::Values(const QString& name) const
{
    const int i = IndexOfName(name);
    return i >= 0 ? ValueFromIndex(i) : QString();
}

void TStrings::SetValue(const QString& name, const QString& value)
{
    const int i = IndexOfName(name);
    if (value.isEmpty()) {
        if (i >= 0)
            Delete(i);
        return;
    }
    if (i < 0)
        Add(name + fNameValueSeparator + value);
    else
        Put(i, name + fNameValueSeparator + value);
}

QString TStrings::Text() const
{
    QString r;
    for (int i = 0; i < Count(); ++i) {
        r += Get(i);
        r += QStringLiteral("\r\n");
    }
    return r;
}

void TStrings::SetText(const QString& text)
{
    BeginUpdate();
    Clear();
    qsizetype start = 0;
    const qsizetype n = text.size();
    while (start < n) {
        qsizetype p = start;
        while (p < n && text[p] != u'\r' && text[p] != u'\n')
            ++p;
        Add(text.mid(start, p - start));
        if (p < n && text[p] == u'\r')
            ++p;
        if (p < n && text[p] == u'\n')
            ++p;
        start = p;
    }
    EndUpdate();
}

QStringList TStrings::ToStringList() const
{
    QStringList r;
    r.reserve(Count());
    for (int i = 0; i < Count(); ++i)
        r << Get(i);
    return r;
}

// ---------------------------------------------------------------- delimited text

QString TStrings::DelimitedText() const
{
    QString r;
    for (int i = 0; i < Count(); ++i) {
        const QString s = Get(i);
        // An empty item needs no quotes: two delimiters in a row read back as an empty item.
        bool quote = s.contains(fQuoteChar) || s.contains(fDelimiter);
        if (!fStrictDelimiter)
            for (QChar c : s)
                if (c.unicode() <= 32)
                    quote = true;
        if (i > 0)
            r += fDelimiter;
        if (quote && fQuoteChar != QChar(0)) {
            QString q = s;
            q.replace(fQuoteChar, QString(2, fQuoteChar));
            r += fQuoteChar + q + fQuoteChar;
        } else {
            r += s;
        }
    }
    if (Count() == 1 && r.isEmpty() && fQuoteChar != QChar(0))
        r = QString(2, fQuoteChar);
    return r;
}

void TStrings::SetDelimitedText(const QString& text)
{
    auto isSep = [this](QChar c) { return c == fDelimiter || (!fStrictDelimiter && c.unicode() <= 32); };
    BeginUpdate();
    Clear();
    qsizetype p = 0;
    const qsizetype n = text.size();
    if (!fStrictDelimiter)
        while (p < n && text[p].unicode() <= 32 && text[p] != fDelimiter)
            ++p;
    while (p < n) {
        QString item;
        if (fQuoteChar != QChar(0) && text[p] == fQuoteChar) {
            ++p;
            while (p < n) {
                if (text[p] == fQuoteChar) {
                    if (p + 1 < n && text[p + 1] == fQuoteChar) {
                        item += fQuoteChar;
                        p += 2;
                        continue;
                    }
                    ++p;
                    break;
                }
                item += text[p++];
            }
            while (p < n && !isSep(text[p]))
                item += text[p++];
        } else {
            while (p < n && !isSep(text[p]))
                item += text[p++];
        }
        Add(item);
        if (!fStrictDelimiter)
            while (p < n && text[p].unicode() <= 32 && text[p] != fDelimiter)
                ++p;
        if (p < n && text[p] == fDelimiter) {
            ++p;
            if (p == n)
                Add(QString());
            if (!fStrictDelimiter)
                while (p < n && text[p].unicode() <= 32 && text[p] != fDelimiter)
                    ++p;
        }
    }
    EndUpdate();
}

QString TStrings::CommaText() const
{
    return DelimitedText();
}

void TStrings::SetCommaText(const QString& text)
{
    SetDelimitedText(text);
}

// ---------------------------------------------------------------- comparison, updates

int TStrings::CompareStrings(const QString& s1, const QString& s2) const
{
    return fCaseSensitive ? AnsiCompareStr(s1, s2) : AnsiCompareText(s1, s2);
}

void TStrings::BeginUpdate()
{
    if (fUpdateCount++ == 0)
        SetUpdateState(true);
}

void TStrings::EndUpdate()
{
    if (fUpdateCount > 0 && --fUpdateCount == 0) {
        SetUpdateState(false);
        Changed();
    }
}

void TStrings::Changed()
{
    if (fUpdateCount == 0 && OnChange)
        OnChange(this);
}

void TStrings::Changing()
{
    if (fUpdateCount == 0 && OnChanging)
        OnChanging(this);
}

void TStrings::CheckIndex(int index) const
{
    if (index < 0 || index >= Count())
        throw Exception::ListIndexError(index);
}

void TStrings::CheckInsertIndex(int index) const
{
    if (index < 0 || index > Count())
        throw Exception::ListIndexError(index);
}

// ---------------------------------------------------------------- files and streams

void TStrings::LoadFromFile(const QString& fileName, TEncoding* encoding)
{
    QFile file(fileName);
    if (!file.open(QIODevice::ReadOnly))
        throw Exception(QStringLiteral("Cannot open file \"%1\". %2").arg(fileName, file.errorString()),
                        ExceptionKind::File);
    LoadFromStream(file, encoding);
}

void TStrings::SaveToFile(const QString& fileName, TEncoding* encoding) const
{
    QFile file(fileName);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        throw Exception(QStringLiteral("Cannot create file \"%1\". %2").arg(fileName, file.errorString()),
                        ExceptionKind::File);
    SaveToStream(file, encoding);
}

void TStrings::LoadFromStream(QIODevice& stream, TEncoding* encoding)
{
    const QByteArray bytes = stream.readAll();
    const int skip = TEncoding::GetBufferEncoding(bytes, encoding);
    fEncoding = encoding;
    SetText(encoding->GetString(bytes.mid(skip)));
}

void TStrings::SaveToStream(QIODevice& stream, TEncoding* encoding) const
{
    if (!encoding)
        encoding = TEncoding::Default();
    QByteArray bytes;
    if (fWriteBOM)
        bytes = encoding->GetPreamble();
    bytes += encoding->GetBytes(Text());
    if (stream.write(bytes) != bytes.size())
        throw Exception(QStringLiteral("Stream write error"), ExceptionKind::Stream);
}

// ================================================================ TStringList

TStringList::~TStringList()
{
    if (fOwnsObjects)
        for (const Item& item : fItems)
            FreeSlot(item.slot);
}

void TStringList::FreeSlot(const TListSlot& slot) const
{
    if (const auto* p = std::get_if<TObject*>(&slot))
        delete *p;
}

QString TStringList::Get(int index) const
{
    CheckIndex(index);
    return fItems[std::size_t(index)].text;
}

void TStringList::Put(int index, const QString& s)
{
    if (fSorted)
        throw Exception(QStringLiteral("Operation not allowed on sorted list"), ExceptionKind::ListIndex);
    CheckIndex(index);
    Changing();
    fItems[std::size_t(index)].text = s;
    Changed();
}

TListSlot TStringList::GetSlot(int index) const
{
    CheckIndex(index);
    return fItems[std::size_t(index)].slot;
}

void TStringList::PutSlot(int index, const TListSlot& slot)
{
    CheckIndex(index);
    Changing();
    fItems[std::size_t(index)].slot = slot;
    Changed();
}

void TStringList::InsertItem(int index, const QString& s, const TListSlot& slot)
{
    CheckInsertIndex(index);
    Changing();
    fItems.insert(fItems.begin() + index, Item{s, slot});
    Changed();
}

void TStringList::Delete(int index)
{
    CheckIndex(index);
    Changing();
    const TListSlot slot = fItems[std::size_t(index)].slot;
    fItems.erase(fItems.begin() + index);
    if (fOwnsObjects)
        FreeSlot(slot);
    Changed();
}

void TStringList::Clear()
{
    if (fItems.empty())
        return;
    Changing();
    std::vector<Item> old;
    old.swap(fItems);
    if (fOwnsObjects)
        for (const Item& item : old)
            FreeSlot(item.slot);
    Changed();
}

int TStringList::AddSlot(const QString& s, const TListSlot& slot)
{
    if (!fSorted)
        return TStrings::AddSlot(s, slot);
    int index;
    if (Find(s, index)) {
        if (fDuplicates == TDuplicates::dupIgnore)
            return index;
        if (fDuplicates == TDuplicates::dupError)
            throw Exception(QStringLiteral("String list does not allow duplicates"), ExceptionKind::ListIndex);
    }
    InsertItem(index, s, slot);
    return index;
}

int TStringList::IndexOf(const QString& s) const
{
    if (!fSorted)
        return TStrings::IndexOf(s);
    int index;
    return Find(s, index) ? index : -1;
}

bool TStringList::Find(const QString& s, int& index) const
{
    // Lower bound: the first item not below s, so duplicates yield the first of them.
    int lo = 0, hi = Count();
    while (lo < hi) {
        const int mid = lo + (hi - lo) / 2;
        if (CompareStrings(fItems[std::size_t(mid)].text, s) < 0)
            lo = mid + 1;
        else
            hi = mid;
    }
    index = lo;
    return lo < Count() && CompareStrings(fItems[std::size_t(lo)].text, s) == 0;
}

void TStringList::Exchange(int index1, int index2)
{
    CheckIndex(index1);
    CheckIndex(index2);
    Changing();
    std::swap(fItems[std::size_t(index1)], fItems[std::size_t(index2)]);
    Changed();
}

void TStringList::SetSorted(bool on)
{
    if (fSorted == on)
        return;
    if (on)
        Sort();
    fSorted = on;
}

void TStringList::SetCaseSensitive(bool on)
{
    if (on == CaseSensitive())
        return;
    TStrings::SetCaseSensitive(on);
    if (fSorted)
        Sort();
}

void TStringList::Sort()
{
    Changing();
    std::stable_sort(fItems.begin(), fItems.end(),
                     [this](const Item& a, const Item& b) { return CompareStrings(a.text, b.text) < 0; });
    Changed();
}

void TStringList::CustomSort(const std::function<int(TStringList&, int, int)>& compare)
{
    if (fItems.size() < 2)
        return;
    // Sort a permutation of indexes so the caller's comparison sees the list as it stands.
    std::vector<int> order(fItems.size());
    for (std::size_t i = 0; i < order.size(); ++i)
        order[i] = int(i);
    std::stable_sort(order.begin(), order.end(), [&](int a, int b) { return compare(*this, a, b) < 0; });
    Changing();
    std::vector<Item> sorted;
    sorted.reserve(fItems.size());
    for (int i : order)
        sorted.push_back(fItems[std::size_t(i)]);
    fItems.swap(sorted);
    Changed();
}
