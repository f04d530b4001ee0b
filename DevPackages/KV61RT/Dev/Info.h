#pragma once

#include "Classes.h"

namespace KV61RT {

class TKV61RT_Dev_Info_Basic;
class TKV61RT_Password;
class TKV61RT_InfoBase;

// The information of one device: its basic information and the password that gates settings changes.
class TKV61RT_Dev_Info : public TComponent
{
    Q_OBJECT
public:
    TKV61RT_Dev_Info(QObject* AOwner, TKV61RT_InfoBase* ABaseOwner);
    ~TKV61RT_Dev_Info() override;

    TKV61RT_Dev_Info_Basic* Basic() const { return fBasic; }
    TKV61RT_Password* pswd() const { return fPassword; }

private:
    TKV61RT_Dev_Info_Basic* fBasic = nullptr; // owned as a component
    TKV61RT_Password* fPassword = nullptr;    // owned as a child
};

} // namespace KV61RT
