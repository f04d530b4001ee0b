// Building the dialog's pages and controls from the object list and the type list of the module
// description.

#include "uComModuleSettings.h"

#include "AdvSpin.h"
#include "ComCtrls.h"
#include "Exception.h"
#include "ExtCtrls.h"
#include "Graphics.h"
#include "QueryList.h"
#include "Spin.h"
#include "StdCtrls.h"
#include "SysUtils.h"
#include "uCheckBoxes.h"
#include "uCheckGroupPanel.h"
#include "uCheckNumEdit.h"
#include "uEditBoxes.h"
#include "uMacAddress.h"
#include "Variants.h"
#include "uPropUtils.h"
#include "uSimpleCheckList.h"
#include "udmComModule.h"

#include <QMetaProperty>
#include <QPointer>
#include <cmath>

namespace uComModuleSettings_Build_impl {

// Only containers get children.
bool IsContainer(const QObject* Control)
{
    return qobject_cast<const TForm*>(Control) || qobject_cast<const TPageControl*>(Control) ||
           qobject_cast<const TPanel*>(Control) || qobject_cast<const TGroupBox*>(Control) ||
           qobject_cast<const TTabSheet*>(Control);
}

bool IsBitControl(const QObject* Control)
{
    return qobject_cast<const TSimpleCheckList*>(Control) || qobject_cast<const TBitCheckBox*>(Control);
}

// "Name(a, b)" -> "Name" and "a, b"; brackets may be empty or absent.
void SplitTypeCall(const QString& Call, QString& TypeName, QString& Args)
{
    const qsizetype open = Call.indexOf(u'(');
    if (open < 0) {
        TypeName = Call.trimmed();
        Args.clear();
        return;
    }
    TypeName = Call.left(open).trimmed();
    const qsizetype close = Call.lastIndexOf(u')');
    // The last closing bracket ends the arguments, so inner brackets survive: "T(a(1), 2)" gives
    // "a(1), 2". Without a closing bracket everything after the opening one counts.
    Args = (close > open ? Call.mid(open + 1, close - open - 1) : Call.mid(open + 1)).trimmed();
}

QStringList SplitArgs(const QString& Args)
{
    QStringList items;
    // An empty text must give an empty list; split alone would return one empty item, which would
    // count as an argument. Empty items between commas are kept, so later arguments hold their
    // positions.
    if (Args.trimmed().isEmpty()) return items;
    for (const QString& a : Args.split(u','))
        items << a.trimmed();
    return items;
}

int IntOr(const QString& S, int Default)
{
    int v = 0;
    return TryStrToInt(S.trimmed(), v) ? v : Default;
}

// Pops the parameter frame also when creation fails.
class TParamsFrame
{
public:
    // Between constructor and destructor GetLastParams(1) returns this list, which makes it the
    // parameter set of the objects created in that time. Copying is forbidden because a copy would
    // pop the stack once more.
    TParamsFrame(TfrmComModuleSettings* Form, const QStringList& Params) : fForm(Form) { fForm->PushParams(Params); }
    ~TParamsFrame() { fForm->PopParams(); }
    TParamsFrame(const TParamsFrame&) = delete;
    TParamsFrame& operator=(const TParamsFrame&) = delete;

private:
    TfrmComModuleSettings* fForm;
};

// Keeps fEntryPath in step with the entry being built. Leaving the scope by continue, return or
// exception removes the name again. Only the last name is dropped, so guards must end in reverse
// order, as local objects do.
class TPathGuard
{
public:
    TPathGuard(QStringList& Path, const QString& Name) : fPath(Path) { fPath << Name; }
    ~TPathGuard() { fPath.removeLast(); }
    TPathGuard(const TPathGuard&) = delete;
    TPathGuard& operator=(const TPathGuard&) = delete;

private:
    QStringList& fPath;
};

} // namespace uComModuleSettings_Build_impl

