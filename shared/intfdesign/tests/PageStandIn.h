/*
 * Lets page controls run without a form: one class maps link hashes to components, the other holds
 * named byte buffers and drives the controls' load, save and cancel calls. Sources must be added
 * before the controls whose Template names them are registered, because registering loads at once.
 * A load hands the control a callback that reports edits back as option 202. Saving and cancelling
 * walk the resulting list of changed controls and then empty it. The lists hold QPointer, so a
 * destroyed control turns null and is passed over.
 */
#pragma once

// A page and a control manager that keep exactly the contract the page controls rely on: options
// 200-203 of UpdateControl, the buffer chosen by the first segment of a control's Template, load all,
// save changed, cancel changed and token application. The real page form and manager can run the same
// tests against these expectations.

#include "Controls.h"
#include "Exception.h"
#include "uLibTypes.h"
#include "uRegCommon.h"
#include "uRegCtlTypes.h"

#include <QHash>
#include <QMap>
#include <QPointer>

class TStandInPage : public TWinControl, public ICompListHolder
{
    Q_OBJECT
    Q_INTERFACES(ICompListHolder)
public:
    Q_INVOKABLE explicit TStandInPage(QObject* owner = nullptr) : TWinControl(owner) {}
    bool PutCompAndHash(int Hash, QObject* Component) override
    {
        // Hash 0 means no link ID: the component is kept aside for the test to inspect and can't
        // be looked up.
        if (Hash == 0) {
            Unhashed.append(Component);
            return false;
        }
        // The first component keeps its hash; a later one with the same hash is turned down.
        if (fList.contains(Hash)) return false;
        fList.insert(Hash, Component);
        return true;
    }
    bool GetCompByHash(int Hash, QObject*& Component) override
    {
        Component = fList.value(Hash).data();
        return Component != nullptr;
    }
    void ClearCompList() override { fList.clear(); }
    int HashCount() const { return int(fList.size()); }

    QList<QPointer<QObject>> Unhashed;

private:
    QHash<int, QPointer<QObject>> fList;
};

class TStandInManager : public QObject, public IControlManager
{
    Q_OBJECT
    Q_INTERFACES(IControlManager)
public:
    void AddSource(const QString& Name, std::uint8_t* Data, int Size)
    {
        TDataSizeRec rec;
        rec.FName = Name;
        rec.FData = Data;
        rec.FSize = Size;
        fSources.insert(Name, rec);
    }

    // The buffer named by the first segment of the control's Template; nil for an empty template.
    const TDataSizeRec* SourceOf(QObject* c) const
    {
        const QString tpl = c->property("Template").toString();
        if (tpl.isEmpty()) return nullptr;
        const QString root = tpl.section(u'\\', 0, 0);
        auto it = fSources.find(root);
        if (it == fSources.end())
            throw Exception(QStringLiteral("GetSourceAndSize: Template '%1' is not found for %2")
                                .arg(root, c->objectName()));
        return &it.value();
    }

    // Returns the control's place in the load list, or -1 if it can't load or has an empty
    // Template. The manager, the starting offset and the colour setup are all in place before the
    // first load, and the range event is attached after it.
    int RegisterControl(QObject* c)
    {
        if (qobject_cast<IRegDataOperation*>(c)) fOperations.append(c);
        if (auto* t = qobject_cast<IApplyToken*>(c); t && t->ApplyTokenEnabled()) {
            fTokens.append(c);
            fOffsets.insert(c, c->property("DataOffset").toInt());
        }
        if (auto* m = qobject_cast<IManagerAware*>(c)) m->SetManager(this);
        auto* l = qobject_cast<ISmartLoadable*>(c);
        if (!l) return -1;
        // Token controls had their offset noted above; this covers the rest, so option 201 can put
        // it back.
        if (!fOffsets.contains(c)) fOffsets.insert(c, c->property("DataOffset").toInt());
        const TDataSizeRec* src = SourceOf(c);
        if (src) {
            fLoaded.append(c);
            if (auto* u = qobject_cast<IUpdateColorAware*>(c)) u->UpdateForColorUse();
            l->LoadWithParams(*src, DirectSave, ChangeCallback());
            if (auto* r = qobject_cast<ICheckRange*>(c)) r->SetOutOfRangeEvent(OutOfRangeEvent);
        }
        return int(fLoaded.indexOf(c));
    }

