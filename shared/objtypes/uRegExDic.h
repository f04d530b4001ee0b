#pragma once

#include <QHash>
#include <QRegularExpression>
#include <QString>

// Dictionaries that callers keep prepared patterns and texts in, by name.
using TRegExDic = QHash<QString, QRegularExpression>;
using TStrDic = QHash<QString, QString>;