// Class names in type lists are resolved by GetClass, and a class it does not know ends
// CreateControl with an exception, so registration has to come before the first CreateControls.
void TfrmComModuleSettings::RegisterObjTypes()
{
    RegisterClass<TPageControl>();
    RegisterClass<TTabSheet>();
    RegisterClass<TPanel>();
    RegisterClass<TGroupBox>();
    RegisterClass<TButton>();
    RegisterClass<TComboBox>();
    RegisterClass<TCheckBox>();
    RegisterClass<TLabel>();
    RegisterClass<TEdit>();
    RegisterClass<THexEdit>();
    RegisterClass<TLabeledEdit>();
    RegisterClass<TSpinEdit>();
    RegisterClass<TAdvSpinEdit>();
    RegisterClass<TCheckNumEdit>();
    RegisterClass<TMacAddress>();
    RegisterClass<TGroupCheckBox>();
    RegisterClass<TGroupCheckButton>();
    RegisterClass<TSimpleCheckList>();
    RegisterClass<TCheckGroupPanel>();
    RegisterClass<TAutoCheckBox>();
    RegisterClass<TBitCheckBox>();
}

void TfrmComModuleSettings::CreateControls(bool InitWithZero)
{
    fInitWithZero = InitWithZero;
    fTypeList = fCPTypes->FindItemList(QStringLiteral("Types"), true);
    if (!fMod_Name.isEmpty()) {
        // The pages take the panel's font: the bold red of the "not detected" message is not theirs.
        pnlControls->Font()->SetColor(clWindowText);
        pnlControls->Font()->SetStyle(TFontStyles());
        LoadConfigList();
        fEntryPath.clear();
        // Top-level objects get no parent here; each names its own under the key "Parent".
        if (TQueryList* objects = fCPObjects->GetItemList(QStringLiteral("Objects")))
            CreateControlsEx(objects, fTypeList, QString(), nullptr);
        InitNotChangedBits();
        // Bit numbers can be set by design properties, which are applied after the control has
        // been linked, so they are collected only once all controls exist.
        if (!fCtlBaseDic.isEmpty()) LinkBitNumOfControls();
    }
    SetFormCaption();
    if (!fMod_Name.isEmpty()) {
        LoadControlCaptions();
        DetectMinMaxValues();
        pnlControls->SetText(QString());
        LoadData(InitWithZero);
        return;
    }
    // Not recognised: the message panel says so and nothing can be loaded or saved.
    btnLoadFromFile->SetEnabled(false);
    btnSaveToFile->SetEnabled(false);
    actLoadFrom->setEnabled(false);
    actSaveTo->setEnabled(false);
    QString text = fLangStrFunc ? fLangStrFunc(QStringLiteral("ComModule\\ConfigNotFound")) : QString();
    if (text.isEmpty()) text = QStringLiteral("Compatible configuration is not detected");
    pnlControls->SetText(text);
    fIsReady = true;
}

