#pragma once

// A small tool window listing the raw bytes of the measurement registers as "name=hex", one a line,
// for diagnosing a scale or a register map.

#include "Forms.h"

class TMemo;

class TfmMeasRawValues : public TForm
{
    Q_OBJECT
public:
    explicit TfmMeasRawValues(QObject* AOwner = nullptr);

    TMemo* meValues;
    // Fired when the user closes the window.
    TNotifyEvent OnCloseEvent;

    // A new list: the memo's updates stop and it is emptied until EndAddValues.
    void BeginAddValues();
    void AddValue(const QString& Name, const QString& Value);
    void EndAddValues();

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    bool fAdding = false;
};

// The window with that caption and close event; the caller owns it.
TfmMeasRawValues* CreateMeasRawValues(const QString& Caption, const TNotifyEvent& OnClose);
