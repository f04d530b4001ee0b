#pragma once

#include "Exception.h"

// A register a device object needs is not in its register group.
class ERegNotFoundException : public Exception
{
public:
    using Exception::Exception;
};