void TfrmComModuleSettings::CreateControlsEx(TQueryList* Entries, TQueryList* TypeList,
                                             const QString& MapNameParams, TWinControl* Parent)
{
    using namespace uComModuleSettings_Build_impl;
    if (!Entries) return;
    const QStringList aParams = GetLastParams(1);
    for (int i = 0; i < Entries->Count(); ++i) {
        const QString rawName = Entries->Strings(i).trimmed();
        if (IsControlHiddenStr(rawName)) continue;
        TQueryList empty;
        // An entry without data is replaced by an empty list, so the lookups below need no null
        // test. Having no Type, it creates no control.
        TQueryList* entry = Entries->GetDataList(i);
        if (!entry) entry = &empty;
        TPathGuard path(fEntryPath, rawName);

        const bool special = rawName == u"@Cycle" || rawName == u"@MainWindow";
        const QString name = special ? rawName : ReplaceSpecialChars(rawName, 1);
        // Names must be unique in the whole form, because "#Name" references and event records
        // find their controls by name.
        if (!special && FindComponent(name))
            RaiseEntryError(QStringLiteral("Component with name '%1' already exists.").arg(name), name, Parent, entry);
        if (rawName == u"@Cycle") {
            CreateSubControlsByCycle(Parent, entry, MapNameParams);
            continue;
        }
        if (rawName == u"Children")
            RaiseEntryError(QStringLiteral("Reserved name is used as a control name: %1.").arg(name), name, Parent,
                            entry);
        // @MainWindow stands for the form itself: its entry sets properties, events and children
        // of the form without creating a component.
        QObject* control = rawName == u"@MainWindow"
                               ? static_cast<QObject*>(this)
                               : CreateControlObject(name, entry, TypeList, Parent, MapNameParams);
        // A null result is no error here: a condition, an empty type or a parent that is not found
        // rules the object out, and its children are then not built either.
        if (!control) continue;
        // These come after the type's own properties from CreateControl, so the entry's values
        // win. An entry whose properties were already set before the database read has them set
        // once more after it.
        SetDesignProperties(control, entry->GetItemList(QStringLiteral("Properties")), nullptr, aParams);
        LinkEventList(control, entry, aParams);
        CreateChildren(control, entry, aParams);
    }
}

QString TfrmComModuleSettings::EntryPath(TQueryList*) const
{
    return fEntryPath.join(u'|');
}

void TfrmComModuleSettings::RaiseEntryError(const QString& Text, const QString&, TWinControl* Parent,
                                            TQueryList* Entry) const
{
    const QString parentClass = Parent ? QString::fromLatin1(Parent->metaObject()->className()) : QString();
    const QString parentName = Parent ? Parent->Name() : QString();
    // The path guards are still alive while this text is built, so the path names the failing
    // entry, for example "Panel1|Children|Edit1".
    throw Exception(Text + u'\n' +
                    QStringLiteral("Parent control (type.name): %1.%2").arg(parentClass, parentName) + u'\n' +
                    QStringLiteral("Source Path: %1").arg(EntryPath(Entry)));
}

QObject* TfrmComModuleSettings::CreateControlObject(const QString& Name, TQueryList* Entry, TQueryList* TypeList,
                                                    TWinControl* Parent, const QString& MapNameParams)
{
    if (!Parent) {
        const QString p = Entry->GetValueByKey(QStringLiteral("Parent"), QString()).trimmed();
        // The parent is looked up among the components that already exist, so it must stand
        // earlier in the object list; otherwise the object is skipped without a message.
        if (p.startsWith(u'#')) Parent = qobject_cast<TWinControl*>(FindComponent(p.mid(1)));
        if (!Parent) return nullptr;
    }
    int index = -1;
    // An entry with an "Extra" of its own switches the type's extras off: value types 0 and no
    // data object are passed on, so CreateControlObjectEx creates the control without database
    // binding, label or check box.
    const bool defineExtra = !Entry->FindItem(QStringLiteral("Extra"), index);
    return CreateControlObjectEx(Parent, Name, Entry, TypeList, 0, nullptr, false, MapNameParams, defineExtra);
}

