#pragma once

// The page's control manager with the conveniences the control tests use: named buffers added in
// order (the first is the main one), registration of a list of controls, the change list as a list,
// the buffer a control is bound to, and a log of the requests the controls send it. ReloadFails
// makes every reload request (201) fail, as a manager that cannot find the control's data.

#include "uDataTypes.h"
#include "uRegCtlManager.h"

#include <QList>
#include <QString>

#include <cstdint>

class TTestCtlManager : public TRegCtlManager
{
public:
    TTestCtlManager() : TRegCtlManager(nullptr) {}

    void AddSource(const QString& Name, std::uint8_t* Data, int Size)
    {
        AddSourceWithName(Name, Data, Size, MainSourceName().isEmpty(), false);
    }

    void RegisterAll(const QList<QObject*>& Controls)
    {
        for (QObject* c : Controls)
            UpdateControl(c, 200, 0);
    }

    QList<QObject*> Changed() const
    {
        QList<QObject*> res;
        for (int i = 0; i < ChangeListCount(); ++i)
            res << ChangedControl(i);
        return res;
    }

    // The buffer named by the first element of the control's Template; nil when there is none.
    const TDataSizeRec* SourceOf(QObject* Control)
    {
        if (!TryGetDataSizeRec(GetTemplateRoot(Control), fSource)) return nullptr;
        fSource.DirectSave = DirectSave();
        return &fSource;
    }

    int UpdateControl(QObject* Control, int Option, int Hint) override
    {
        UpdateLog << Option;
        if (Option == 201 && ReloadFails) return -1;
        return TRegCtlManager::UpdateControl(Control, Option, Hint);
    }

    QList<int> UpdateLog;
    bool ReloadFails = false;

private:
    TDataSizeRec fSource;
};
