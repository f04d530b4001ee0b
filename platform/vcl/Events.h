#pragma once

#include <QByteArray>
#include <QMetaType>
#include <QObject>
#include <QPointer>
#include <QVariant>
#include <functional>
#include <memory>

// What an event handler runs. Either a published method named on whatever object the handler is
// bound to (as the form texts bind "OnClick = btnOKClick"), or native code that receives the bound
// object. Like the platform's method pointer, the code can be rebound to another object.
class TMethodCode
{
public:
    using Invoker = std::function<QVariant(QObject* self, const QVariantList& args)>;

    // Runs self's invokable method (Q_INVOKABLE or slot) of that name; see InvokePublished.
    static std::shared_ptr<const TMethodCode> Published(const QByteArray& methodName);
    static std::shared_ptr<const TMethodCode> Native(Invoker invoker, const QByteArray& name = {});

    const QByteArray& MethodName() const { return fName; }
    bool IsPublished() const { return fPublished; }
    QVariant Invoke(QObject* self, const QVariantList& args) const;

private:
    TMethodCode(bool published, QByteArray name, Invoker invoker)
        : fPublished(published), fName(std::move(name)), fInvoker(std::move(invoker))
    {}
    bool fPublished;
    QByteArray fName;
    Invoker fInvoker;
};

// The platform's method pointer: code plus the object it runs on. The object is watched, so a
// handler bound to an object that has gone does nothing.
struct TMethod
{
    std::shared_ptr<const TMethodCode> Code;
    QPointer<QObject> Data;

    bool Assigned() const { return bool(Code); }
    void Clear()
    {
        Code.reset();
        Data.clear();
    }
    // Runs the code on Data; an empty variant when not assigned.
    QVariant Invoke(const QVariantList& args) const;
    // Same code (the same native code, or published methods of the same name) and the same object.
    bool operator==(const TMethod& other) const;
};

// Runs obj's invokable method of that name with args converted to its parameter types. Raises the
// rtl exception when there is no such method or the arguments do not fit.
QVariant InvokePublished(QObject* obj, const QByteArray& methodName, const QVariantList& args);
// Does obj's class have an invokable method (Q_INVOKABLE or slot) of that name?
bool HasPublishedMethod(const QObject* obj, const QByteArray& methodName);

// procedure(Sender: TObject) of object
struct TNotifyEvent : TMethod
{
    TNotifyEvent() = default;
    explicit TNotifyEvent(const TMethod& m) : TMethod(m) {}
    // A member of obj's class; rebinding it to an object of another class makes it do nothing.
    template <class T> TNotifyEvent(T* obj, void (T::*member)(QObject*))
    {
        Data = obj;
        Code = TMethodCode::Native([member](QObject* self, const QVariantList& args) {
            if (auto* t = qobject_cast<T*>(self))
                (t->*member)(args.isEmpty() ? nullptr : args[0].value<QObject*>());
            return QVariant();
        });
    }
    // A closure; it keeps what it captures and needs no object.
    explicit TNotifyEvent(std::function<void(QObject* sender)> fn);

    void operator()(QObject* sender) const;
};
Q_DECLARE_METATYPE(TMethod)
Q_DECLARE_METATYPE(TNotifyEvent)

// How a generic caller passes arguments to an event of a kind (see CallEventHandler).
enum class TEventKind
{
    ekNotify,
    ekMouse,
    ekMouseMove,
    ekOther
};

// Event types are registered so property access by name can tell event properties from others
// and read or write them as TMethod.
struct TEventTypeInfo
{
    QMetaType type;
    TEventKind kind;
    std::function<TMethod(const QVariant&)> toMethod;
    std::function<QVariant(const TMethod&)> fromMethod;
};
void RegisterEventType(const TEventTypeInfo& info);
template <class T> void RegisterEventType(TEventKind kind)
{
    RegisterEventType(TEventTypeInfo{QMetaType::fromType<T>(), kind,
                                     [](const QVariant& v) { return static_cast<TMethod>(v.value<T>()); },
                                     [](const TMethod& m) { return QVariant::fromValue(T(m)); }});
}
// nullptr when the type is not an event type.
const TEventTypeInfo* FindEventType(QMetaType type);
