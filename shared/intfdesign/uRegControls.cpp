/*
 * Maps register item types to page control classes, creates those controls, and keeps two per-page
 * lookup tables. CreateRegControl gets its class from GetRegControlClass, so a type without a
 * class ends there as a null control. InitRegControls hands the factory and the align function to
 * the framework, which then calls them through its hooks. TCompListHolder finds components by
 * integer key through guarded pointers, so a component freed elsewhere reads as absent.
 * TRegOptionList keeps a 32-bit mask for each component pointer.
 */
#include "uRegControls.h"

#include "Controls.h"
#include "Exception.h"
#include "Forms.h"
#include "TVclUtils.h"
#include "uRegCheck.h"
#include "uRegCombo.h"
#include "uRegCommon.h"
#include "uRegCtlTypes.h"
#include "uRegEdit.h"
#include "uRegEmbPanel.h"
#include "uRegForm.h"
#include "uRegNumber.h"
#include "uRegPageControls.h"
#include "uRegPager.h"
#include "uRegPictureControls.h"
#include "uRegVars.h"

#include <algorithm>
#include <utility>
#include <vector>

void RegisterControls()
{
    TVclUtils::RegisterStandardVCLTypes();
    // The page classes that exist so far; each further page class adds its registration here.
    RegisterPageValueControls();
    RegisterNavigationControls();
    RegisterClass<TRegForm>();
    RegisterPictureControls();
    RegisterSideControls();
}

TClass GetRegControlClass(const QString& TypeName, bool SkipBinIdent)
{
    // The rest of the name after "@" goes straight to the class registry, so "@TRegForm" looks up
    // "TRegForm". This depends on RegisterControls having run first.
    if (TypeName.startsWith(u'@')) return GetClass(TypeName.mid(1));
    switch (GetTypeIdentByTypeName(TypeName)) {
    case tiNum:
        return &TRegNumber::staticMetaObject;
    case tiBin:
        // With SkipBinIdent a "bin" item answers null, the same as an unknown type, and
        // CreateRegControl then creates nothing.
        return SkipBinIdent ? nullptr : &TRegCheck::staticMetaObject;
    case tiList:
        return &TRegCombo::staticMetaObject;
    case tiStr:
        return &TRegEdit::staticMetaObject;
    case tiStructur:
    case tiImage:
        // The group and bit image controls register their classes by name once they exist.
        return GetClass(GetTypeIdentByTypeName(TypeName) == tiStructur ? QStringLiteral("TRegGroup")
                                                                       : QStringLiteral("TRegBitImg"));
    default:
        return nullptr;
    }
}

TControl* CreateRegControl(QObject* AOwner, TWinControl* AParent, const QString& ItemType, bool SkipBinIdent)
{
    const TClass cls = GetRegControlClass(ItemType, SkipBinIdent);
    if (!cls) return nullptr;
    QObject* obj = CreateComponent(cls, AOwner);
    auto* ctl = qobject_cast<TControl*>(obj);
    // A registered class need not be a control. Such an object is deleted here, because the caller
    // receives null and could not free it.
    if (!ctl) {
        delete obj;
        return nullptr;
    }
    if (AParent) ctl->SetParent(AParent);
    ctl->SetName(TVclUtils::GetValidComponentName(AOwner, QString::fromLatin1(cls->className()), QString()));
    // Announced last, when the control already has its parent and its name.
    AddControlToCompList(AOwner, ctl);
    return ctl;
}

bool AlignControlInParent(QObject* Sender)
{
    auto* ctl = qobject_cast<TControl*>(Sender);
    if (!ctl || !ctl->Parent()) return false;
    // A form as parent is turned down before the interface checks, even if it implements
    // IContainer. The alignment changes only when the parent is a container and the control asks
    // for the whole client area; true means that it was set.
    if (qobject_cast<TForm*>(ctl->Parent())) return false;
    if (!qobject_cast<IContainer*>(ctl->Parent()) || !qobject_cast<INeedAllClientArea*>(Sender)) return false;
    Sender->setProperty("Align", QVariant::fromValue(alClient));
    return true;
}

bool IsControlResizable(QObject* Sender)
{
    auto* ctl = qobject_cast<TWinControl*>(Sender);
    if (!ctl || qobject_cast<TForm*>(ctl)) return false;
    // Compared by exact class name, so a derived class with its own meta-object is not excluded by
    // this test.
    const QString cls = QString::fromLatin1(Sender->metaObject()->className());
    if (cls == QLatin1String("TRegTab") || cls == QLatin1String("TRegPage")) return false;
    const int align = int(ctl->Align());
    return align == 0 || align == 6;
}

