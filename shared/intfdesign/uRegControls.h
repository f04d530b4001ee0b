#pragma once

// Page control classes by name and by register item type, the per-page table that finds a component
// by its link-ID hash, and a table of option bits per component.

#include "Classes.h"

#include <QHash>
#include <QPointer>
#include <cstdint>
#include <functional>

class TControl;
class TWinControl;
class TRegVariables;

// Registers the standard toolkit classes and every page class for creation by name. Repeatable.
void RegisterControls();
// The class for an item type name ("num", "bin", ...) or, after "@", for a registered class name.
TClass GetRegControlClass(const QString& TypeName, bool SkipBinIdent);
// A new control of the item type owned by AOwner inside AParent, named and announced to AOwner's
// component table; none for a type without a control.
TControl* CreateRegControl(QObject* AOwner, TWinControl* AParent, const QString& ItemType, bool SkipBinIdent);
bool AlignControlInParent(QObject* Sender);
bool IsControlResizable(QObject* Sender);
// Installs the default control factory and align function into the framework's hooks. Called once
// from the library initialiser, never from static initialisation.
void InitRegControls();

class TCompListHolder
{
public:
    // Without ARegVars the holder creates register variables of its own and frees them.
    TCompListHolder(QObject* AParent, TRegVariables* ARegVars);
    ~TCompListHolder();
    TCompListHolder(const TCompListHolder&) = delete;
    TCompListHolder& operator=(const TCompListHolder&) = delete;

    // Adding a key that is present raises: callers check ContainsKey first.
    void Add(int Key, QObject* Value);
    void Remove(int Key) { fHolder.remove(Key); }
    // Hash -1 answers the register variables.
    bool TryGetValue(int Hash, QObject*& Comp) const;
    bool ContainsKey(int Key) const { return fHolder.contains(Key); }
    int Count() const { return int(fHolder.size()); }
    void Clear() { fHolder.clear(); }

    // Frees the components of the table that the parent owns directly, deepest first.
    void FreeComponents();
    int GetLevel(const QObject* AControl) const;

    QObject* Parent() const { return fParent.data(); }
    TRegVariables* RegVars() const { return fRegVars; }

private:
    QHash<int, QPointer<QObject>> fHolder;
    QPointer<QObject> fParent;
    TRegVariables* fRegVars = nullptr;
    bool fFreeRegVars = false;
};

// 32 option bits per component.
class TRegOptionList
{
public:
    using TOptionProc = std::function<void(QObject* Comp)>;
    using TKeyValueProc = std::function<void(const QString& Key, const QString& Value, QObject* Comp)>;

    void AddOption(QObject* Comp, const TOptionProc& Proc, int BitIndex);
    void AddOptionWithProc(QObject* Comp, const QString& Key, const QString& Value, const TKeyValueProc& Proc,
                           int BitIndex);
    bool GetOption(QObject* Comp, int BitIndex) const;
    void SetOption(QObject* Comp, int BitIndex, bool Value);

private:
    QHash<QObject*, std::uint32_t> fOptions;
};
