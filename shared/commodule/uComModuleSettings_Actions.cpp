// Conditions that decide whether a described object is created, and the event actions that set
// properties of other controls when a control's value changes.

#include "uComModuleSettings.h"

#include "Exception.h"
#include "QueryList.h"
#include "StdCtrls.h"
#include "SysUtils.h"
#include "Variants.h"
#include "uPropUtils.h"

#include <QMetaProperty>
#include <QPointer>

namespace uComModuleSettings_Actions_impl {

// Two integers compare as numbers, so "10" is above "9". As soon as one side is no integer, both
// compare as case-sensitive text, where "10x" sorts below "9".
bool CompareValues(const QString& Arg, TCompareType Op, const QString& Value)
{
    int a = 0, b = 0;
    int c = 0;
    if (TryStrToInt(Arg, a) && TryStrToInt(Value, b)) c = a < b ? -1 : a > b ? 1 : 0;
    else c = QString::compare(Arg, Value, Qt::CaseSensitive);
    switch (Op) {
    case cmpLE: return c < 0;
    case cmpEQ: return c == 0;
    case cmpGT: return c > 0;
    case cmpNE: return c != 0;
    }
    return false;
}

bool OperatorOf(const QString& S, TCompareType& Op)
{
    // The index of the matching name is cast to TCompareType, so this array and the enum must keep
    // the same order. Matching is exact: "eq" is no operator, and the caller then returns its
    // default.
    static const QString names[] = {QStringLiteral("LE"), QStringLiteral("EQ"), QStringLiteral("GT"),
                                    QStringLiteral("NE")};
    for (int i = 0; i < 4; ++i)
        if (S == names[i]) {
            Op = TCompareType(i);
            return true;
        }
    return false;
}

// The property's text as the cases name it.
QString CaseText(const QVariant& V)
{
    // ExecuteActions compares this text with the case names, so cases for a Boolean must be
    // spelled "True" and "False", and an empty text is matched by the case "<Empty>".
    if (V.typeId() == QMetaType::Bool) return V.toBool() ? QStringLiteral("True") : QStringLiteral("False");
    const QString s = V.toString();
    return s.isEmpty() ? QStringLiteral("<Empty>") : s;
}

// Event properties are written through the meta-object: they hold callbacks, not texts.
bool WriteEvent(QObject* Control, const QString& EventName, const TNotifyEvent& Handler)
{
    const int idx = Control->metaObject()->indexOfProperty(EventName.toLatin1().constData());
    if (idx < 0) return false;
    return Control->metaObject()->property(idx).write(Control, QVariant::fromValue<TNotifyEvent>(Handler));
}

} // namespace uComModuleSettings_Actions_impl

bool TfrmComModuleSettings::EstimateCondition(const QString& Line, const QStringList& Params, bool Default)
{
    using namespace uComModuleSettings_Actions_impl;
    if (Line.trimmed().isEmpty()) return Default;
    QStringList items = Line.split(u'.');
    // A condition is "left.operator.right", such as "5.GT.3", which gives true. The split comes
    // before the parameters are replaced, so a dot inside a parameter's value does not matter,
    // while a dot written in the line itself, as in "1.5.EQ.2", makes four parts and returns
    // Default.
    if (items.size() != 3) return Default;
    for (QString& item : items)
        item = item.trimmed();
    QString arg, value;
    try {
        arg = ReplaceParams(Params, QString(), items[0], nullptr, nullptr);
        value = ReplaceParams(Params, QString(), items[2], nullptr, nullptr);
    } catch (const Exception&) {
        // A condition naming a parameter the object does not have is malformed, not an error.
        return Default;
    }
    TCompareType op;
    if (!OperatorOf(items[1], op)) return Default;
    return CompareValues(arg, op, value);
}

bool TfrmComModuleSettings::EstimateConditions(TStrings* List, const QStringList& Params, bool AndLogic)
{
    // With AND the start is true and the first false line decides; with OR it is false and the
    // first true line decides. An empty or null list therefore gives true for AND and false for
    // OR.
    const bool start = AndLogic;
    if (!List) return start;
    for (int i = 0; i < List->Count(); ++i) {
        // The default is false here, so a blank or malformed line fails an AND list and is passed
        // over in an OR list.
        const bool v = EstimateCondition(List->Strings(i), Params, false);
        // The first line that changes the start value decides.
        if (v != start) return v;
    }
    return start;
}

