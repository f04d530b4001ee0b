#pragma once

#include "Exception.h"
#include "MBRegTypeItems.h"

#include <QList>
#include <functional>
#include <memory>
#include <vector>

class TMBTypeInfo;

// Tells the container that a type is about to be freed, so structure items stop pointing at it.
void TypeItemRemoving(TMBTypeInfo* Owner, const TMBRegTypeColItem* Item);

// An owned collection of one kind of register type. Name lookups are linear and case-sensitive; the
// first match wins.
template <class TItem> class TMBRegTypeCollection
{
public:
    explicit TMBRegTypeCollection(TMBTypeInfo* Owner) : fOwner(Owner) {}
    TMBRegTypeCollection(const TMBRegTypeCollection&) = delete;
    TMBRegTypeCollection& operator=(const TMBRegTypeCollection&) = delete;
    virtual ~TMBRegTypeCollection() { Clear(); }

    TMBTypeInfo* Owner() const { return fOwner; }
    int Count() const { return int(fItems.size()); }

    TItem* Add()
    {
        auto item = std::make_unique<TItem>();
        item->SetCollectionID(fNextID++);
        fItems.push_back(std::move(item));
        return fItems.back().get();
    }
    TItem* GetItem(int Index) const
    {
        CheckIndex(Index);
        return fItems[Index].get();
    }
    TItem* operator[](int Index) const { return GetItem(Index); }
    void SetItem(int Index, const TItem& Item) { GetItem(Index)->Assign(Item); }
    TItem* GetItemByName(const QString& Name) const
    {
        for (const auto& item : fItems)
            if (item->Name() == Name) return item.get();
        return nullptr;
    }
    void SetItemByName(const QString& Name, const TItem& Item)
    {
        if (TItem* target = GetItemByName(Name)) target->Assign(Item);
    }
    void Delete(int Index)
    {
        CheckIndex(Index);
        TypeItemRemoving(fOwner, fItems[Index].get());
        fItems.erase(fItems.begin() + Index);
    }
    void Clear()
    {
        for (const auto& item : fItems)
            TypeItemRemoving(fOwner, item.get());
        fItems.clear();
    }
    // Replaces the items by copies of Source's.
    void Assign(const TMBRegTypeCollection& Source)
    {
        if (&Source == this) return;
        Clear();
        for (const auto& item : Source.fItems)
            Add()->Assign(*item);
    }

    auto begin() const { return fItems.begin(); }
    auto end() const { return fItems.end(); }

private:
    void CheckIndex(int Index) const
    {
        if (Index < 0 || Index >= Count()) throw Exception::ListIndexError(Index);
    }

    TMBTypeInfo* fOwner;
    std::vector<std::unique_ptr<TItem>> fItems;
    int fNextID = 0;
};

class TMBRegTypeLists : public TMBRegTypeCollection<TMBRegTypeList>
{
public:
    using TMBRegTypeCollection::TMBRegTypeCollection;
};

class TMBRegTypeBins : public TMBRegTypeCollection<TMBRegTypeBin>
{
public:
    using TMBRegTypeCollection::TMBRegTypeCollection;
};

class TMBRegTypeNumbers : public TMBRegTypeCollection<TMBRegTypeNumber>
{
public:
    using TMBRegTypeCollection::TMBRegTypeCollection;
};

class TMBRegTypeStructurs;

// Called for each structure item being decoded; set Done to supply the item's value (its text split
// at "|" gives the item's entries). ItemData holds the item's bytes, Data the whole structure.
using TOnStructurDataToValue =
    std::function<TRegValue(TMBRegTypeStructurs* Sender, TMBRegTypeStructure* StructurItem,
                            const TBytes& ItemData, const TBytes& Data, bool& Done)>;

using TMBRegTypeStructureArray = QList<TMBRegTypeStructure*>;

// The items of all structures; an item belongs to the structure named by its StructurName.
class TMBRegTypeStructurs : public TMBRegTypeCollection<TMBRegTypeStructure>
{
public:
    using TMBRegTypeCollection::GetItemByName;
    using TMBRegTypeCollection::SetItemByName;
    using TMBRegTypeCollection::TMBRegTypeCollection;

    // Both the item name and the structure name must match.
    TMBRegTypeStructure* GetItemByName(const QString& Name, const QString& StructurName) const;
    void SetItemByName(const QString& Name, const QString& StructurName, const TMBRegTypeStructure& Item);

    // The items of one structure, in structure order.
    TMBRegTypeStructureArray ItemsByStructurName(const QString& StructurName) const;
    TMBRegTypeStructureArray ItemsByStructurCode(std::int32_t Code) const;

    // Decodes a structure register into one or more texts per item. Values keeps what it had when the
    // data is empty, the structure has no items or the data length does not match the structure.
    void ValuesByStructurName(const QString& StructurName, const TBytes& Data, TMBTypeInfo* TypeInfo,
                              const TOnStructurDataToValue& OnDataToValue, QStringList& Values);
    // The same, starting at the item named FirstItemName (all items when it is empty).
    void ValuesByStructurNameEx(const QString& StructurName, const TBytes& Data, TMBTypeInfo* TypeInfo,
                                const TOnStructurDataToValue& OnDataToValue, const QString& FirstItemName,
                                QStringList& Values);

    // Structure order: by |Offset|; at equal |Offset| a positive offset first, two negative ones by Size.
    static bool StructureOrderLess(const TMBRegTypeStructure* a, const TMBRegTypeStructure* b);
};

// The position of the first item of that name, -1 when there is none.
int IndexOfRegTypeItem(const TMBRegTypeStructureArray& Items, const QString& Name);
