#pragma once

// String lists stored under compound keys ("owner;component"), with a list of keys that are never
// handed out.

#include "TStrings.h"

#include <memory>

namespace IntfDesign {

class TStringListDic : public TStringList
{
public:
    explicit TStringListDic(bool AOwnsObjects);
    ~TStringListDic() override;

    static QString CompoundKey(const QString& OwnerKey, const QString& CompKey);
    // Split at the first Ch, both parts trimmed; without Ch the trimmed whole is the owner key.
    static void SplitKeyWithChar(const QString& KeyValue, QString& OwnerKey, QString& CompKey, QChar Ch);
    static void SplitCompoundKey(const QString& Key, QString& OwnerKey, QString& CompKey);

    bool IsExcepted(const QString& Key) const;
    // Lines "name=owner;comp": the compound key of the value's two parts when both are non-empty.
    int AddExceptions(const TStrings& List);
    int AddExceptions(const QString& Text);
    // Ini text: "section;name" for every name of every section.
    int AddExceptionsFromIniList(const TStrings& List);

    // Excepted keys give nullptr even when a list is stored under them.
    TStrings* AddOrFindList(const QString& Key, bool DoCreate);
    // Index when Key is present, else -(index + 1) of the new entry. An owning dictionary stores a
    // dequoted copy of Value; otherwise Value itself is stored (not owned).
    int AddNewList(const QString& Key, TStrings* Value, bool Dequote);
    // Index when Key is present; else -(insertion index + 1) and nothing stored.
    int ReplaceList(const QString& Key, TStrings* Value);

    const TStringList& ExceptList() const { return *fExceptList; }

private:
    std::unique_ptr<TStringList> fExceptList;
};

// Dst cleared, then every line of Src without its single quotes, with the line's object.
void AssignDequoted(const TStrings& Src, TStrings& Dst);

} // namespace IntfDesign
