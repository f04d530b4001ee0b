#pragma once

#include "uFrmPage.h"

#include <QImage>
#include <QList>
#include <functional>

class QTimer;
class TPageControl;
class TTabSheet;

using TTabChangingEvent = std::function<void(QObject* Sender, bool& AllowChange)>;

// A page that holds a tab control of further pages. Its active page is the first control on the
// selected sheet; leaving a page with changes asks whether to save them. The selected tab is kept in the
// settings store under the frame's name and comes back with the next frame of that name.
class TfrmPageControl : public TfrmPage, public INeedReadAware
{
    Q_OBJECT
    Q_INTERFACES(IKVFrame IKVActive INeedReadAware)
public:
    Q_INVOKABLE explicit TfrmPageControl(QObject* AOwner = nullptr);
    ~TfrmPageControl() override;

    TPageControl* pgc;
    QTimer* tmrLoad;

    QList<TNotifyEvent> OnPgcChange;
    QList<TTabChangingEvent> OnPgcChanging;
    TNotifyEvent OnAfterLoad;

    void SetNeedRead(bool Value) override { fNeedRead = Value; }
    bool GetNeedRead() override { return fNeedRead; }

    void KVUpdate() override;
    void KVActive() override;
    void KVDeActive() override;
    bool IsChange() override;
    void SaveChange() override;

    // The first control on the selected sheet, or nullptr.
    TControl* ActivePageControl() const;
    // The settings key of the selected tab.
    QString TabIndexKey() const;

protected:
    virtual void PgcChanging(QObject* Sender, bool& AllowChange);
    virtual void PgcChange(QObject* Sender);

private:
    void LoadTimer();

    bool fNeedRead = false;
};

// The main tab control of a device window with its seven standard tabs.
class TfrmMainPgc : public TfrmPageControl
{
    Q_OBJECT
public:
    Q_INVOKABLE explicit TfrmMainPgc(QObject* AOwner = nullptr);

    TTabSheet* tsMeasurements;
    TTabSheet* tsConfig;
    TTabSheet* tsSetting;
    TTabSheet* tsLog;
    TTabSheet* tsOscil;
    TTabSheet* tsWiring;
    TTabSheet* tsInfo;
    QList<QImage> ilPgc;

    // The seven tab pictures from the framework's resources, white transparent; the device window calls it.
    void LoadPgcImage();
};
