#pragma once

#include "Format.h"

#include <QString>
#include <functional>
#include <optional>

class QObject;

// The platform's translation hook, its debug flag, and uniform rows of list views and string grids.
namespace KV61RT {

using TLangFunc = QString (*)(const QString& Section, const QString& Key);
// A method of an object, bound by the caller.
using TLangObjFunc = std::function<QString(const QString& Section, const QString& Key)>;

bool GetSetDebugMode(std::optional<bool> NewValue = std::nullopt);
// Installing one kind of hook removes the other; nullptr installs none.
void SetPropLangFunc(TLangFunc Func);
void SetPropLangObjFunc(TLangObjFunc Method);
// Key itself without a hook.
QString CommonLangFunc(const QString& Section, const QString& Key);
QString CommonLangValue(const QString& Key);
// Every "*" of the translated key becomes Format(AFormat, Args).
QString FormatLangValue(const QString& Key, const QString& AFormat, const std::vector<TVarRec>& Args);
void SetPropLangValues(const QList<QObject*>& Components, const QString& PropertyName);
void SetPropLangValues(QObject* Component, const QStringList& PropertyNames);

} // namespace KV61RT
