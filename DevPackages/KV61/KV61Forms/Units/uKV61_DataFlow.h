#pragma once

// A settings file (or list of lines) written to a KV61 relay: the framework's transfer over the device
// object's model database, client and register types, asking its questions with the device's own
// message texts.

#include "uDataFlow.h"

#include <QPointer>

class TKV61Common_Info;

class TKV61_FileToDev : public TFileToDev
{
    Q_OBJECT
public:
    explicit TKV61_FileToDev(QObject* AOwner = nullptr);

    void InitWithInfo(TKV61Common_Info* Info);
    TKV61Common_Info* Info() const;

private:
    QPointer<TKV61Common_Info> fInfo;
};
