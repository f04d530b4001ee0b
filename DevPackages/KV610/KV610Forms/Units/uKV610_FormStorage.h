#pragma once

// The stored placement of a family frame: integers under "<form name>\<name>" in the settings store of the
// model's register database. Unbound, reads give the default and writes do nothing.

#include "Exception.h"
#include "ExceptionGuard.h"
#include "uKV_ModBusMap.h"

#include <QPointer>
#include <QString>

class TKV610_FormStorage
{
public:
    void Bind(TKV_ModBusMap* Storage, const QString& FormName)
    {
        fStorage = Storage;
        fFormName = FormName;
    }
    bool Bound() const { return !fStorage.isNull(); }
    int ReadInteger(const QString& Name, int Def) const
    {
        return fStorage ? fStorage->StorageIntValueDef(Key(Name), Def) : Def;
    }
    // Runs from destructors: a store that cannot be written is reported, never thrown.
    void WriteInteger(const QString& Name, int Value)
    {
        if (fStorage) Guarded([&] { fStorage->SetStorageIntValue(Key(Name), Value); });
    }

private:
    QString Key(const QString& Name) const { return fFormName + QLatin1Char('\\') + Name; }

    QPointer<TKV_ModBusMap> fStorage;
    QString fFormName;
};
