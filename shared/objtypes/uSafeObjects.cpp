#include "uSafeObjects.h"

#include <chrono>

TSafeBoolObject::TSafeBoolObject() : FValue(std::make_unique<TSimpleBool>()) {}
TSafeBoolObject::~TSafeBoolObject() = default;

bool TSafeBoolObject::GetValue() const
{
    std::lock_guard guard(FValue->Lock);
    return FValue->Value;
}

void TSafeBoolObject::SetValue(bool value)
{
    std::lock_guard guard(FValue->Lock);
    FValue->Value = value;
}

TSafeIntObject::TSafeIntObject() : FValue(std::make_unique<TSimpleInt>()) {}
TSafeIntObject::~TSafeIntObject() = default;

std::int32_t TSafeIntObject::GetValue() const
{
    std::lock_guard guard(FValue->Lock);
    return FValue->Value;
}

void TSafeIntObject::SetValue(std::int32_t value)
{
    std::lock_guard guard(FValue->Lock);
    FValue->Value = value;
}

TSafeStrObject::TSafeStrObject() : FValue(std::make_unique<TSimpleStr>()) {}
TSafeStrObject::~TSafeStrObject() = default;

QString TSafeStrObject::GetValue() const
{
    // QString's shared buffer is reference-counted atomically, so the copy may leave the lock.
    std::lock_guard guard(FValue->Lock);
    return FValue->Value;
}

void TSafeStrObject::SetValue(const QString& value)
{
    std::lock_guard guard(FValue->Lock);
    FValue->Value = value;
}

void TSyncEvent::SetEvent()
{
    {
        std::lock_guard guard(fLock);
        fSet = true;
    }
    fCondition.notify_all();
}

void TSyncEvent::ResetEvent()
{
    std::lock_guard guard(fLock);
    fSet = false;
}

bool TSyncEvent::IsSet() const
{
    std::lock_guard guard(fLock);
    return fSet;
}

bool TSyncEvent::WaitFor(unsigned timeoutMs)
{
    std::unique_lock guard(fLock);
    if (timeoutMs == INFINITE) {
        fCondition.wait(guard, [this] { return fSet; });
        return true;
    }
    return fCondition.wait_for(guard, std::chrono::milliseconds(timeoutMs), [this] { return fSet; });
}
