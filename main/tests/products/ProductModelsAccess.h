#pragma once

// The device password of a model window taken as entered, as the engineer's "Доступ" does: the KV61G and
// KV61RT windows keep it in the password object of their device.

#include "KV61G/MainForm.h"
#include "KV61RT/Dev.h"
#include "KV61RT/Dev/Info.h"
#include "KV61RT/MainForm.h"
#include "KV61RT/uKV61RT_Password.h"

#include <QMetaObject>
#include <QWidget>
#include <cstring>

namespace scantest {

inline bool IsKV61GWindow(const QWidget* Window)
{
    for (const QMetaObject* m = Window ? Window->metaObject() : nullptr; m; m = m->superClass())
        if (std::strcmp(m->className(), "KV61G::TKV61G_MainForm") == 0) return true;
    return false;
}

// True when the window's password object took the access.
inline bool GrantDeviceAccess(QWidget* Window)
{
    KV61RT::TKV61RT_Dev* dev = nullptr;
    // The KV61G package is loaded at run time: its window is known by its class name, not by a cast that
    // would need the package's type information at link time.
    if (IsKV61GWindow(Window))
        dev = static_cast<KV61G::TKV61G_MainForm*>(Window)->DevObj();
    else if (auto* rt = qobject_cast<KV61RT::TKV61RT_MainForm*>(Window))
        dev = rt->DevObj();
    if (!dev || !dev->Info() || !dev->Info()->pswd()) return false;
    dev->Info()->pswd()->SetAccess(true);
    return true;
}

} // namespace scantest