QObject* TfrmComModuleSettings::CreateControlObjectEx(TWinControl* Parent, const QString& Name, TQueryList* Entry,
                                                      TQueryList* TypeList, TDezUdivuValueTypes ValueTypes,
                                                      QObject* LinkControl, bool IsDataObj,
                                                      const QString& MapNameParams, bool DefineExtraValues)
{
    using namespace uComModuleSettings_Build_impl;
    if (!Entry || !Parent || DisableCreation(Entry)) return nullptr;
    const QString call = Entry->GetValueByKey(QStringLiteral("Type"), QString());
    if (call.trimmed().isEmpty()) return nullptr;
    QString typeName, argText;
    SplitTypeCall(call, typeName, argText);
    if (typeName.contains(u'$')) typeName = ReplaceParams(GetLastParams(1), QString(), typeName, nullptr, nullptr);
    TQueryList* typeEntry = FindType(typeName, TypeList);
    if (!typeEntry) throw Exception(QStringLiteral("Type List not found in DB: %1").arg(typeName));

    if (DefineExtraValues) {
        static const QStringList plainContainers = {QStringLiteral("TPanel"), QStringLiteral("TGroupBox"),
                                                    QStringLiteral("TTabSheet")};
        // Panels, group boxes and tab sheets used without arguments take all value types at once;
        // for the rest the type's "Extra" list decides.
        if (argText.isEmpty() && plainContainers.contains(typeName, Qt::CaseInsensitive)) {
            ValueTypes = vtAllValueTypes;
            IsDataObj = true;
        } else {
            TExtraValuesRec rec;
            GetExtraValues(typeEntry, rec);
            ValueTypes = rec.ValueTypes;
            IsDataObj = rec.IsDataObj;
        }
    }
    QStringList args;
    QObject* control = CreateControl(Parent, Name, argText, typeEntry, IsDataObj, args);
    if (!control) return nullptr;
    if (ValueTypes & vtDesign)
        SetDesignProperties(control, Entry->GetItemList(QStringLiteral("Properties")), LinkControl, GetLastParams(1));
    if (ValueTypes & vtDatabase) {
        // "3|A" becomes {"3", "A"}. An empty text must stay an empty list, since ReadPropValues
        // then looks the map name up through the parameter stack.
        const QStringList params = MapNameParams.isEmpty() ? QStringList() : MapNameParams.split(u'|');
        ReadPropValues(control, Entry, ValueTypes, LinkControl, params, MapNameParams);
    }
    // Label and check box take their caption from fDM->CurCaption(), so they follow the database
    // read of the control. The label goes first because the check box makes a database read of its
    // own.
    if (ValueTypes & vtLabel) CreateControlLabel(control, Entry, typeEntry, TypeList, SplitArgs(argText));
    if (ValueTypes & vtCheckBox) CreateControlCheckBox(control, Entry, typeEntry, TypeList, SplitArgs(argText));
    return control;
}

// Looks in the given type list, then in the lists loaded before, then asks fDM for the type's
// text. Loaded lists are kept under the lower-case name and owned by fDBTypeLists, so returned
// pointers hold only while the entry stays there. A name without text is not stored and is asked
// for again next time.
TQueryList* TfrmComModuleSettings::FindType(const QString& TypeName, TQueryList* TypeList)
{
    if (TypeList)
        if (TQueryList* t = TypeList->GetItemList(TypeName)) return t;
    auto it = fDBTypeLists.find(TypeName.toLower());
    if (it == fDBTypeLists.end()) {
        const QString text = fDM->GetDezUdivuTypesStrEx(TypeName);
        if (text.trimmed().isEmpty()) return nullptr;
        auto list = std::make_unique<TQueryList>();
        list->ImportFromStrWithTabs(text, true);
        it = fDBTypeLists.emplace(TypeName.toLower(), std::move(list)).first;
    }
    // The stored text is a type list holding the type, or the type's keys themselves.
    if (TQueryList* t = it->second->GetItemList(TypeName)) return t;
    return it->second.get();
}

void TfrmComModuleSettings::GetExtraValues(TQueryList* TypeEntry, TExtraValuesRec& Rec) const
{
    // Starts from the defaults of Init and only takes away: an IsDataObj other than 1 drops the
    // Base link in CreateControl, and NoValueTypes 1 empties the mask, so the design, database,
    // label and check box steps all fall away.
    Rec.Init();
    TQueryList* extra = TypeEntry ? TypeEntry->GetItemList(QStringLiteral("Extra")) : nullptr;
    if (!extra) return;
    if (extra->GetIntValueByKey(QStringLiteral("IsDataObj"), 1) != 1) Rec.IsDataObj = false;
    if (extra->GetIntValueByKey(QStringLiteral("NoValueTypes"), 0) == 1) Rec.ValueTypes = 0;
}