// There are three results: -1 when the entry has no such key, otherwise 0 or 1. A key that is
// present but has no list below it is still evaluated, and the join logic alone settles it.
int TfrmComModuleSettings::EstimateConditionByList(QStringList& Params, TQueryList* Entry, const QString& Key)
{
    if (!Entry) return -1;
    TStrings* list = Entry->GetItemStrings(Key);
    int index = -1;
    if (!list && !Entry->FindItem(Key, index)) return -1;
    if (Params.isEmpty()) Params = GetLastParams(1);
    const bool andLogic = Entry->GetValueByKey(QStringLiteral("@JoinLogic"), QString()) == u"AND";
    return EstimateConditions(list, Params, andLogic) ? 1 : 0;
}

// A missing key must not block creation, so @DoCreate blocks only on 0 and @NotCreate only on 1;
// the -1 of an absent key passes both tests.
bool TfrmComModuleSettings::DisableCreation(TQueryList* Entry)
{
    QStringList params;
    if (EstimateConditionByList(params, Entry, QStringLiteral("@DoCreate")) == 0) return true;
    params.clear();
    return EstimateConditionByList(params, Entry, QStringLiteral("@NotCreate")) == 1;
}

// --- events ---

void TfrmComModuleSettings::LinkEventList(QObject* Control, TQueryList* Entry, const QStringList& AParams)
{
    // With an Events list only the listed events are linked. Without one the control gets a plain
    // change report on the first of OnChange and OnClick that it has and that is still free.
    TQueryList* events = Entry ? Entry->GetItemList(QStringLiteral("Events")) : nullptr;
    if (events) {
        for (int i = 0; i < events->Count(); ++i)
            AddControlEvent(Control, events->Strings(i).trimmed(), AParams, events->GetDataList(i));
        return;
    }
    for (const char* name : {"OnChange", "OnClick"}) {
        const int idx = Control->metaObject()->indexOfProperty(name);
        if (idx < 0) continue;
        const QVariant current = Control->metaObject()->property(idx).read(Control);
        if (current.canConvert<TNotifyEvent>() && current.value<TNotifyEvent>().Assigned()) continue;
        // The handler may fire after the form is gone; the QPointer is null by then and the call
        // does nothing.
        QPointer<TfrmComModuleSettings> self(this);
        uComModuleSettings_Actions_impl::WriteEvent(Control, QString::fromLatin1(name), TNotifyEvent([self](QObject* Sender) {
            if (self) self->ControlChanged(Sender);
        }));
        return;
    }
}

void TfrmComModuleSettings::AddControlEvent(QObject* Control, const QString& EventName, const QStringList& AParams,
                                            TQueryList* ActionList)
{
    if (EventName != u"OnChange" && EventName != u"OnClick") return;
    // Name and event together form the key, for instance "Edit1@OnChange". The control's name must
    // be set before this call and stay the same, because the handler builds the key again on each
    // event.
    const QString key = GetObjPropString(Control, QStringLiteral("Name")) + u'@' + EventName;
    if (fCtlEventsDic.contains(key)) throw Exception(QStringLiteral("Duplicates not allowed"));
    // The record holds a bare pointer, and fEventLists owns the copy behind it. Moving the
    // unique_ptr leaves the address as it is, but the copy must stay in fEventLists as long as the
    // record is in use.
    auto copy = std::make_unique<TQueryList>();
    if (ActionList) copy->Assign(*ActionList);
    const QString doLoad = copy->GetValueByKey(QStringLiteral("@DoLoad"), QStringLiteral("1"));
    TControlReplyRec rec;
    rec.List = copy.get();
    rec.Param = AParams.join(u'|');
    // Without @DoLoad the actions also run from ExecuteAllActions(); a text other than "1" or
    // "True" takes them out of that run.
    rec.DoLoad = doLoad == u"1" || doLoad == u"True";
    fEventLists.push_back(std::move(copy));
    fCtlEventsDic.insert(key, rec);
    QPointer<TfrmComModuleSettings> self(this);
    uComModuleSettings_Actions_impl::WriteEvent(Control, EventName, TNotifyEvent([self, EventName](QObject* Sender) {
        if (self) self->OnCustomControlEvent(Sender, EventName);
    }));
}

void TfrmComModuleSettings::OnCustomControlEvent(QObject* Sender, const QString& EventName)
{
    if (fDestroying) return;
    const QString key = GetObjPropString(Sender, QStringLiteral("Name")) + u'@' + EventName;
    const auto it = fCtlEventsDic.constFind(key);
    if (it != fCtlEventsDic.constEnd())
        ExecuteActions(Sender, static_cast<TQueryList*>(it->List), it->Param);
    // The change is reported after the actions and also without any, since this handler took the
    // place of the plain change report.
    ControlChanged(Sender);
}

