#include "ObjectHandles.h"

#include "SysUtils.h"

#include <QHash>
#include <QObject>
#include <QPointer>

namespace {

struct THandleTable
{
    QHash<TObjectHandle, QPointer<QObject>> byHandle;
    QHash<const QObject*, TObjectHandle> byObject;
    TObjectHandle next = 1;
};

THandleTable& Table()
{
    static THandleTable table;
    return table;
}

} // namespace

TObjectHandle ObjectHandle(QObject* obj)
{
    if (!obj) return 0;
    auto& t = Table();
    auto it = t.byObject.constFind(obj);
    if (it != t.byObject.constEnd() && t.byHandle.value(*it) == obj) return *it;
    TObjectHandle h = t.next++;
    if (t.next == 0) t.next = 1;
    t.byHandle.insert(h, obj);
    t.byObject.insert(obj, h);
    // Forget the object when it goes, so an address reused by a new object gets a new id.
    QObject::connect(obj, &QObject::destroyed, [h](QObject* gone) {
        auto& table = Table();
        table.byHandle.remove(h);
        table.byObject.remove(gone);
    });
    return h;
}

QObject* ObjectFromHandle(TObjectHandle handle)
{
    auto& t = Table();
    auto it = t.byHandle.constFind(handle);
    return it == t.byHandle.constEnd() ? nullptr : it->data();
}

QString ObjectHandleText(QObject* obj)
{
    return QStringLiteral("$") + IntToHex(ObjectHandle(obj), 8);
}

QObject* ObjectFromHandleText(const QString& text)
{
    qint64 value = 0;
    if (!TryStrToInt64(text, value) || value <= 0 || value > 0xFFFFFFFFLL) return nullptr;
    return ObjectFromHandle(TObjectHandle(value));
}