QObject* TfrmComModuleSettings::CreateControl(TWinControl* Parent, const QString& Name, const QString& ArgText,
                                              TQueryList* TypeEntry, bool SetBaseParams, QStringList& Args)
{
    using namespace uComModuleSettings_Build_impl;
    // Here "Type" is the class to create, while in an object entry the same key names an entry of
    // the type list, so an object reaches its class in two steps.
    const QString className = TypeEntry->GetValueByKey(QStringLiteral("Type"), QString()).trimmed();
    if (className.isEmpty())
        throw Exception(QStringLiteral("Object type is not defined for name %1 in type list ").arg(Name));
    const TClass cls = GetClass(className);
    if (!cls) throw Exception(QStringLiteral("Class type %1 is not registered for name %2").arg(className, Name));

    Args = SplitArgs(ArgText);
    // Arguments may refer to parameters themselves and have to be resolved before they serve the
    // name, the properties, the base record and the children.
    ReplaceParamsWithArguments(Args, true);
    const QString nameFormat = TypeEntry->GetValueByKey(QStringLiteral("NameFormat"), QString());
    const QString name = nameFormat.isEmpty() ? Name : ReplaceParams(Args, Name, nameFormat, nullptr, nullptr);

    QObject* control = CreateControlByClassAndName(Parent, cls, name);
    if (!control) return nullptr;
    SetDesignProperties(control, TypeEntry->GetItemList(QStringLiteral("Properties")), nullptr, Args);
    // The record is linked before the children are built, so a container stands ahead of them in
    // fCtlOrder.
    if (SetBaseParams) LinkBaseParams(control, TypeEntry->GetItemList(QStringLiteral("Base")), false, Args);
    CreateChildren(control, TypeEntry, Args);
    return control;
}

QObject* TfrmComModuleSettings::CreateControlByClassAndName(TWinControl* Parent, TClass Class, const QString& Name)
{
    using namespace uComModuleSettings_Build_impl;
    // Needed although CreateControlsEx checks the entry's name: NameFormat can have turned it into
    // another one, and labels and check boxes do not pass through that check.
    if (FindComponent(Name)) throw Exception(QStringLiteral("Component with name %1 already exists").arg(Name));
    if (ClassInheritsFrom(Class, &TTabSheet::staticMetaObject)) {
        // A tab sheet lives only in a page control.
        auto* pages = qobject_cast<TPageControl*>(Parent);
        if (!pages) return nullptr;
        auto* sheet = qobject_cast<TTabSheet*>(CreateComponent(Class, this));
        if (!sheet) return nullptr;
        sheet->SetName(Name);
        sheet->SetPageControl(pages);
        return sheet;
    }
    QObject* obj = CreateComponent(Class, this);
    auto* control = qobject_cast<TControl*>(obj);
    if (!control) {
        delete obj;
        return nullptr;
    }
    control->SetName(Name);
    control->SetParent(Parent);
    // Bit controls get their change report right away. LinkEventList finds OnChange assigned and
    // leaves it, while an Events list may still replace it.
    if (IsBitControl(control)) {
        QPointer<TfrmComModuleSettings> self(this);
        const int idx = control->metaObject()->indexOfProperty("OnChange");
        if (idx >= 0)
            control->metaObject()->property(idx).write(control, QVariant::fromValue(TNotifyEvent([self](QObject* s) {
                if (self) self->ControlChanged(s);
            })));
    }
    return control;
}

void TfrmComModuleSettings::CreateChildren(QObject* Control, TQueryList* Entry, const QStringList& AParams)
{
    using namespace uComModuleSettings_Build_impl;
    if (!Entry || !IsContainer(Control)) return;
    TQueryList* children = Entry->GetItemList(QStringLiteral("Children"));
    if (!children) return;
    TParamsFrame frame(this, AParams);
    // The first parameter goes down to the children as MapNameParams, followed by "Common" after a
    // bar: parameter "3" and Common "A" give "3|A". Without parameters the first place stays
    // empty, as in "|A".
    QString index = AParams.isEmpty() ? QString() : AParams[0];
    int at = -1;
    if (Entry->FindItem(QStringLiteral("Common"), at))
        index += u'|' + Entry->GetValueByKey(QStringLiteral("Common"), QString());
    TPathGuard path(fEntryPath, QStringLiteral("Children"));
    CreateControlsEx(children, fTypeList, index, qobject_cast<TWinControl*>(Control));
}

