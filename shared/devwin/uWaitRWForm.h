#pragma once

#include "Forms.h"

#include <QPointer>

class QTimer;
class TMBClient;

// A small modal window with an activity indicator, shown while a client still has requests pending;
// it closes itself once the client has none.
class TfrmWaitRW : public TForm
{
    Q_OBJECT
public:
    // The modal result the window closes with.
    static constexpr int ResultClose = 8;

    Q_INVOKABLE explicit TfrmWaitRW(QObject* AOwner = nullptr, TMBClient* Client = nullptr);
    ~TfrmWaitRW() override;

    TMBClient* Client() const;
    QTimer* tmr;
    QWidget* wi;

protected:
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private:
    void TimerTick();

    QPointer<QObject> fClient; // the client, while it lives
};

// The wait window alive now (the one the framework shows), nullptr while there is none.
TfrmWaitRW* frmWaitRW();
