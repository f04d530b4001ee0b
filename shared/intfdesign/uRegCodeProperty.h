#pragma once
// Enumerated properties of the page controls: form text names the value by identifier
// ("ActionType = regShowForm", "ApplyDataType = adToken") and the control keeps it as an integer property.

#include <QString>
#include <QStringList>

struct QMetaObject;

// Registers Name for cls; the value is stored in CodeProperty, and the Initial value is not written.
void RegisterCodeProperty(const QMetaObject* cls, const QString& Name, const char* CodeProperty,
                          const QStringList& Names, int Initial);
// "ApplyDataType", kept in ApplyDataTypeCode.
void RegisterApplyDataType(const QMetaObject* cls, int Initial);