void TfrmComModuleSettings::CreateSubControlsByCycle(TWinControl* Parent, TQueryList* Cycle,
                                                     const QString& MapNameParams)
{
    using namespace uComModuleSettings_Build_impl;
    int at = -1;
    const bool hasTotal = Cycle->FindItem(QStringLiteral("Total"), at);
    const bool hasCount = Cycle->FindItem(QStringLiteral("Count"), at);
    if (!Cycle->FindItem(QStringLiteral("Type"), at) || (!hasTotal && !hasCount) ||
        !Cycle->FindItem(QStringLiteral("Start"), at))
        return;
    const QStringList top = GetLastParams(1);
    const QString totalKey = hasTotal ? QStringLiteral("Total") : QStringLiteral("Count");
    const QString totalText =
        ReplaceParamsWithMath(Cycle->GetValueByKey(totalKey, QString()), top, nullptr, nullptr);
    const QString startText =
        ReplaceParamsWithMath(Cycle->GetValueByKey(QStringLiteral("Start"), QString()), top, nullptr, nullptr);
    const int total = hasTotal ? IntOr(totalText, 0) : 0;
    const int step = IntOr(Cycle->GetValueByKey(QStringLiteral("Step"), QStringLiteral("1")), 1);
    // A step below 1 would divide by zero or count backwards: no instance.
    if (step < 1) return;
    int count = 0, lastStep = step;
    if (total > 0) {
        // Rounds up: total 10 with step 4 gives 3 instances, the last one covering 10 % 4 = 2.
        // Total 8 gives 2 instances, and the last one keeps the full step of 4.
        count = (total + step - 1) / step;
        lastStep = total % step == 0 ? step : total % step;
    } else {
        count = IntOr(totalText, 0);
    }
    const int start = IntOr(startText, -1);
    if (count <= 0 || start < 0) return;

    // The list is brought to exactly three items, two from the caller and the instance number
    // last: "3|A" becomes {"3", "A", i}. Missing items are empty and surplus ones are cut off.
    QStringList items = MapNameParams.split(u'|');
    while (items.size() < 2)
        items << QString();
    items = items.mid(0, 2);
    items << QString();

    const QString nameFormat = ReplaceSpecialChars(Cycle->GetValueByKey(QStringLiteral("NameFormat"), QString()), 1);
    const QString mapName = ReplaceSpecialChars(Cycle->GetValueByKey(QStringLiteral("MapNameValue"), QString()), 1);
    QString typeName, argText;
    SplitTypeCall(Cycle->GetValueByKey(QStringLiteral("Type"), QString()), typeName, argText);
    QStringList args = SplitArgs(argText);
    ReplaceParamsWithArguments(args, false);
    QList<int> change;
    for (const QString& c : Cycle->GetValueByKey(QStringLiteral("Change"), QString()).split(u',', Qt::SkipEmptyParts))
        change << IntOr(c, 0);
    // With more changes than arguments args[j] would run past the end, so in that case no change
    // is applied at all.
    const bool doChange = change.size() <= args.size();

    TQueryList instances;
    for (int i = start; i < start + count; ++i) {
        items[2] = QString::number(i);
        const bool last = i == start + count - 1;
        QStringList callArgs;
        // "~Step" stands for the size of this instance: with total 10 and step 4 the three
        // instances get 4, 4 and 2.
        for (const QString& a : args)
            callArgs << (a == u"~Step" ? QString::number(last ? lastStep : step) : a);
        auto* entry = new TQueryList(nullptr, true, false, nullptr);
        // The call is put back into text because the instances go through CreateControlsEx like
        // entries of the description and meet the same checks.
        entry->SetValueByKey(QStringLiteral("Type"), typeName + u'(' + callArgs.join(u',') + u')');
        if (!mapName.isEmpty())
            entry->SetValueByKey(QStringLiteral("MapNameValue"), ReplaceParams(items, QString(), mapName, nullptr, nullptr));
        instances.AddObject(ReplaceParams(items, QString(), nameFormat, nullptr, nullptr), entry);
        if (last || !doChange) continue;
        // Moves the arguments on for the next instance once the current one is made: arguments 0,
        // 4 with Change "4" give 0, 4, then 4, 4, then 8, 4. Arguments that are not integers stay
        // as they are.
        for (qsizetype j = 0; j < change.size(); ++j) {
            int v = 0;
            if (TryStrToInt(args[j], v)) args[j] = QString::number(v + change[j]);
        }
    }
    // The list ends with this method, so what is created from it must not keep pointers to its
    // entries.
    CreateControlsEx(&instances, fTypeList, QString(), Parent);
}

