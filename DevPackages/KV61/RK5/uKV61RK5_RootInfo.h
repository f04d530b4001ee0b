#pragma once

// The device-window side's view of the package's shared databases.

class TKV61RK5_RootInfo
{
public:
    // The forms module exists and its database is open.
    static bool DB_KV61RK5_Connected();
};
