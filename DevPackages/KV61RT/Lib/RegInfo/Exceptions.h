#pragma once

#include "Exception.h"

namespace KV61RT {

// Misuse of the register model: a text that names the operation.
class TKV61RT_Exception : public Exception
{
public:
    // The sender is only a hint of who raised; it is not kept.
    TKV61RT_Exception(const void* Sender, const QString& Msg) : Exception(Msg) { (void)Sender; }
    explicit TKV61RT_Exception(const QString& Msg) : Exception(Msg) {}
};

// A value outside what its register type or byte layout can hold.
class TRangeException : public Exception
{
public:
    explicit TRangeException(const QString& Msg) : Exception(Msg, ExceptionKind::Range) {}
};

// A bit number beyond the bits a bit-set type describes.
class TBitIndexException : public Exception
{
public:
    explicit TBitIndexException(const QString& Msg) : Exception(Msg, ExceptionKind::Range) {}
};

// Misuse of a data block snapshot.
class TDataBlockException : public Exception
{
public:
    explicit TDataBlockException(const QString& Msg) : Exception(Msg) {}
};

// The error of the exact-case dictionaries of the model when a key is added twice.
[[noreturn]] void RaiseDuplicateKey(const QString& Key);

} // namespace KV61RT
