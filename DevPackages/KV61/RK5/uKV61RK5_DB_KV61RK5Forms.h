#pragma once

// The family forms database as a register-map module of its own: the package takes its presence as the
// sign that the shared databases are installed.

#include "uKV_ModBusMap.h"

#include <QPointer>
#include <QString>

class TLang;

class TDB_KV61RK5Forms : public TKV_ModBusMap
{
    Q_OBJECT
public:
    // Opens the program folder's forms database of the current vendor (section "CommonDB") when the file
    // is there; otherwise the module stays without a connection. A name leaving the program folder opens
    // nothing.
    Q_INVOKABLE explicit TDB_KV61RK5Forms(QObject* AOwner = nullptr);
    ~TDB_KV61RK5Forms() override;

    TLang* Lang; // owned, on the module's connection

    // Creates DB_KV61RK5Forms, owned by the application's main window, unless it exists.
    static void Create_DB_KV61RK5Forms();
    // The numbered text StringId in the program language.
    QString getLangValue(int StringId);
};

// The package's forms module. The main window owns it, but the package frees it when it is unloaded (its
// code goes with the package); the pointer clears itself when the main window freed it first.
extern QPointer<TDB_KV61RK5Forms> DB_KV61RK5Forms;
