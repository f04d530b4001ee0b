#pragma once

// The libraries of one device's register model: structures, register types and Modbus access
// descriptions, each an owning list in adding order with a dictionary by exact name.

#include "Classes.h"

#include <QHash>
#include <QString>
#include <memory>
#include <vector>

namespace KV61RT {

class TRegType;
class TStructur;

// How a memory area is read and written: the function numbers and the bytes per register.
class TMBInfo : public TObject
{
public:
    TMBInfo(const QString& oName, quint8 mbFuncRead, quint8 mbFuncWrite, quint8 mbByteInReg)
        : fMBInfoName(oName), FFuncRead(mbFuncRead), FFuncWrite(mbFuncWrite), FByteInReg(mbByteInReg)
    {}

    const QString& MBInfoName() const { return fMBInfoName; }
    quint8 FuncRead() const { return FFuncRead; }
    quint8 FuncWrite() const { return FFuncWrite; }
    quint8 ByteInReg() const { return FByteInReg; }

private:
    QString fMBInfoName;
    quint8 FFuncRead;
    quint8 FFuncWrite;
    quint8 FByteInReg;
};

class TStructurLib : public TComponent
{
    Q_OBJECT
public:
    explicit TStructurLib(QObject* AOwner = nullptr);
    ~TStructurLib() override;

    // A new unowned structure of that name, added to the library.
    TStructur* CreateItem(const QString& StructurName);
    // Takes ownership; a repeated name raises the duplicate error after the item was listed.
    void AddItem(TStructur* Value);

    QHash<QString, TStructur*> Dic;

private:
    std::vector<std::unique_ptr<TStructur>> fItems;
};

class TRegTypeLib : public TComponent
{
    Q_OBJECT
public:
    explicit TRegTypeLib(QObject* AOwner = nullptr);
    ~TRegTypeLib() override;

    // Takes ownership; a repeated name raises the duplicate error after the item was listed.
    void AddItem(TRegType* Value);
    bool TryGetRegType(const QString& TypeName, TRegType*& Value) const;
    int Count() const { return int(fItems.size()); }

    QHash<QString, TRegType*> Dic;

private:
    std::vector<std::unique_ptr<TRegType>> fItems;
};

class TMBInfoLib : public TComponent
{
    Q_OBJECT
public:
    explicit TMBInfoLib(QObject* AOwner = nullptr);
    ~TMBInfoLib() override;

    void AddItem(TMBInfo* Value);
    TMBInfo* Find(const QString& Name) const { return Dic.value(Name); }

    QHash<QString, TMBInfo*> Dic;

private:
    std::vector<std::unique_ptr<TMBInfo>> fItems;
};

} // namespace KV61RT