void TfrmComModuleSettings::CreateControlLabel(QObject* Control, TQueryList* Entry, TQueryList* TypeEntry,
                                               TQueryList* TypeList, const QStringList&)
{
    TQueryList* desc = Entry->GetItemList(QStringLiteral("Label"));
    // The entry's own description replaces that of the type as a whole; a description without
    // lines means no label.
    if (!desc) desc = TypeEntry->GetItemList(QStringLiteral("Label"));
    if (!desc || desc->Count() == 0) return;
    auto* control = qobject_cast<TControl*>(Control);
    if (!control || !control->Parent()) return;
    const QString caption = fDM->CurCaption();
    // Value types 0 with DefineExtraValues false give a bare object without database binding or a
    // label of its own; caption and properties are set below.
    QObject* obj = CreateControlObjectEx(control->Parent(), control->Name() + QStringLiteral("_Label"), desc,
                                         TypeList, 0, Control, false, QString(), false);
    if (!obj) return;
    auto* label = qobject_cast<TLabel*>(obj);
    if (!label) {
        delete obj;
        return;
    }
    fCtlLabelDic.insert(Control, label);
    label->SetText(caption);
    SetDesignProperties(label, desc->GetItemList(QStringLiteral("Properties")), Control, GetLastParams(1));
}

void TfrmComModuleSettings::CreateControlCheckBox(QObject* Control, TQueryList* Entry, TQueryList* TypeEntry,
                                                  TQueryList* TypeList, const QStringList& Args)
{
    TQueryList* desc = Entry->GetItemList(QStringLiteral("CheckBox"));
    if (!desc) desc = TypeEntry->GetItemList(QStringLiteral("CheckBox"));
    if (!desc || desc->Count() == 0) return;
    auto* control = qobject_cast<TControl*>(Control);
    if (!control || !control->Parent()) return;
    // The caption of the control's own setting, before the box's binding looks up its own.
    const QString caption = fDM->CurCaption();
    QObject* obj = CreateControlObjectEx(control->Parent(), control->Name() + QStringLiteral("_CheckBox"), desc,
                                         TypeList, 0, Control, false, QString(), false);
    if (!obj) return;
    auto* box = qobject_cast<TCheckBox*>(obj);
    if (!box) {
        delete obj;
        return;
    }
    // Takes the place of a label entered before for the same control, so ApplyAssignments then
    // repeats property changes on the box.
    fCtlLabelDic.insert(Control, box);
    box->SetText(caption);
    SetObjPropValue(box, QStringLiteral("AutoSize"), true, false, varUnknown);
    TQueryList* props = desc->GetItemList(QStringLiteral("Properties"));
    SetDesignProperties(box, props, Control, Args);
    // The box was created with value types 0, so its database binding is made here, with the
    // control's arguments as map name parameters.
    ReadPropValues(box, desc, vtDatabase, Control, Args, Args.join(u','));

    auto* autoBox = qobject_cast<TAutoCheckBox*>(box);
    if (!autoBox) return;
    autoBox->SetControlProp(Control);
    if (autoBox->BitListName().isEmpty()) return;
    // This works both ways round. When the control is bound, the bit number is looked up from its
    // caption and the box joins the controls that share its map name. When only the box is bound
    // and has a bit number, the caption is looked up from the bit.
    if (fCtlMapNameDic.contains(Control)) {
        autoBox->SetBitNum(fDM->GetBitNumber(autoBox->BitListName(), caption));
        AddBitControlToArray(autoBox, QString());
    } else if (autoBox->BitNum() >= 0 && fCtlMapNameDic.contains(autoBox)) {
        autoBox->SetText(fDM->GetBitCaption(autoBox->BitListName(), autoBox->BitNum()));
        autoBox->SetAutoSize(true);
        // Caption and AutoSize have just been changed, so the described properties are set again
        // to have the last word.
        SetDesignProperties(box, props, Control, Args);
    }
}