    int UpdateControl(QObject* Control, int Option, int) override
    {
        ++UpdateCalls;
        UpdateLog.append(Option);
        switch (Option) {
        case 200:
            return RegisterControl(Control);
        case 201: {
            auto* l = qobject_cast<ISmartLoadable*>(Control);
            if (!l || ReloadFails) return -1;
            // The Template is read again on each reload, so a changed first segment switches the
            // control to another buffer.
            const TDataSizeRec* src = SourceOf(Control);
            if (!src) return -1;
            // An offset changed since registration doesn't survive a reload.
            if (fOffsets.contains(Control)) Control->setProperty("DataOffset", fOffsets.value(Control));
            l->LoadWithParams(*src, DirectSave, ChangeCallback());
            return int(fLoaded.indexOf(Control));
        }
        case 202:
            // A control is listed once however often it reports a change.
            if (!fChanged.contains(Control)) fChanged.append(Control);
            return int(fChanged.indexOf(Control));
        default:
            return 0;
        }
    }

    void RegisterAll(const QList<QObject*>& Controls)
    {
        for (QObject* c : Controls)
            UpdateControl(c, 200, 0);
    }

    void LoadAllControls(const TTemplateRec* Rec)
    {
        // Recording is off while loading, so callbacks fired by the load itself don't count as
        // user edits.
        fRecording = false;
        for (const QPointer<QObject>& c : fLoaded) {
            auto* l = qobject_cast<ISmartLoadable*>(c.data());
            if (!l) continue;
            if (Rec) {
                l->SetTemplateRec(*Rec);
                l->ClearReadyState();
            }
            l->LoadBySource(*SourceOf(c), DirectSave);
        }
        fChanged.clear();
        fRecording = true;
    }

    void SaveChangedData() override
    {
        // Walks a copy, because Save may call back and alter fChanged; whatever is added meanwhile
        // is dropped by the clear below.
        for (const QPointer<QObject>& c : QList<QPointer<QObject>>(fChanged)) {
            // With DirectSave on, just the controls marked ISaveAlways are still saved here.
            if (DirectSave && !qobject_cast<ISaveAlways*>(c.data())) continue;
            if (auto* l = qobject_cast<ISmartLoadable*>(c.data())) l->Save();
        }
        fChanged.clear();
    }

    void CancelChangedData()
    {
        // With DirectSave on, nothing is cancelled and the list is merely emptied.
        if (!DirectSave)
            for (const QPointer<QObject>& c : QList<QPointer<QObject>>(fChanged))
                if (auto* x = qobject_cast<ICancelable*>(c.data())) x->Cancel();
        fChanged.clear();
    }

    void ApplyTokenNameAndValue(const QString& Text)
    {
        // Pending edits go to the buffers first; the reloads below read from there and would
        // otherwise overwrite them.
        SaveChangedData();
        for (const QPointer<QObject>& c : QList<QPointer<QObject>>(fTokens)) {
            auto* t = qobject_cast<IApplyToken*>(c.data());
            if (t && t->ApplyTokenNameAndValue(Text)) UpdateControl(c, 201, 0);
        }
        fRecording = false;
        // Clients are told in a second pass, after the token controls have reloaded, and with
        // recording off so their reactions aren't listed as edits.
        for (const QPointer<QObject>& c : QList<QPointer<QObject>>(fTokens))
            if (auto* s = qobject_cast<IRegDataServer*>(c.data())) s->UpdateDataClients();
        fRecording = true;
    }

    bool GetNeedUpdate() override { return fNeedUpdate; }
    void SetNeedUpdate(bool Value) override { fNeedUpdate = Value; }
    void SetNeedShow(bool) override {}
    bool GetNeedShow() override { return false; }
    void RestoreChangedData(QObject*, int) override {}
    TControl* GetControlByTemplate(const QString&) override { return nullptr; }

    QList<QPointer<QObject>> Changed() const { return fChanged; }

    // Handed to controls at load time, so set it before registering or loading them.
    bool DirectSave = false;
    bool ReloadFails = false;
    TNotifyEvent OutOfRangeEvent;
    int UpdateCalls = 0;
    QList<int> UpdateLog;

private:
    TNotifyEvent ChangeCallback()
    {
        // The callback may outlive the manager; the guarded pointer turns it into a no-op then.
        QPointer<TStandInManager> self(this);
        return TNotifyEvent([self](QObject* sender) {
            if (self && self->fRecording) self->UpdateControl(sender, 202, 0);
        });
    }

    QMap<QString, TDataSizeRec> fSources;
    QList<QPointer<QObject>> fOperations, fTokens, fLoaded, fChanged;
    // Keyed by plain pointer, which serves for lookup and isn't dereferenced.
    QHash<QObject*, int> fOffsets;
    bool fRecording = true;
    bool fNeedUpdate = false;
};
