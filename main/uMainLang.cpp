#include "uMainLang.h"

#include "uKVLib.h"
#include "uLanguage.h"

QString MainLangText(const QString& Form, const QString& Element, const QString& Name, const QString& Default)
{
    if (!KVLib || !KVLib->Lang()) return Default;
    return KVLib->Lang()->LangReadStr(MainProgName, Form, Element, Name, Default);
}

QString MainLangFunc(const QString& Key)
{
    return KVLib ? KVLib->LangStrFunc(Key) : QString();
}
