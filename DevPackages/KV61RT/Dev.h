#pragma once

// One KV61RT relay found on the line or emulated: its map and its information.

#include "Classes.h"

#include <QPointer>

struct QMetaObject;

namespace KV61RT {

class TKV61RT_Dev_Info;
class TKV61RT_Dev_Map;
class TKV61RT_InfoBase;

class TKV61RT_Dev : public TComponent
{
    Q_OBJECT
public:
    TKV61RT_Dev(QObject* AOwner, TKV61RT_InfoBase* ABaseOwner);
    ~TKV61RT_Dev() override;

    // MapClass: a TKV61RT_Dev_Map descendant with a Q_INVOKABLE (QObject* AOwner) constructor.
    void CreateMap(const QMetaObject* MapClass, int ADevID);
    void CreateInfo(quint8 iAdres);
    void Init();
    bool DBConnected() const;

    TKV61RT_Dev_Map* Map() const { return fMap; }
    TKV61RT_Dev_Info* Info() const { return fInfo; }
    TKV61RT_InfoBase* BaseOwner() const { return fBaseOwner; }
    int DevID() const { return fDevID; }

private:
    TKV61RT_InfoBase* fBaseOwner = nullptr;
    QPointer<TKV61RT_Dev_Map> fMap;
    TKV61RT_Dev_Info* fInfo = nullptr;
    int fDevID = 0;
};

} // namespace KV61RT