void InitRegControls()
{
    SetDefCreateCtlFunc(&CreateRegControl);
    SetDefCtlAlignFunc(&AlignControlInParent);
    SetDefTargetCreateCtlFunc(&CreateRegEmbPnl);
    SetDefCreateObjWithTabsFunc(&CreateRegPagerWithTabs);
}

// --- TCompListHolder ---

TCompListHolder::TCompListHolder(QObject* AParent, TRegVariables* ARegVars)
    : fParent(AParent), fRegVars(ARegVars), fFreeRegVars(ARegVars == nullptr)
{
    // fFreeRegVars was settled from the argument in the initialiser list, so filling the pointer
    // here does not alter who owns it.
    if (!fRegVars) fRegVars = new TRegVariables(nullptr);
}

TCompListHolder::~TCompListHolder()
{
    if (fFreeRegVars) delete fRegVars;
}

void TCompListHolder::Add(int Key, QObject* Value)
{
    // The test is for the key, not for a live component: a key whose component has been freed
    // still counts as present until Remove or Clear.
    if (fHolder.contains(Key))
        throw Exception(QStringLiteral("Duplicates not allowed: %1").arg(Key));
    fHolder.insert(Key, Value);
}

bool TCompListHolder::TryGetValue(int Hash, QObject*& Comp) const
{
    if (Hash == -1) {
        Comp = fRegVars;
        return Comp != nullptr;
    }
    // Both a missing key and a freed component come out as null here, so ContainsKey can be true
    // while this answers false.
    Comp = fHolder.value(Hash).data();
    return Comp != nullptr;
}

// Counts the parent steps from the control up to fParent. An edit in a panel that lies on the page
// has level 2, the panel has level 1. Anything that is not a control has level 0, and a chain that
// never meets fParent is counted to its top.
int TCompListHolder::GetLevel(const QObject* AControl) const
{
    const auto* ctl = qobject_cast<const TControl*>(AControl);
    int level = 0;
    while (ctl && ctl != fParent.data()) {
        TWinControl* parent = ctl->Parent();
        if (!parent) break;
        ++level;
        ctl = parent;
    }
    return level;
}

void TCompListHolder::FreeComponents()
{
    // Works on a copy with guarded pointers, so the loop does not depend on fHolder while
    // destructors run. The table keeps its entries, which then read as null.
    std::vector<std::pair<int, QPointer<QObject>>> comps;
    for (auto it = fHolder.cbegin(); it != fHolder.cend(); ++it)
        if (it.value()) comps.emplace_back(GetLevel(it.value().data()), it.value());
    std::stable_sort(comps.begin(), comps.end(), [](const auto& a, const auto& b) { return a.first > b.first; });
    for (const auto& [level, comp] : comps) {
        // Checked on each pass, because an earlier delete may have destroyed this component or the
        // parent as well.
        if (!comp || !fParent) continue;
        // Only what the page owns directly under that name, and the same object.
        if (FindOwnedComponent(fParent.data(), comp->objectName()) == comp.data()) delete comp.data();
    }
}

// --- TRegOptionList ---

void TRegOptionList::AddOption(QObject* Comp, const TOptionProc& Proc, int BitIndex)
{
    // The first registration wins: for a component already in the table neither Proc runs nor the
    // bit is added. Use SetOption to set further bits.
    if (fOptions.contains(Comp)) return;
    if (Proc) Proc(Comp);
    // The index is masked to 0..31 because shifting a 32-bit value by 32 or more is undefined.
    // Index 33 therefore means bit 1, mask 2.
    fOptions.insert(Comp, std::uint32_t(1) << (BitIndex & 31));
}

void TRegOptionList::AddOptionWithProc(QObject* Comp, const QString& Key, const QString& Value,
                                       const TKeyValueProc& Proc, int BitIndex)
{
    if (fOptions.contains(Comp)) return;
    if (Proc) Proc(Key, Value, Comp);
    fOptions.insert(Comp, std::uint32_t(1) << (BitIndex & 31));
}

bool TRegOptionList::GetOption(QObject* Comp, int BitIndex) const
{
    auto it = fOptions.constFind(Comp);
    return it != fOptions.constEnd() && (it.value() >> (BitIndex & 31)) & 1u;
}

void TRegOptionList::SetOption(QObject* Comp, int BitIndex, bool Value)
{
    // Creates an empty entry for an unknown component, even when Value is false. A later AddOption
    // for it then returns without running its Proc.
    std::uint32_t& bits = fOptions[Comp];
    const std::uint32_t mask = std::uint32_t(1) << (BitIndex & 31);
    bits = Value ? (bits | mask) : (bits & ~mask);
}
