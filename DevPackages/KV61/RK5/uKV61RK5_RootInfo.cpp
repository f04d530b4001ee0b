#include "uKV61RK5_RootInfo.h"

#include "uKV61RK5_DB_KV61RK5Forms.h"

bool TKV61RK5_RootInfo::DB_KV61RK5_Connected()
{
    return DB_KV61RK5Forms && DB_KV61RK5Forms->DBConnected();
}
