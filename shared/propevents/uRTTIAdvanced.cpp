#include "uRTTIAdvanced.h"

#include "Classes.h"
#include "Events.h"
#include "Exception.h"
#include "SysUtils.h"
#include "uPropUtils.h"

#include <QMetaMethod>
#include <QObject>

namespace {

QMetaProperty AnyProperty(const QObject* obj, const QString& name)
{
    if (!obj || name.isEmpty()) return {};
    const QMetaObject* mo = obj->metaObject();
    const int exact = mo->indexOfProperty(name.toLatin1().constData());
    if (exact >= 0) return mo->property(exact);
    for (int i = mo->propertyCount() - 1; i >= 0; --i)
        if (SameText(QLatin1String(mo->property(i).name()), name)) return mo->property(i);
    return {};
}

QString ClassNameOf(const QObject* obj)
{
    return QString::fromLatin1(obj->metaObject()->className());
}

[[noreturn]] void NoRtti()
{
    throw Exception(
        QStringLiteral("Event handler does not have the required RTTI to be dynamically invoked"));
}

} // namespace

bool PropertyExists(const QObject* Instance, const QString& PropName)
{
    return AnyProperty(Instance, PropName).isValid();
}

bool MethodExists(const QObject* Instance, const QString& MethodName)
{
    return HasPublishedMethod(Instance, MethodName.toLatin1());
}

QObject* FindOwnerWithPropName(QObject* Child, const QString& PropName)
{
    for (QObject* c = Child; c; c = OwnerOf(c)) {
        TMethod m;
        if (GetCustomMethod(c, PropName, m).isValid()) return c;
    }
    return nullptr;
}

bool RTTISetCustomEventByName(QObject* Obj, const QString& MethodName, const QString& EventName,
                              QObject* EventOwner)
{
    if (!Obj) return false;
    const QMetaProperty prop = AnyProperty(Obj, MethodName);
    if (!prop.isValid() || PropKind(prop) != tkMethod || !EventOwner || !MethodExists(EventOwner, EventName))
        return false;
    SetMethodProp(Obj, prop, TMethod{TMethodCode::Published(EventName.toLatin1()), EventOwner});
    return true;
}

QVariant CallEventHandler(QObject* Instance, const PPropInfo& Event, const QVariantList& Args)
{
    if (PropKind(Event) != tkMethod)
        throw Exception(
            QStringLiteral("%1.%2 is not an event").arg(ClassNameOf(Instance), QLatin1String(Event.name())));
    const TMethod handler = GetMethodProp(Instance, Event);
    if (!handler.Assigned()) return {};
    const TEventTypeInfo* info = FindEventType(Event.metaType());
    const bool published = handler.Code->IsPublished();
    if (published && (!handler.Data || !HasPublishedMethod(handler.Data, handler.Code->MethodName())))
        NoRtti();
    switch (info->kind) {
    case TEventKind::ekNotify:
        handler.Invoke({Args.value(0)});
        return {};
    case TEventKind::ekMouse:
        handler.Invoke(Args.mid(0, 5));
        return {};
    case TEventKind::ekMouseMove:
        handler.Invoke(Args.mid(0, 4));
        return {};
    default:
        return handler.Invoke(Args);
    }
}

QVariant CallEventHandler(QObject* Instance, const QString& EventName, const QVariantList& Args)
{
    const QMetaProperty prop = AnyProperty(Instance, EventName);
    if (!prop.isValid())
        throw Exception(
            QStringLiteral("%1 does not have an event called %2").arg(ClassNameOf(Instance), EventName));
    return CallEventHandler(Instance, prop, Args);
}
