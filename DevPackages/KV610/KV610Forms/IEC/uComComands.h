#pragma once

// The communication board's commands (function 0x68 with the board marker and a command code), each one
// request followed by a short wait window while the board works. During the wait the line tries a lost
// reply once more at most and the client reports no missing answer; both come back when the wait ends,
// also when the window's owner is freed first (then without the completion procedure).

#include "DynArrays.h"

#include <cstdint>
#include <functional>

class QObject;
class TMBClient;

class TComComands
{
public:
    using TProc = std::function<void()>;

    TComComands() = delete;

    static constexpr std::uint8_t cFuncBoard = 0x68;
    static constexpr std::uint8_t cBoardMarker = 0x33;

    static void Reload(TMBClient* Client, QObject* Owner, const TProc& After = {});
    static void ComDefaultSettings(TMBClient* Client, QObject* Owner, const TProc& After = {});
    static void EraseGooseTable(TMBClient* Client, QObject* Owner, const TProc& After = {});
    static void EraseGooseLog(TMBClient* Client, QObject* Owner, const TProc& After = {});
    // Adres is the request's function code, Comand its data bytes, WaitTime the wait window's value.
    // Nothing at all for a client at slave address 0.
    static void SendComComand(TMBClient* Client, QObject* Owner, std::uint8_t Adres, const TBytes& Comand,
                              std::uint8_t WaitTime, const TProc& After = {});
};
