#pragma once

#include "MBRegTypes.h"
#include "TMBReg.h"

#include <QList>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <functional>
#include <map>
#include <memory>
#include <vector>

class TMBLetter;
class TMBTypeInfo;

using TMBRegList = QList<TMBReg*>;

// An owned, ordered collection of registers with a name index: names are found without regard to case
// and with any bit suffix ("MODE[3]") ignored. When two registers share a name the first one stays in
// the index. A register that leaves the collection leaves the index with it, so no lookup ever yields
// a freed register.
class TRegNameCollection
{
public:
    TRegNameCollection();
    TRegNameCollection(const TRegNameCollection&) = delete;
    TRegNameCollection& operator=(const TRegNameCollection&) = delete;
    virtual ~TRegNameCollection();

    int Count() const { return int(fItems.size()); }
    TMBReg* Items(int Index) const; // raises the list index error out of range
    int IndexOf(const TMBReg* Reg) const;
    // A new register named "Reg" + its collection ID; it is not in the name index until it is renamed.
    TMBReg* Add();
    void Delete(int Index);
    void Clear();

    // Item change notifications are held back between BeginUpdate and EndUpdate, which then reports
    // one change of no particular item (nullptr).
    void BeginUpdate() { ++fUpdateCount; }
    void EndUpdate();
    std::function<void(TRegNameCollection* Sender, TMBReg* Item)> OnUpdate;

    // --- the name index ---
    TMBReg* FindInIndex(const QString& Name) const;
    // Indexes Reg under Name unless the name is indexed already.
    void AddToIndex(const QString& Name, TMBReg* Reg);
    int IndexCount() const { return int(fIndex.size()); }
    // Changes whenever a register is added or removed or one's address, read function or unit size
    // changes (not with its data): what an index by address has to follow.
    quint64 LayoutVersion() const { return fLayoutVersion; }

    auto begin() const { return fItems.begin(); }
    auto end() const { return fItems.end(); }

protected:
    virtual void Added(TMBReg* Item);
    virtual void Update(TMBReg* Item);

private:
    friend class TMBReg;
    static QString IndexKey(const QString& Name);
    void NotifyChanged(TMBReg* Item);
    void RenameInIndex(TMBReg* Reg, const QString& NewName);
    void RemoveFromIndex(TMBReg* Reg);

    std::vector<std::unique_ptr<TMBReg>> fItems;
    std::map<QString, TMBReg*> fIndex; // case-folded name without bit suffix -> register
    int fNextID = 0;
    int fUpdateCount = 0;
    quint64 fLayoutVersion = 0;
};

// The registers of one register group; every register added gets the list's type container.
class TMBRegs : public TRegNameCollection
{
public:
    explicit TMBRegs(TMBLetter* MBLetter = nullptr);
    ~TMBRegs() override;

    TMBLetter* GetOwner() const { return fMBLetter; }
    TMBTypeInfo* MBTypeInfo() const;
    void SetMBTypeInfo(TMBTypeInfo* Value);

    TMBReg* GetItem(int Index) const { return Items(Index); }
    TMBReg* GetItemByName(const QString& Name) const { return FindInIndex(Name); }
    // Assigns Reg into the register of that name; nothing when there is none.
    void SetItemByName(const QString& Name, const TMBReg& Reg);
    bool TryGetRegByName(const QString& Name, TMBReg*& Reg) const;
    // Frees the indexed register of that name; false when the name is not indexed.
    bool DeleteByName(const QString& Name);
    // The register of Reg's name when there is one, else a new indexed copy of Reg.
    TMBReg* CloneReg(const TMBReg& Reg);
    // All registers in collection order; no list at all when the collection is empty.
    std::unique_ptr<TMBRegList> RegList() const;
    void ClearRegsData();
    // Decodes the named register; raises "Reg: '<name>'  - not in reg list" when there is none.
    TRegValue RegValueByName(const QString& Name);
    QStringList RegNameAr(TRegTypes RegTypes) const;
    // Copies the data of every register of Source into its namesake here.
    void CopyRegDataByName(const TMBRegs& Source);
    // Copies the data of Source's register SourceNames[i] into this list's register DestNames[i].
    void CopyRegDataByName(const TMBRegs& Source, const QStringList& SourceNames,
                           const QStringList& DestNames);
    // Replaces the registers by copies of Source's.
    void Assign(const TMBRegs& Source);

    // The register data file: UTF-8 with byte-order mark, CR LF, an optional title line, then
    // "name=HEX" per register with data.
    void SaveRegsDataToFile(const QString& FileName, const QString& Title) const;
    // False when the title does not match or a line names no register (lines before it stay applied).
    bool LoadRegsDataFromFile(const QString& FileName, const QString& Title);

protected:
    void Added(TMBReg* Item) override;

private:
    TMBLetter* fMBLetter;
    QPointer<TMBTypeInfo> fMBTypeInfo;
};
