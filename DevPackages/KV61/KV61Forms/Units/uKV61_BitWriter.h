#pragma once

// Bits of bit-field registers, given one per row of an imported settings sheet, gathered into one byte
// image per register and then handed on as the register's hexadecimal value in the "name=value" lines
// the settings import writes to the device.

#include "DynArrays.h"

#include <QHash>
#include <QString>

#include <cstdint>

class TStrings;

class TKV61_BitWriter
{
public:
    explicit TKV61_BitWriter(bool AHiFirst);
    TKV61_BitWriter(const TKV61_BitWriter&) = delete;
    TKV61_BitWriter& operator=(const TKV61_BitWriter&) = delete;

    // Address is "<address>[<bit>]" ("0x0010[09]"): the address a non-negative number (hexadecimal
    // after "0x"), the bit 0-31 and inside the image of RegSize bytes, StrData "0" or "1"; otherwise
    // false and no image is touched. PFound, when given, tells whether the register had an image.
    bool AddBinData(const QString& Address, const QString& RegName, const QString& StrData, int RegSize,
                    bool* PFound = nullptr);
    // Starts the image of RegName from Bytes (the register's data as read), so that the rows of a sheet
    // change only the bits they list; replaces an image already there.
    void SeedImage(const QString& RegName, const TBytes& Bytes);
    bool HasImage(const QString& RegName) const { return fImages.contains(RegName); }
    // Every "name=" line with an empty value whose name has an image gets the image as hexadecimal
    // text, last byte first (as a settings line holds a register).
    void ApplyBinData(TStrings* DataList) const;
    void ClearBinData();
    int Count() const { return int(fImages.size()); }
    bool HiFirst() const { return fHiFirst; }

private:
    QHash<QString, TBytes> fImages;
    // Kept for the import's address lookups; nothing fills it yet.
    QHash<std::uint32_t, QString> fAddrNames;
    bool fHiFirst;
};
