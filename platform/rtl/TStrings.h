#pragma once

#include "TObject.h"

#include <QString>
#include <QStringList>
#include <cstdint>
#include <functional>
#include <variant>
#include <vector>

class QIODevice;
class QObject;
class TEncoding;

// What an item of a string list carries besides its text: nothing, an object of ours, a Qt object,
// or a plain number. A number is never turned into a pointer.
using TListSlot = std::variant<std::monostate, TObject*, QObject*, std::intptr_t>;

enum class TDuplicates { dupIgnore, dupAccept, dupError };

// An ordered list of strings, each with one object slot (the platform's abstract string list).
// Subclasses provide the storage; everything else is built on the few virtual accessors.
class TStrings : public TObject
{
public:
    TStrings() = default;
    ~TStrings() override = default;

    // --- storage, provided by subclasses ---
    virtual int Count() const = 0;
    virtual QString Get(int index) const = 0;
    virtual void Put(int index, const QString& s);
    virtual TListSlot GetSlot(int index) const = 0;
    virtual void PutSlot(int index, const TListSlot& slot) = 0;
    virtual void InsertItem(int index, const QString& s, const TListSlot& slot) = 0;
    virtual void Delete(int index) = 0;
    virtual void Clear() = 0;

    // --- items ---
    QString Strings(int index) const { return Get(index); }
    QString operator[](int index) const { return Get(index); }
    TObject* Objects(int index) const;      // nullptr unless the slot holds a TObject
    QObject* QObjects(int index) const;     // nullptr unless the slot holds a QObject
    std::intptr_t IntObjects(int index) const; // 0 unless the slot holds a number
    void SetObject(int index, TObject* obj) { PutSlot(index, TListSlot(obj)); }
    void SetQObject(int index, QObject* obj) { PutSlot(index, TListSlot(obj)); }
    void SetIntObject(int index, std::intptr_t value) { PutSlot(index, TListSlot(value)); }

    virtual int Add(const QString& s);
    int AddObject(const QString& s, TObject* obj) { return AddSlot(s, TListSlot(obj)); }
    int AddObject(const QString& s, QObject* obj) { return AddSlot(s, TListSlot(obj)); }
    int AddObject(const QString& s, std::nullptr_t) { return AddSlot(s, TListSlot()); }
    int AddIntObject(const QString& s, std::intptr_t value) { return AddSlot(s, TListSlot(value)); }
    virtual int AddSlot(const QString& s, const TListSlot& slot);
    void Insert(int index, const QString& s) { InsertItem(index, s, TListSlot()); }
    void InsertObject(int index, const QString& s, TObject* obj) { InsertItem(index, s, TListSlot(obj)); }
    virtual void AddStrings(const TStrings& source);
    void AddStrings(const QStringList& source);
    virtual void Assign(const TStrings& source);
    virtual void Exchange(int index1, int index2);
    virtual void Move(int curIndex, int newIndex);
    virtual int IndexOf(const QString& s) const;
    int IndexOfObject(const TObject* obj) const;
    bool Equals(const TStrings& other) const;

    // --- name=value pairs ---
    QChar NameValueSeparator() const { return fNameValueSeparator; }
    void SetNameValueSeparator(QChar c) { fNameValueSeparator = c; }
    QString Names(int index) const;          // "" when the line has no separator
    QString ValueFromIndex(int index) const; // the whole line when it has no separator... see .cpp
    void SetValueFromIndex(int index, const QString& value);
    QString Values(const QString& name) const;
    void SetValue(const QString& name, const QString& value); // an empty value removes the entry
    virtual int IndexOfName(const QString& name) const;

    // --- whole text ---
    QString Text() const;  // every line followed by CR LF
    virtual void SetText(const QString& text); // splits at CR, LF or CR LF; a final break adds no line
    QStringList ToStringList() const;

    // --- delimited text ---
    QChar Delimiter() const { return fDelimiter; }
    void SetDelimiter(QChar c) { fDelimiter = c; }
    QChar QuoteChar() const { return fQuoteChar; }
    void SetQuoteChar(QChar c) { fQuoteChar = c; }
    bool StrictDelimiter() const { return fStrictDelimiter; }
    void SetStrictDelimiter(bool on) { fStrictDelimiter = on; }
    QString DelimitedText() const;
    void SetDelimitedText(const QString& text);
    QString CommaText() const;
    void SetCommaText(const QString& text);

