#pragma once

// The KV61G device object, its password and its user-information names are the KV61RT units; only the
// map class a model package gives them (a TKV61G_Dev_Map descendant) differs.

#include "KV61G/Dev/Map.h"
#include "KV61RT/Dev.h"
#include "KV61RT/UserInfo.h"
#include "KV61RT/uKV61RT_Password.h"

namespace KV61G {

using TKV61G_Dev = KV61RT::TKV61RT_Dev;
using TKV61G_Password = KV61RT::TKV61RT_Password;
using TKV61G_UserInfoNames = KV61RT::TKV61RT_UserInfoNames;

} // namespace KV61G
