/*
 * Shows which targets are assigned to which entries, and reads single settings from the same data.
 * The data is nested: this list holds targets, a target holds indexes, and an index holds either
 * its entries or one list per mode. ShowTargetsInLines walks all of it and writes each index into
 * the component found for it, while SaveTargetInLines writes one index into lines the caller
 * supplies; both rely on WriteIndexLines. TransposeTargets fills another list arranged by key
 * instead of by target.
 */
#include "KV61/KV61Forms/Units/uKV61_Targets.h"

#include "Classes.h"
#include "Exception.h"
#include "Format.h"
#include "KV61/KV61Forms/Units/uCtrlUtils.h"
#include "RichEdit.h"
#include "TStrings.h"
#include "uDBAutoFill.h"

#include <QVariant>

namespace KV61 {

namespace {

const QString kEnableMode = QStringLiteral("Enable");

// An index list holds mode lists when any of its items carries a child list; otherwise its lines are
// the entries.
bool HoldsModeLists(const TQueryList* Index)
{
    for (int i = 0; i < Index->Count(); ++i)
        if (Index->GetData(i)) return true;
    return false;
}

} // namespace

TStrings* LinesOfComponent(QObject* Component)
{
    if (!Component) return nullptr;
    // Goes through the property system, so a component of any class with a "Lines" property of
    // this type will do. An unknown property gives an invalid variant, which cannot be converted,
    // and the result is nullptr.
    const QVariant lines = Component->property("Lines");
    return lines.canConvert<TStrings*>() ? lines.value<TStrings*>() : nullptr;
}

TKV61_TargetsList::TKV61_TargetsList() : fTargetItems(std::make_unique<TStringList>()) {}

TKV61_TargetsList::~TKV61_TargetsList() = default;

void TKV61_TargetsList::SetWorkingFields(const TTranslationFunc& ATransFunc, const IntValueByNameFunc& ARegValueFunc,
                                         TMBLetterAutoFill* ALetter, const StrValueByNameAndIDFunc& AStrValueFunc)
{
    // The target items are filled at every call. Of the arguments only those that are set replace
    // the stored ones, so a later call can change one function and keep the rest.
    FillTargetItems();
    if (ATransFunc) fTransFunc = ATransFunc;
    if (ARegValueFunc) fRegValueFunc = ARegValueFunc;
    if (AStrValueFunc) fStrValueFunc = AStrValueFunc;
    if (ALetter) fLetter = ALetter;
}

TMBLetterAutoFill* TKV61_TargetsList::Letter() const
{
    return qobject_cast<TMBLetterAutoFill*>(fLetter.data());
}

QString TKV61_TargetsList::GetTranslation(const QString& S) const
{
    return fTransFunc ? fTransFunc(S) : S;
}

QString TKV61_TargetsList::UnassignedTranslation() const
{
    // The angle brackets stay outside the translated word, so the lookup key is plain
    // "Unassigned".
    return u'<' + GetTranslation(QStringLiteral("Unassigned")) + u'>';
}

// Answers the enable setting as a number, or -1 when the target, the setting or a readable number
// is missing. A stored -1 cannot be told apart from these.
int TKV61_TargetsList::GetWorkEnabledValue(const QString& Target)
{
    TQueryList* target = FindItemList(Target, false);
    if (!target) return -1;
    QString value;
    int index = -1;
    // Two layouts are accepted: an item "Enable" with a child list holding the value, or a plain
    // line such as "Enable=1", which gives 1.
    if (target->FindItem(kEnableMode, index) && target->GetData(index)) {
        value = target->GetValueByIndex(index, QString());
    } else {
        index = target->IndexOfName(kEnableMode);
        if (index < 0) return -1;
        value = target->ValueFromIndex(index);
    }
    bool ok = false;
    const int number = value.trimmed().toInt(&ok);
    return ok ? number : -1;
}

void TKV61_TargetsList::WriteIndexLines(TQueryList* Index, const QString& AMode, QObject* Component, TStrings* Lines,
                                        const TTargetFormatFunc& FormatFunc)
{
    // Null for a component that is not a rich edit, and for the null component SaveTargetInLines
    // passes.
    auto* rich = qobject_cast<TRichEdit*>(Component);
    const TEntryStyleFunc style = FormatFunc ? TEntryStyleFunc(FormatFunc) : TEntryStyleFunc();
    const TTranslateFunc translate = [this](const QString& S) { return GetTranslation(S); };
    // A flat index has no modes, so AMode is not looked at here and all its lines are written.
    if (!HoldsModeLists(Index)) {
        AddStringsWithFormat(rich, Index, Lines, QString(), style, translate);
        return;
    }
    for (int i = 0; i < Index->Count(); ++i) {
        const QString mode = Index->Get(i);
        const TStrings* entries = Index->GetData(i);
        if (!entries || entries->Count() == 0) continue;
        if (!AMode.isEmpty() && mode != AMode) continue;
        // The enable state is no assignment: only a format function of the package knows how to show it.
        if (mode == kEnableMode && !FormatFunc) continue;
        AddStringsWithFormat(rich, entries, Lines, mode, style, translate);
    }
}

void TKV61_TargetsList::SaveTargetInLines(const QString& ATarget, const QString& AIndex, const QString& AMode,
                                          TStrings* Lines)
{
    if (!Lines) return;
    Lines->BeginUpdate();
    // Cleared before the search, so an unknown target or index leaves the lines empty instead of
    // showing the previous content.
    Lines->Clear();
    TQueryList* target = FindItemList(ATarget, false);
    TQueryList* index = target ? target->FindItemList(AIndex, false) : nullptr;
    // No format function is passed, so the "Enable" mode is left out of the saved lines, even when
    // AMode asks for it.
    if (index) WriteIndexLines(index, AMode, nullptr, Lines, {});
    Lines->EndUpdate();
}

QObject* TKV61_TargetsList::DefaultComponent(QObject* AOwner, const QString& Target, const QString& Index) const
{
    const TComponentBase* owner = AOwner ? AsComponent(AOwner) : nullptr;
    if (!owner || fCompMask.isEmpty()) return nullptr;
    QString name;
    try {
        // The mask takes target and index in that order: "lb%s_%s" with "T1" and "2" gives
        // "lbT1_2". A mask that does not fit raises an exception, which here only means that no
        // component is found.
        name = Format(fCompMask, {Target, Index});
    } catch (const Exception&) {
        return nullptr;
    }
    return owner->FindComponent(name);
}

void TKV61_TargetsList::ShowTargetsInLines(QObject* AOwner, const QString& TargetCompMask,
                                           const TGetTargetCompFunc& GetCompFunc, const TTargetFormatFunc& FormatFunc)
{
    // The mask is remembered, so later calls may pass an empty one and still find the same
    // components.
    if (!TargetCompMask.isEmpty()) fCompMask = TargetCompMask;
    const TGetTargetCompFunc find =
        GetCompFunc ? GetCompFunc : [this, AOwner](const QString& T, const QString& I) {
            return DefaultComponent(AOwner, T, I);
        };
    for (int t = 0; t < Count(); ++t) {
        TQueryList* target = GetDataList(t);
        for (int i = 0; target && i < target->Count(); ++i) {
            TQueryList* index = target->GetDataList(i);
            if (!index) continue;
            // Index "0" marks a target without a real index; it is searched for with an empty
            // name, so the mask above would give "lbT1_".
            const QString indexName = target->Get(i) == QStringLiteral("0") ? QString() : target->Get(i);
            QObject* component = find(Get(t), indexName);
            TStrings* lines = LinesOfComponent(component);
            // Targets without a matching component on this form are passed over, so one list can
            // serve forms that show only a part of it.
            if (!lines) continue;
            lines->BeginUpdate();
            lines->Clear();
            WriteIndexLines(index, QString(), component, lines, FormatFunc);
            lines->EndUpdate();
        }
    }
}

void TKV61_TargetsList::TransposeTargets(TQueryGroupList* GroupList, const TStrings* Keys)
{
    // The list itself is refused as destination because the Clear below would wipe the data to be
    // transposed.
    if (!GroupList || GroupList == this || !Keys) return;
    GroupList->Clear();
    for (int i = 0; i < Keys->Count(); ++i) {
        const QString pair = Keys->Get(i);
        const int eq = pair.indexOf(u'=');
        // Each key must read "name=number". Lines such as "=8" or "K1=" are skipped, and so is a
        // number that does not parse, without stopping the rest.
        if (eq <= 0 || eq == pair.size() - 1) continue;
        bool ok = false;
        const int maxNum = pair.mid(eq + 1).trimmed().toInt(&ok);
        if (!ok) continue;
        FillValuesByKey(GroupList, pair.left(eq).trimmed(), maxNum, 1, 0);
    }
}

void TKV61_TargetsList::TransposeTargets(TQueryGroupList* GroupList, const QString& Keys)
{
    TStringList keys;
    // The text form separates the pairs with commas: "K1=8,K2=4" becomes two lines, handled by the
    // overload above.
    keys.SetCommaText(Keys);
    TransposeTargets(GroupList, &keys);
}

} // namespace KV61
