#pragma once

// The components of a form or frame by name, found by a test on the name or the component, or handed
// to a procedure together with the value registered for the first name pattern they match (a settings
// form gives a group of controls the same setting this way).

#include "TStrings.h"
#include "uRegExDic.h"
#include "uSimpleTypes.h"

// One item per component: its name as the string, the component (not owned) as the object; in the
// owner's order.
class TComponentList : public TStringList
{
public:
    TComponentList() = default;

    // Clears the list, then adds every component Owner owns.
    void AddCompNames(QObject* Owner);
    int Index_Of_Comp(const TBoolObjFunc& Func) const;
    virtual int Index_Of_Name(const TBoolStrFunc& Func) const;
};

class TRegExComponentList : public TComponentList
{
public:
    TRegExComponentList() = default;
    ~TRegExComponentList() override = default;

    // Registers Pattern (compiled, case-sensitive) with Value unless that pattern text is already
    // registered. An invalid pattern raises the expression error.
    bool AddRegEx(const QString& Pattern, const QString& Value);
    // The first item whose name matches the expression registered under Pattern; -1 when none matches
    // or the pattern is not registered.
    int Index_Of_RegEx(const QString& Pattern) const;
    // At the first of Patterns (in that order) that matches the component's name: Proc(component,
    // value) and true.
    bool ProcessObject(QObject* Comp, const TStringDynArray& Patterns, const TObjStrValueProc& Proc) const;
    // Every item whose component is still set goes through ProcessObject with the patterns in the order
    // they were registered; an item that matches none loses its component, so later runs skip it.
    void ProcessComponents(const TObjStrValueProc& Proc);

    TRegExDic RegExDic;
    TStrDic ValDic;

private:
    TStringDynArray fOrder; // registration order of the patterns
};
