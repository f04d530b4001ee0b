#pragma once

// The measurement values a host offers for the analog rows of the communication table.

#include <QString>
#include <QStringList>
#include <cstdint>
#include <functional>
#include <vector>

// One value row: its limits, step, decimals and format, the register it comes from and its caption.
struct TEtherFloatEditParams
{
    double MinVal = 0;
    double MaxVal = 0;
    double IncVal = 0;
    int PrecVal = 0;
    QString FmtStr;
    QString RegName;
    QString CapStr;
    // Free for the host (the KV61RT and KV61G hosts keep the element's position here); never an address.
    std::intptr_t Ptr = 0;
};

using TEtherFloatEditParamsArray = std::vector<TEtherFloatEditParams>;

// What a grid's owner answers beside a row's parameters: for -1 the whole array, for -2 the captions
// of all rows (the two answers that once travelled as an address in Ptr).
struct TEtherFloatParamsAnswer
{
    TEtherFloatEditParams Params;
    TEtherFloatEditParamsArray Array; // index -1
    QStringList Captions;             // index -2
};

// Fills the host's measurement values.
using TEtherFloatParamsArrayProc = std::function<void(TEtherFloatEditParamsArray& Params)>;
// AIndex >= 0: the parameters of that row, false when there is none; -1: MaxVal the row count (MinVal 1)
// and the array; -2: the captions of all rows.
using TEtherFloatParamsFunc = std::function<bool(int AIndex, TEtherFloatParamsAnswer& Answer)>;
