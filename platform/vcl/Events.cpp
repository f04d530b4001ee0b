#include "Events.h"

#include "Exception.h"

#include <QMetaMethod>
#include <QMutex>
#include <vector>

std::shared_ptr<const TMethodCode> TMethodCode::Published(const QByteArray& methodName)
{
    return std::shared_ptr<const TMethodCode>(new TMethodCode(true, methodName, nullptr));
}

std::shared_ptr<const TMethodCode> TMethodCode::Native(Invoker invoker, const QByteArray& name)
{
    return std::shared_ptr<const TMethodCode>(new TMethodCode(false, name, std::move(invoker)));
}

QVariant TMethodCode::Invoke(QObject* self, const QVariantList& args) const
{
    if (fPublished) return self ? InvokePublished(self, fName, args) : QVariant();
    return fInvoker ? fInvoker(self, args) : QVariant();
}

QVariant TMethod::Invoke(const QVariantList& args) const
{
    if (!Code) return {};
    if (Code->IsPublished() && !Data) return {};
    return Code->Invoke(Data, args);
}

bool TMethod::operator==(const TMethod& other) const
{
    if (Data != other.Data) return false;
    if (Code == other.Code) return true;
    return Code && other.Code && Code->IsPublished() && other.Code->IsPublished() &&
           Code->MethodName() == other.Code->MethodName();
}

namespace {

int FindMethodIndex(const QMetaObject* mo, const QByteArray& name, int argCount)
{
    // Most derived first, so an override in a form class wins; prefer the overload that takes
    // all the arguments, then the one with fewest parameters.
    int best = -1;
    for (int i = mo->methodCount() - 1; i >= 0; --i) {
        QMetaMethod m = mo->method(i);
        if (m.methodType() != QMetaMethod::Method && m.methodType() != QMetaMethod::Slot) continue;
        if (m.name().compare(name, Qt::CaseInsensitive) != 0) continue;
        if (m.parameterCount() == argCount) return i;
        if (m.parameterCount() < argCount &&
            (best < 0 || mo->method(best).parameterCount() < m.parameterCount()))
            best = i;
    }
    return best;
}

} // namespace

bool HasPublishedMethod(const QObject* obj, const QByteArray& methodName)
{
    if (!obj || methodName.isEmpty()) return false;
    const QMetaObject* mo = obj->metaObject();
    for (int i = mo->methodCount() - 1; i >= 0; --i) {
        QMetaMethod m = mo->method(i);
        if ((m.methodType() == QMetaMethod::Method || m.methodType() == QMetaMethod::Slot) &&
            m.name().compare(methodName, Qt::CaseInsensitive) == 0)
            return true;
    }
    return false;
}

QVariant InvokePublished(QObject* obj, const QByteArray& methodName, const QVariantList& args)
{
    if (!obj) return {};
    const QMetaObject* mo = obj->metaObject();
    const int index = FindMethodIndex(mo, methodName, int(args.size()));
    if (index < 0)
        throw Exception(QStringLiteral("%1 does not have a method called %2")
                            .arg(QString::fromLatin1(mo->className()), QString::fromLatin1(methodName)));
    QMetaMethod m = mo->method(index);
    if (m.parameterCount() > 10)
        throw Exception(QStringLiteral("Too many parameters of %1").arg(QString::fromLatin1(methodName)));
    QVariantList converted;
    for (int i = 0; i < m.parameterCount(); ++i) {
        QVariant v = args[i];
        const QMetaType want = m.parameterMetaType(i);
        if (v.metaType() != want) {
            // A QObject of any class passes where a QObject pointer is asked for.
            if ((want.flags() & QMetaType::PointerToQObject) &&
                (v.metaType().flags() & QMetaType::PointerToQObject)) {
                QObject* o = v.value<QObject*>();
                v = QVariant(want, &o);
            } else if (!v.convert(want)) {
                throw Exception(
                    QStringLiteral("Invalid argument %1 of %2").arg(i).arg(QString::fromLatin1(methodName)),
                    ExceptionKind::Convert);
            }
        }
        converted.append(v);
    }
    QGenericArgument a[10];
    for (int i = 0; i < int(converted.size()); ++i)
        a[i] = QGenericArgument(converted[i].metaType().name(), converted[i].constData());
    QVariant result;
    QGenericReturnArgument ret;
    if (m.returnMetaType().isValid() && m.returnMetaType().id() != QMetaType::Void) {
        result = QVariant(m.returnMetaType());
        ret = QGenericReturnArgument(m.returnMetaType().name(), result.data());
    }
    if (!m.invoke(obj, Qt::DirectConnection, ret, a[0], a[1], a[2], a[3], a[4], a[5], a[6], a[7], a[8], a[9]))
        throw Exception(QStringLiteral("Could not invoke %1").arg(QString::fromLatin1(methodName)));
    return result;
}

TNotifyEvent::TNotifyEvent(std::function<void(QObject* sender)> fn)
{
    Code = TMethodCode::Native([fn = std::move(fn)](QObject*, const QVariantList& args) {
        fn(args.isEmpty() ? nullptr : args[0].value<QObject*>());
        return QVariant();
    });
}

void TNotifyEvent::operator()(QObject* sender) const
{
    Invoke({QVariant::fromValue(sender)});
}

namespace {

std::vector<TEventTypeInfo>& EventTypes()
{
    static std::vector<TEventTypeInfo> types = {
        TEventTypeInfo{QMetaType::fromType<TNotifyEvent>(), TEventKind::ekNotify,
                       [](const QVariant& v) { return static_cast<TMethod>(v.value<TNotifyEvent>()); },
                       [](const TMethod& m) { return QVariant::fromValue(TNotifyEvent(m)); }}};
    return types;
}

} // namespace

void RegisterEventType(const TEventTypeInfo& info)
{
    if (!FindEventType(info.type)) EventTypes().push_back(info);
}

const TEventTypeInfo* FindEventType(QMetaType type)
{
    for (const auto& t : EventTypes())
        if (t.type == type) return &t;
    return nullptr;
}
