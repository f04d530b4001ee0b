#include "uCompList.h"

#include "Classes.h"
#include "uRegExpUtils.h"

#include <QObject>

void TComponentList::AddCompNames(QObject* Owner)
{
    Clear();
    const TComponentBase* owner = AsComponent(Owner);
    if (!owner) return;
    for (int i = 0; i < owner->ComponentCount(); ++i) {
        QObject* comp = owner->Components(i);
        AddObject(comp->objectName(), comp);
    }
}

int TComponentList::Index_Of_Comp(const TBoolObjFunc& Func) const
{
    for (int i = 0; Func && i < Count(); ++i)
        if (Func(QObjects(i))) return i;
    return -1;
}

int TComponentList::Index_Of_Name(const TBoolStrFunc& Func) const
{
    for (int i = 0; Func && i < Count(); ++i)
        if (Func(Strings(i))) return i;
    return -1;
}

bool TRegExComponentList::AddRegEx(const QString& Pattern, const QString& Value)
{
    if (RegExDic.contains(Pattern)) return true;
    RegExDic.insert(Pattern, CreateRegEx(Pattern));
    ValDic.insert(Pattern, Value);
    fOrder.append(Pattern);
    return true;
}

int TRegExComponentList::Index_Of_RegEx(const QString& Pattern) const
{
    const auto it = RegExDic.constFind(Pattern);
    if (it == RegExDic.constEnd()) return -1;
    for (int i = 0; i < Count(); ++i)
        if (it->match(Strings(i)).hasMatch()) return i;
    return -1;
}

bool TRegExComponentList::ProcessObject(QObject* Comp, const TStringDynArray& Patterns,
                                        const TObjStrValueProc& Proc) const
{
    if (!Comp) return false;
    const QString name = Comp->objectName();
    for (const QString& p : Patterns) {
        const auto it = RegExDic.constFind(p);
        if (it == RegExDic.constEnd() || !it->match(name).hasMatch()) continue;
        if (Proc) Proc(Comp, ValDic.value(p));
        return true;
    }
    return false;
}

void TRegExComponentList::ProcessComponents(const TObjStrValueProc& Proc)
{
    if (fOrder.isEmpty()) return;
    for (int i = 0; i < Count(); ++i) {
        QObject* comp = QObjects(i);
        if (comp && !ProcessObject(comp, fOrder, Proc)) SetQObject(i, nullptr);
    }
}
