#pragma once

// Members seen through the full meta-object (every Q_PROPERTY, every invokable method and slot),
// and events fired by name with generic arguments.

#include "TypInfo.h"

#include <QString>
#include <QVariant>

class QObject;

bool PropertyExists(const QObject* Instance, const QString& PropName);
bool MethodExists(const QObject* Instance, const QString& MethodName);
// Child, or the first of its owners up the chain, that has a published property of that name.
QObject* FindOwnerWithPropName(QObject* Child, const QString& PropName);
bool RTTISetCustomEventByName(QObject* Obj, const QString& MethodName, const QString& EventName,
                              QObject* EventOwner);
// Runs the event's current handler with Args (Sender first for notification events) and returns
// its result for handlers run through the generic path. Raises "<class>.<name> is not an event",
// "<class> does not have an event called <name>" and "Event handler does not have the required
// RTTI to be dynamically invoked"; whatever the handler raises passes through.
QVariant CallEventHandler(QObject* Instance, const PPropInfo& Event, const QVariantList& Args);
QVariant CallEventHandler(QObject* Instance, const QString& EventName, const QVariantList& Args);
