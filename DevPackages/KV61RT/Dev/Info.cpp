/*
 * Builds one device's information object: the constructor creates the basic-information part and
 * the password part, with this component as their owner.
 */
#include "KV61RT/Dev/Info.h"

#include "KV61RT/Dev/Info/Basic.h"
#include "uKV61RT_Password.h"

namespace KV61RT {

TKV61RT_Dev_Info::TKV61RT_Dev_Info(QObject* AOwner, TKV61RT_InfoBase* ABaseOwner) : TComponent(AOwner)
{
    fBasic = new TKV61RT_Dev_Info_Basic(this, ABaseOwner);
    fPassword = new TKV61RT_Password(this);
}

TKV61RT_Dev_Info::~TKV61RT_Dev_Info() = default;

} // namespace KV61RT
