#pragma once

// Stand-ins for the controls equations bind: a server that reports its changes through the key event
// and plain clients with integer and Boolean properties.

#include "Controls.h"
#include "uRegCtlTypes.h"

class TEqnKeyServer : public TWinControl, public IKeyEventServer
{
    Q_OBJECT
    Q_INTERFACES(IKeyEventServer)
    Q_PROPERTY(int ItemIndex MEMBER fItemIndex)
public:
    explicit TEqnKeyServer(QObject* owner = nullptr) : TWinControl(owner) {}
    void AcceptKeyEvent(int Key, const TIntegerEvent& Event) override
    {
        fKey = Key;
        fEvent = Event;
    }
    // What the user's choice does: the value changes, then the event runs.
    void Pick(int Index)
    {
        fItemIndex = Index;
        if (fEvent) fEvent(this, fKey);
    }

    int fItemIndex = 0;
    int fKey = -1;
    TIntegerEvent fEvent;
};

class TEqnClient : public TWinControl
{
    Q_OBJECT
    Q_PROPERTY(int Value MEMBER fValue)
    Q_PROPERTY(int Tag2 MEMBER fTag2)
    Q_PROPERTY(QString Template MEMBER fTemplate)
    Q_PROPERTY(bool Checked MEMBER fChecked)
public:
    explicit TEqnClient(QObject* owner = nullptr) : TWinControl(owner) {}

    int fValue = 0;
    int fTag2 = 0;
    QString fTemplate;
    bool fChecked = false;
};