void TfrmComModuleSettings::ExecuteActions(QObject* Control, TQueryList* ActionList, const QString& Param)
{
    using namespace uComModuleSettings_Actions_impl;
    if (!Control || !ActionList) return;
    const QStringList params = Param.split(u'|');
    for (int i = 0; i < ActionList->Count(); ++i) {
        const QString key = ActionList->Strings(i).trimmed();
        TQueryList* item = ActionList->GetDataList(i);
        // "@Code" lines apply whatever the control's value is. Other keys starting with "@", such
        // as @DoLoad, are settings of the list; the rest name a property of the control, with its
        // cases below.
        if (key == u"@Code") {
            ApplyAssignments(Control, item, params);
            continue;
        }
        if (key.startsWith(u'@') || !item) continue;
        const QVariant v = GetObjPropValue(Control, key);
        if (v.isNull() || !v.isValid()) continue;
        const QString text = CaseText(v);
        for (int c = 0; c < item->Count(); ++c)
            if (item->Strings(c).trimmed() == text) ApplyAssignments(Control, item->GetDataList(c), params);
    }
}

void TfrmComModuleSettings::ApplyAssignments(QObject* Control, TStrings* Lines, const QStringList& Params)
{
    TQueryList* lines = dynamic_cast<TQueryList*>(Lines);
    if (!lines) return;
    for (int i = 0; i < lines->Count(); ++i) {
        const QString key = lines->Strings(i).trimmed();
        const qsizetype dot = key.indexOf(u'.');
        // The first dot parts the object from the property path, so "@Parent.Font.Color" gives
        // "@Parent" and "Font.Color". Keys without an object or a path are skipped.
        if (dot <= 0 || dot == key.size() - 1) continue;
        const QString objPart = key.left(dot);
        const QString path = key.mid(dot + 1);
        const QString value = lines->GetValueByIndex(i, QString());
        QObject* obj = nullptr;
        if (objPart == u"@Self") obj = Control;
        else if (objPart == u"@Parent") obj = Control->parent();
        else obj = FindObjectByParentOrOwner(Control, ReplaceParams(Params, QString(), objPart, nullptr, nullptr));
        if (!obj) continue;
        // The try covers one line, so a refused value does not stop the following ones. When the
        // control itself refuses, its label is not tried.
        try {
            SetObjPropValue(obj, path, value, true, varUnknown);
            // The label or check box of a control follows it.
            if (QObject* label = fCtlLabelDic.value(obj)) SetObjPropValue(label, path, value, true, varUnknown);
        } catch (const Exception&) {
            // A value the property refuses changes nothing.
        }
    }
}

void TfrmComModuleSettings::ExecuteAllActions()
{
    for (auto it = fCtlEventsDic.constBegin(); it != fCtlEventsDic.constEnd(); ++it) {
        if (!it->DoLoad) continue;
        const QString name = it.key().left(it.key().indexOf(u'@'));
        if (QObject* c = FindComponent(name)) ExecuteActions(c, static_cast<TQueryList*>(it->List), it->Param);
    }
}

void TfrmComModuleSettings::ExecuteAllActions(QObject* Control)
{
    const auto it = fCtlEventsDic.constFind(GetObjPropString(Control, QStringLiteral("Name")) + QStringLiteral("@OnChange"));
    if (it != fCtlEventsDic.constEnd()) ExecuteActions(Control, static_cast<TQueryList*>(it->List), it->Param);
}

void TfrmComModuleSettings::ExecuteAllEvents()
{
    // Goes through the controls registered by SetCustomControlEvent and brings their captions in
    // line with their state; each call also reports a change through ControlChanged.
    for (auto it = fNotifyObjs.constBegin(); it != fNotifyObjs.constEnd(); ++it)
        for (const QPointer<QObject>& obj : it.value())
            if (obj) SetCheckBoxCaption(obj);
}

void TfrmComModuleSettings::SetCustomControlEvent(QObject* Control)
{
    QPointer<TfrmComModuleSettings> self(this);
    uComModuleSettings_Actions_impl::WriteEvent(Control, QStringLiteral("OnClick"), TNotifyEvent([self](QObject* Sender) {
        if (self) self->SetCheckBoxCaption(Sender);
    }));
    QList<QPointer<QObject>>& list = fNotifyObjs[Control];
    if (!list.contains(QPointer<QObject>(Control))) list << Control;
}

void TfrmComModuleSettings::SetCheckBoxCaption(QObject* Sender)
{
    if (fDestroying) return;
    auto* box = qobject_cast<TCheckBox*>(Sender);
    TStrings* captions = fDM->OnOffList();
    // Entry 0 is the caption for off and entry 1 for on, so a list with fewer than two entries
    // leaves the text alone. The change is reported either way.
    if (box && captions && captions->Count() >= 2) box->SetText(captions->Strings(box->Checked() ? 1 : 0));
    ControlChanged(Sender);
}
