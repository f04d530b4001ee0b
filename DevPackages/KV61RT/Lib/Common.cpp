#include "KV61RT/Lib/Common.h"

#include "uPropUtils.h"

#include <QObject>
#include <QVariant>

namespace KV61RT {

namespace Common_impl {

// Process-wide, set at start-up, shutdown or by a user command on the UI thread.
bool gDebugMode = false;
TLangFunc gLangFunc = nullptr;
TLangObjFunc gLangObjFunc;

} // namespace Common_impl

bool GetSetDebugMode(std::optional<bool> NewValue)
{
    if (NewValue) Common_impl::gDebugMode = *NewValue;
    return Common_impl::gDebugMode;
}

void SetPropLangFunc(TLangFunc Func)
{
    Common_impl::gLangFunc = Func;
    Common_impl::gLangObjFunc = nullptr;
}

void SetPropLangObjFunc(TLangObjFunc Method)
{
    Common_impl::gLangObjFunc = std::move(Method);
    Common_impl::gLangFunc = nullptr;
}

QString CommonLangFunc(const QString& Section, const QString& Key)
{
    if (Common_impl::gLangFunc) return Common_impl::gLangFunc(Section, Key);
    if (Common_impl::gLangObjFunc) return Common_impl::gLangObjFunc(Section, Key);
    return Key;
}

QString CommonLangValue(const QString& Key)
{
    return CommonLangFunc(QStringLiteral("-"), Key);
}

QString FormatLangValue(const QString& Key, const QString& AFormat, const std::vector<TVarRec>& Args)
{
    return CommonLangValue(Key).replace(u'*', Format(AFormat, Args));
}

void SetPropLangValues(QObject* Component, const QStringList& PropertyNames)
{
    if (!Component) return;
    for (const QString& name : PropertyNames) {
        const QString text = GetObjPropValue(Component, name).toString();
        if (!text.isEmpty()) SetObjPropString(Component, name, CommonLangValue(text));
    }
}

void SetPropLangValues(const QList<QObject*>& Components, const QString& PropertyName)
{
    for (QObject* c : Components) SetPropLangValues(c, QStringList{PropertyName});
}

} // namespace KV61RT
