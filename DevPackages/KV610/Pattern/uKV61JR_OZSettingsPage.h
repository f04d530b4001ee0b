#pragma once

// The KV61-JR distance (OZ) and earth-fault (ZNZ) settings pages: one column that shows, under the mode
// selector, only the editors the stage's mode (and for OZ its characteristic) uses, by the model's two
// visibility tables.

#include "uKV610LNb_SettingsPages.h"

namespace KV61JR {

const KV610Pattern::TModeLayout& OZLayout();
const KV610Pattern::TModeLayout& ZNZLayout();

class TfrmOZSettingsPage : public KV610Pattern::TSettingsModePage
{
    Q_OBJECT
public:
    Q_INVOKABLE explicit TfrmOZSettingsPage(QObject* AOwner = nullptr) : TSettingsModePage(OZLayout(), AOwner) {}
};

class TfrmZNZSettingsPage : public KV610Pattern::TSettingsModePage
{
    Q_OBJECT
public:
    Q_INVOKABLE explicit TfrmZNZSettingsPage(QObject* AOwner = nullptr) : TSettingsModePage(ZNZLayout(), AOwner) {}
};

} // namespace KV61JR