// --- design properties ---

QObject* TfrmComModuleSettings::FindObjectByParentOrOwner(QObject* Control, const QString& Name) const
{
    if (Name.isEmpty()) return nullptr;
    // Searches below the control's parent first, at any depth and ignoring case, so a nearby
    // control wins over the form-wide lookup.
    if (auto* c = qobject_cast<TControl*>(Control))
        if (TWinControl* parent = c->Parent()) {
            const auto found = parent->findChildren<QObject*>();
            for (QObject* o : found)
                if (auto* k = qobject_cast<TControl*>(o); k && k->Name().compare(Name, Qt::CaseInsensitive) == 0)
                    return o;
        }
    return FindComponent(Name);
}

void TfrmComModuleSettings::SetDesignProperties(QObject* Control, TQueryList* Props, QObject* ALink,
                                                const QStringList& AParams)
{
    if (!Control || !Props) return;
    auto* control = qobject_cast<TControl*>(Control);
    QObject* parent = control ? static_cast<QObject*>(control->Parent()) : Control->parent();
    // The list order matters: each value is worked out only when its turn comes, so an expression
    // on the control's own properties sees what earlier lines have set.
    for (int i = 0; i < Props->Count(); ++i) {
        const QString path = Props->Strings(i).trimmed();
        const QString raw = Props->GetValueByIndex(i, QString()).trimmed();
        if (path.isEmpty()) continue;
        int number = 0;
        if (TryStrToInt(raw, number)) {
            SetObjPropValue(Control, path, number, false, varUnknown);
            continue;
        }
        QObject* ref = nullptr;
        if (raw == u"@Parent") ref = parent;
        else if (raw == u"@Screen") ref = Screen();
        else if (raw.startsWith(u'#')) ref = FindObjectByParentOrOwner(Control, raw.mid(1));
        // A reference that finds nothing is skipped; without this test "#Name" would go on and be
        // written as plain text.
        if (ref || raw == u"@Parent" || raw == u"@Screen" || raw.startsWith(u'#')) {
            if (ref) SetObjectPropLong(Control, path, ref);
            continue;
        }
        // Object properties are replaced by their values first. If a plain integer is left, say
        // 200 from a property of the parent, it is written as a number; otherwise the text goes on
        // to parameters and arithmetic, which can then work with the inserted values.
        QString value = ReplaceObjectProps(&TWinControl::staticMetaObject, parent, QStringLiteral("@Parent"), raw);
        value = ReplaceObjectProps(&TScreen::staticMetaObject, Screen(), QStringLiteral("@Screen"), value);
        value = ReplaceObjectProps(nullptr, Control, QStringLiteral("@Self"), value);
        if (TryStrToInt(value, number)) {
            SetObjPropValue(Control, path, number, false, varUnknown);
            continue;
        }
        value = ReplaceParamsWithMath(value, AParams, Control, ALink);
        SetObjPropValue(Control, path, value, true, varUnknown);
    }
}
