#pragma once

#include <QByteArray>
#include <cstring>
#include <functional>
#include <vector>

namespace KV61RT {

// A method handler: an object and one of its members. Two handlers are the same when object and
// member are, so a list of handlers never holds one twice.
template <class... Args> class TMethodEvent
{
public:
    TMethodEvent() = default;
    template <class T>
    TMethodEvent(T* obj, void (T::*member)(Args...))
        : fObj(obj), fMember(reinterpret_cast<const char*>(&member), int(sizeof(member)))
    {
        fCall = [obj, member](Args... args) { (obj->*member)(args...); };
    }

    bool Assigned() const { return bool(fCall); }
    void operator()(Args... args) const
    {
        if (fCall) fCall(args...);
    }
    bool operator==(const TMethodEvent& other) const
    {
        return fObj == other.fObj && fMember == other.fMember;
    }

private:
    const void* fObj = nullptr;
    QByteArray fMember;
    std::function<void(Args...)> fCall;
};

// Appends unless the same handler is there; false when it was.
template <class E> bool AddUniqueEvent(std::vector<E>& list, const E& event)
{
    if (!event.Assigned()) return false;
    for (const E& e : list)
        if (e == event) return false;
    list.push_back(event);
    return true;
}

template <class E> void RemoveEvent(std::vector<E>& list, const E& event)
{
    std::erase(list, event);
}

} // namespace KV61RT
