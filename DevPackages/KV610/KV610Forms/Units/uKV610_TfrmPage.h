#pragma once

// A page of a KV610 device window that knows the device object: setting it loads the page's captions
// and initialises every time-diagram frame placed anywhere on the page.

#include "uFrmPage.h"

#include <QPointer>

class TKV610_RootInfo;

class TKV610_TfrmPage : public TfrmPage
{
    Q_OBJECT
public:
    Q_INVOKABLE explicit TKV610_TfrmPage(QObject* AOwner = nullptr) : TfrmPage(AOwner) {}

    TKV610_RootInfo* Info() const;
    virtual void SetInfo(TKV610_RootInfo* Value);

protected:
    QPointer<TKV610_RootInfo> fInfo;
};
