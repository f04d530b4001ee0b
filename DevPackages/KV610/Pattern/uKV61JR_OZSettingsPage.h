#pragma once

// The KV61-JR distance (OZ) and earth-fault (ZNZ) settings pages: one column that shows, under the mode
// selector, only the editors the stage's mode (and for OZ its characteristic) uses, by the model's two
// visibility tables. The KV610-LNa pages are the same page over LNb's tables with this model's rules.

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

namespace KV610LNa {

// LNb's OZ table (the polygon's Xy, Rpr and Fpr, BlocSw from mode 2) on the KV61-JR rules; LNb's ZNZ
// table without IsrbL, mode 4 changing nothing; LNb's OBR table. A characteristic or mode without a
// column raises "Недупустимое значение хар-ки".
const KV610Pattern::TModeLayout& OZLayout();
const KV610Pattern::TModeLayout& ZNZLayout();
const KV610Pattern::TModeLayout& OBRLayout();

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

class TfrmOBRSettingsPage : public KV610Pattern::TSettingsModePage
{
    Q_OBJECT
public:
    Q_INVOKABLE explicit TfrmOBRSettingsPage(QObject* AOwner = nullptr) : TSettingsModePage(OBRLayout(), AOwner) {}
};

} // namespace KV610LNa
