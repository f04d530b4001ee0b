#include "NodeHandles.h"

#include "SysUtils.h"

#include <QHash>

namespace NodeHandles_impl {

constexpr TObjectHandle NodeHandleBit = 0x80000000u;

struct TNodeHandleTable
{
    QHash<TObjectHandle, TTreeNode*> byHandle;
    QHash<const TTreeNode*, TObjectHandle> byNode;
    TObjectHandle next = 1;
};

TNodeHandleTable& NodeTable()
{
    static TNodeHandleTable table;
    return table;
}

} // namespace NodeHandles_impl

TObjectHandle NodeHandle(TTreeNode* node)
{
    using namespace NodeHandles_impl;
    if (!node) return 0;
    auto& t = NodeTable();
    auto it = t.byNode.constFind(node);
    if (it != t.byNode.constEnd()) return *it;
    const TObjectHandle h = NodeHandleBit | t.next;
    t.next = (t.next + 1) & ~NodeHandleBit;
    if (t.next == 0) t.next = 1;
    t.byHandle.insert(h, node);
    t.byNode.insert(node, h);
    return h;
}

TTreeNode* NodeFromHandle(TObjectHandle handle)
{
    using namespace NodeHandles_impl;
    if (!IsNodeHandle(handle)) return nullptr;
    return NodeTable().byHandle.value(handle, nullptr);
}

bool IsNodeHandle(TObjectHandle handle)
{
    return (handle & NodeHandles_impl::NodeHandleBit) != 0;
}

QString NodeHandleText(TTreeNode* node)
{
    return QStringLiteral("$") + IntToHex(NodeHandle(node), 8);
}

TTreeNode* NodeFromHandleText(const QString& text)
{
    qint64 value = 0;
    if (!TryStrToInt64(text, value) || value <= 0 || value > 0xFFFFFFFFLL) return nullptr;
    return NodeFromHandle(TObjectHandle(value));
}

void ForgetNodeHandle(TTreeNode* node)
{
    auto& t = NodeHandles_impl::NodeTable();
    auto it = t.byNode.find(node);
    if (it == t.byNode.end()) return;
    t.byHandle.remove(*it);
    t.byNode.erase(it);
}
