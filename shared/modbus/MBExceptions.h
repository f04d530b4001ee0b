#pragma once

#include "Exception.h"

// A value outside what a register type accepts; callers catch this class to treat every such value alike.
class TOutBoundException : public Exception
{
public:
    explicit TOutBoundException(const QString& message) : Exception(message) {}
};

// A list value text that is no key of the list.
class TListIndexException : public TOutBoundException
{
public:
    using TOutBoundException::TOutBoundException;
};

// A list key that has no text.
class TListBoundException : public TOutBoundException
{
public:
    using TOutBoundException::TOutBoundException;
};

// A bit value other than 0 and 1.
class TBitBoundException : public TOutBoundException
{
public:
    using TOutBoundException::TOutBoundException;
};

// For callers that signal an empty argument.
class TEmptyArgException : public Exception
{
public:
    explicit TEmptyArgException(const QString& message) : Exception(message) {}
};
