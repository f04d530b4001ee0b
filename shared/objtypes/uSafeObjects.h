#pragma once

#include "TObject.h"

#include <QString>
#include <condition_variable>
#include <cstdint>
#include <memory>
#include <mutex>

// Values that one thread writes and another reads (cancel flags, counters). Each safe object owns one
// holder; the holder's own lock guards exactly one copy in or out and is never held across anything else,
// so no lock is ever nested.

class TSimpleBool : public TObject
{
public:
    bool Value = false;
    std::mutex Lock;
};

class TSimpleInt : public TObject
{
public:
    std::int32_t Value = 0;
    std::mutex Lock;
};

class TSimpleStr : public TObject
{
public:
    QString Value;
    std::mutex Lock;
};

class TSafeBoolObject : public TObject
{
public:
    TSafeBoolObject();
    ~TSafeBoolObject() override;

    bool GetValue() const;
    void SetValue(bool value);
    bool Value() const { return GetValue(); }

private:
    std::unique_ptr<TSimpleBool> FValue;
};

class TSafeIntObject : public TObject
{
public:
    TSafeIntObject();
    ~TSafeIntObject() override;

    std::int32_t GetValue() const;
    void SetValue(std::int32_t value);
    std::int32_t Value() const { return GetValue(); }

private:
    std::unique_ptr<TSimpleInt> FValue;
};

class TSafeStrObject : public TObject
{
public:
    TSafeStrObject();
    ~TSafeStrObject() override;

    // The string is copied out under the lock, so the caller's copy is its own.
    QString GetValue() const;
    void SetValue(const QString& value);
    QString Value() const { return GetValue(); }

private:
    std::unique_ptr<TSimpleStr> FValue;
};

// A manual-reset event used as a gate: the owner resets it and waits until another thread sets it.
class TSyncEvent
{
public:
    static constexpr unsigned INFINITE = 0xFFFFFFFFu;

    explicit TSyncEvent(bool initialState = false) : fSet(initialState) {}
    TSyncEvent(const TSyncEvent&) = delete;
    TSyncEvent& operator=(const TSyncEvent&) = delete;

    void SetEvent();
    void ResetEvent();
    bool IsSet() const;
    // Waits at most timeoutMs milliseconds (INFINITE: without limit); true when the event is set.
    bool WaitFor(unsigned timeoutMs = INFINITE);

private:
    mutable std::mutex fLock;
    std::condition_variable fCondition;
    bool fSet;
};

// Declared for completeness of the type family; it carries no behaviour.
class TSafeBoolEvent : public TObject
{};
