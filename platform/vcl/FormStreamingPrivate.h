#pragma once

#include "FormStreaming.h"

// What the component reader and writer share: the registries and the rules about names.
namespace FormStreamingDetail {

const TDefinedProperty* FindDefinedProperty(const QMetaObject* mo, const QString& name);
std::vector<const TDefinedProperty*> DefinedProperties(const QMetaObject* mo);

// The handler that inserts child into parent, nullptr when none does.
const TFormChildHandler* FindInsertHandler(const QObject* parent, const QObject* child);
// What the handlers of parent's class list, each object once, in order.
std::vector<QObject*> ChildrenOf(const QObject* parent);
// The object a component sits in (a control's parent, a menu item's menu), nullptr when none.
QObject* ContainerOf(const QObject* child);

const TIntegerIdents* FindIntegerIdents(const QString& propName);

bool IsComponentClass(const QMetaObject* mo);
// Slots and Q_INVOKABLE methods of the project's classes (not those Qt's own classes declare).
bool IsPublishedMethod(const QObject* obj, const QString& name);

// The objects whose published methods events bind to and whose components names refer to: the
// root, then its owner, that one's owner, and so on.
std::vector<QObject*> LookupChain(const QObject* root);

} // namespace FormStreamingDetail