    // --- comparison used by lookups; locale-aware and case-insensitive unless CaseSensitive ---
    bool CaseSensitive() const { return fCaseSensitive; }
    virtual void SetCaseSensitive(bool on) { fCaseSensitive = on; }
    virtual int CompareStrings(const QString& s1, const QString& s2) const;

    // --- update bracket and change notification ---
    void BeginUpdate();
    void EndUpdate();
    int UpdateCount() const { return fUpdateCount; }
    std::function<void(TStrings*)> OnChange;
    std::function<void(TStrings*)> OnChanging;

    // --- files and streams; encoding nullptr means: detect from the byte-order mark, else Default() ---
    virtual void LoadFromFile(const QString& fileName, TEncoding* encoding = nullptr);
    virtual void SaveToFile(const QString& fileName, TEncoding* encoding = nullptr) const;
    virtual void LoadFromStream(QIODevice& stream, TEncoding* encoding = nullptr);
    virtual void SaveToStream(QIODevice& stream, TEncoding* encoding) const;
    // The one-argument writer; lists with their own stream form override it.
    virtual void SaveToStream(QIODevice& stream) const { SaveToStream(stream, fEncoding); }
    bool WriteBOM() const { return fWriteBOM; }
    void SetWriteBOM(bool on) { fWriteBOM = on; }
    // The encoding found by the last load (or set by the owner); not owned.
    TEncoding* LoadedEncoding() const { return fEncoding; }
    void SetLoadedEncoding(TEncoding* encoding) { fEncoding = encoding; }

protected:
    virtual void Changed();
    virtual void Changing();
    virtual void SetUpdateState(bool updating) { (void)updating; }
    void CheckIndex(int index) const;       // raises the list index error when out of range
    void CheckInsertIndex(int index) const; // 0..Count()

private:
    QChar fNameValueSeparator = u'=';
    QChar fDelimiter = u',';
    QChar fQuoteChar = u'"';
    bool fStrictDelimiter = false;
    bool fCaseSensitive = false;
    bool fWriteBOM = true;
    int fUpdateCount = 0;
    TEncoding* fEncoding = nullptr;
};

// The platform string list: items kept in memory, optionally sorted, optionally owning its objects.
class TStringList : public TStrings
{
public:
    TStringList() = default;
    explicit TStringList(bool ownsObjects) : fOwnsObjects(ownsObjects) {}
    ~TStringList() override;

    int Count() const override { return int(fItems.size()); }
    QString Get(int index) const override;
    void Put(int index, const QString& s) override;
    TListSlot GetSlot(int index) const override;
    void PutSlot(int index, const TListSlot& slot) override;
    void InsertItem(int index, const QString& s, const TListSlot& slot) override;
    void Delete(int index) override;
    void Clear() override;
    int AddSlot(const QString& s, const TListSlot& slot) override;
    int IndexOf(const QString& s) const override;
    void Exchange(int index1, int index2) override;

    bool Sorted() const { return fSorted; }
    void SetSorted(bool on);
    TDuplicates Duplicates() const { return fDuplicates; }
    void SetDuplicates(TDuplicates d) { fDuplicates = d; }
    bool OwnsObjects() const { return fOwnsObjects; }
    void SetOwnsObjects(bool on) { fOwnsObjects = on; }
    void SetCaseSensitive(bool on) override;

    // Binary search of a sorted list: true when found; index is the match, or where s would go.
    virtual bool Find(const QString& s, int& index) const;
    virtual void Sort();
    // Stable sort with the caller's comparison of items by index (negative, zero, positive).
    void CustomSort(const std::function<int(TStringList& list, int index1, int index2)>& compare);

protected:
    struct Item
    {
        QString text;
        TListSlot slot;
    };
    std::vector<Item> fItems;

private:
    void FreeSlot(const TListSlot& slot) const;

    bool fSorted = false;
    bool fOwnsObjects = false;
    TDuplicates fDuplicates = TDuplicates::dupIgnore;
};
