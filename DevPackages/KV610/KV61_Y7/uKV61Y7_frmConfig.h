#pragma once

// The configuration tab of the KV61-Y7 window: the general settings and the tap-changer position, two
// register panels made on the tab's first activation. The settings tab is the same two-tab page over the
// two voltage channels' panels.

#include "uFrmPageControl.h"

#include <QPointer>

class TKV61Y7_Info;
class TTabSheet;

namespace KV61Y7 {

class TRegPanel;

class TTwoTabPage : public TfrmPageControl
{
    Q_OBJECT
public:
    TTabSheet* Sheet(int Index) const { return fSheets[Index]; }
    TRegPanel* Panel(int Index) const { return fPanels[Index]; }

    // Stores the device object; the captions come from the map's language table.
    void Init(TKV61Y7_Info* Info);
    // Makes both panels, each on its tab and bound to the device object.
    void FirstActive() override;

protected:
    TTwoTabPage(const char* First, const QString& FirstCaption, const char* Second, const QString& SecondCaption,
                QObject* AOwner);
    virtual TRegPanel* CreatePanel(int Index) = 0;

    QPointer<TKV61Y7_Info> fInfo;

private:
    TTabSheet* fSheets[2];
    TRegPanel* fPanels[2] = {nullptr, nullptr};
};

class TfrmConfig : public TTwoTabPage
{
    Q_OBJECT
public:
    Q_INVOKABLE explicit TfrmConfig(QObject* AOwner = nullptr);

protected:
    TRegPanel* CreatePanel(int Index) override;
};

} // namespace KV61Y7
