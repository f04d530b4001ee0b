#pragma once

// The design containers of page texts; the real ones belong to the interface-design tools.

#include "Forms.h"

class TDesignForm : public TForm
{
    Q_OBJECT
public:
    Q_INVOKABLE explicit TDesignForm(QObject* AOwner = nullptr) : TForm(AOwner) {}
};

class TDesignFrame : public TFrame
{
    Q_OBJECT
public:
    Q_INVOKABLE explicit TDesignFrame(QObject* AOwner = nullptr) : TFrame(AOwner) {}
};

inline void RegisterDesignStandIns()
{
    RegisterClass<TDesignForm>();
    RegisterClass<TDesignFrame>();
}
