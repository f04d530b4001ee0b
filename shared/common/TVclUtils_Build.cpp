#include "TVclUtils.h"

#include "ComCtrls.h"
#include "Exception.h"
#include "Forms.h"
#include "Spin.h"
#include "SysUtils.h"
#include "TStrings.h"
#include "Variants.h"
#include "uPropUtils.h"

void TVclUtils::RegisterClassesEx(const TClassArray& AClasses, const std::function<void(TClass)>& Proc)
{
    for (TClass cls : AClasses) {
        RegisterClass(cls);
        if (Proc) Proc(cls);
    }
}

void TVclUtils::RegisterStandardVCLTypes(const std::function<void(TClass)>& Proc)
{
    RegisterClassesEx({&TPageControl::staticMetaObject, &TTabSheet::staticMetaObject,
                       &TPanel::staticMetaObject, &TGroupBox::staticMetaObject, &TButton::staticMetaObject,
                       &TToolButton::staticMetaObject, &TToolBar::staticMetaObject,
                       &TComboBox::staticMetaObject, &TCheckBox::staticMetaObject, &TLabel::staticMetaObject,
                       &TEdit::staticMetaObject, &TLabeledEdit::staticMetaObject,
                       &TSpinEdit::staticMetaObject},
                      Proc);
}

namespace {

// Makes a component of a class with its owner; a class that makes no control is not kept.
TControl* MakeControl(TClass cls, QObject* owner)
{
    QObject* made = CreateComponent(cls, owner);
    auto* control = qobject_cast<TControl*>(made);
    if (!control) delete made;
    return control;
}

} // namespace

TControl* TVclUtils::CreateControlByClassAndName(QObject* AOwner, TWinControl* AParent, TClass AClass,
                                                 const QString& AName, const QString& ACaption)
{
    if (!AClass) return nullptr;
    if (FindOwnedComponent(AOwner, AName))
        throw Exception(QStringLiteral("Component with name %1 already exists").arg(AName));
    TControl* control = nullptr;
    if (!ClassInheritsFrom(AClass, &TTabSheet::staticMetaObject)) {
        control = MakeControl(AClass, AOwner);
        if (control) control->SetParent(AParent);
    } else if (auto* pages = qobject_cast<TPageControl*>(AParent)) {
        control = MakeControl(AClass, AOwner);
        if (auto* sheet = qobject_cast<TTabSheet*>(control)) sheet->SetPageControl(pages);
    }
    if (!control) return nullptr;
    if (!AName.isEmpty()) control->SetName(AName);
    if (!ACaption.isEmpty()) SetObjPropValue(control, QStringLiteral("Caption"), ACaption, false, varString);
    return control;
}

TControl* TVclUtils::CreateStdPageControl(QObject* AOwner, TWinControl* AParent, const QString& AName,
                                          const QString& ACaption)
{
    const TClass cls = ACaption.isEmpty() ? &TPageControl::staticMetaObject : &TTabSheet::staticMetaObject;
    const QString name = AName.isEmpty()
                             ? GetValidComponentName(AOwner, QString::fromLatin1(cls->className()), QString())
                             : AName;
    TControl* control = CreateControlByClassAndName(AOwner, AParent, cls, name, ACaption);
    if (control && ACaption.isEmpty()) control->SetAlign(alClient);
    return control;
}

namespace {

bool NameIsFree(QObject* owner, const QString& name)
{
    return owner ? !FindOwnedComponent(owner, name) : !FindGlobalComponent(name);
}

QString FirstFreeName(const QString& base, const std::function<bool(const QString&)>& isFree)
{
    for (int n = 1;; ++n) {
        const QString candidate = base + QString::number(n);
        if (isFree(candidate)) return candidate;
    }
}

} // namespace

QString TVclUtils::GetValidComponentName(QObject* AOwner, const QString& AClassName, const QString& AName)
{
    if (!AName.isEmpty() && NameIsFree(AOwner, AName)) return AName;
    const QString base = AClassName.startsWith(u'T') ? AClassName.mid(1) : AClassName;
    return FirstFreeName(base, [&](const QString& name) { return NameIsFree(AOwner, name); });
}

QString TVclUtils::GetUniqueName(QObject* AOwner, const QString& AClassName, const QString& CurrentName)
{
    // Only a component owns names; any other object falls back to the global components.
    QObject* owner = AsComponent(AOwner) ? AOwner : nullptr;
    auto isFree = [&](const QString& name) { return NameIsFree(owner, name); };
    if (!CurrentName.isEmpty() && isFree(CurrentName)) return CurrentName;
    return FirstFreeName(AClassName, isFree);
}

QString TVclUtils::GetUniqueName(TStrings* AOwner, const QString& AClassName, const QString& CurrentName)
{
    if (!AOwner) return GetUniqueName(static_cast<QObject*>(nullptr), AClassName, CurrentName);
    auto isFree = [&](const QString& name) { return AOwner->IndexOf(name) < 0; };
    if (!CurrentName.isEmpty() && isFree(CurrentName)) return CurrentName;
    return FirstFreeName(AClassName, isFree);
}

// --- definitions and property lines ---

TControl* CreateControl(QObject* AOwner, TWinControl* AParent, const QString& Definition)
{
    if (!AOwner || !AParent || !Definition.contains(u':')) return nullptr;
    const int colon = int(Definition.indexOf(u':'));
    const QString name = Definition.left(colon);
    const QString className = Definition.mid(colon + 1);
    if (className.isEmpty()) return nullptr;
    const TClass cls = GetClass(className);
    if (!cls) return nullptr;
    TControl* control = MakeControl(cls, AOwner);
    if (!control) return nullptr;
    control->SetName(name);
    auto* pages = qobject_cast<TPageControl*>(AParent);
    auto* sheet = qobject_cast<TTabSheet*>(control);
    if (pages && sheet)
        sheet->SetPageControl(pages);
    else
        control->SetParent(AParent);
    return control;
}

int LoadControlProps(QObject* Control, TStrings* Props)
{
    if (!Control || !Props) return 0;
    int count = 0;
    for (int i = 0; i < Props->Count(); ++i) {
        const QString line = Props->Get(i);
        if (line.isEmpty() || line.startsWith(u'$') || line.contains(u':')) continue;
        const int eq = int(line.indexOf(u'='));
        if (eq < 0) continue;
        const QString path = line.left(eq);
        if (Trim(path).isEmpty()) continue;
        bool written = false;
        try {
            SetObjPropValue(Control, path, line.mid(eq + 1), true, varUnknown, &written);
        } catch (const Exception&) {
            // A value the property refuses (an unknown enumeration name) is one skipped line.
            written = false;
        }
        if (written) ++count;
    }
    return count;
}

TControl* CreateControlAndLoadProps(QObject* AOwner, TWinControl* AParent, const QString& Definition,
                                    TStrings* Props)
{
    TControl* control = CreateControl(AOwner, AParent, Definition);
    if (control) LoadControlProps(control, Props);
    return control;
}
