#pragma once

// What the device window asks of the log pages beyond reading them: the log page's service buttons and
// the oscillogram page's analog-input buffer. The pages answer these by multiple inheritance; the window
// finds them among the children of a page's parent.

namespace KV61RT {

class IKV61RTLogExtraButtons
{
public:
    virtual ~IKV61RTLogExtraButtons() = default;
    virtual void ShowExtraButtons() = 0;
};

class IKV61RTAIBufferSaver
{
public:
    virtual ~IKV61RTAIBufferSaver() = default;
    virtual void SaveAIBuffer() = 0;
};

} // namespace KV61RT
