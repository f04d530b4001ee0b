#include "KV61RT/PropLanguage.h"

#include "KV61RT/Lib/Common.h"
#include "KV61RT/Lib/VclProcs.h"
#include "TDataSet.h"
#include "TStrings.h"
#include "uKVLib.h"
#include "uProgSettings.h"
#include "uTranslator.h"

#include <QPointer>
#include <QStringList>
#include <memory>

namespace KV61RT {

namespace PropLanguage_impl {

// One translator for the process, built again when the service object's word table changes (a new
// service object, a test's fresh start).
struct TPropTranslator
{
    std::unique_ptr<TStringList> Langs = TTranslator::CreateStdLangList();
    std::unique_ptr<TTranslator> Translator;
    QPointer<TDataSet> Words;
};

TTranslator* Translator()
{
    static TPropTranslator state;
    if (!KVLib) return nullptr;
    TDataSet* words = KVLib->GetLangDataSet(lngWords);
    TDataSet* unics = KVLib->GetLangDataSet(lngUnics);
    if (!words || !unics) return nullptr;
    if (!state.Translator || state.Words != words) {
        state.Translator = std::make_unique<TTranslator>();
        state.Translator->Init(words, unics, state.Langs.get());
        state.Words = words;
    }
    return state.Translator.get();
}

} // namespace PropLanguage_impl

QString PropLanguageText(const QString& Section, const QString& Key)
{
    static const QStringList translated = {QStringLiteral("-"), QStringLiteral("Caption"),
                                           QStringLiteral("Hint")};
    if (Key.isEmpty() || !translated.contains(Section)) return Key;
    const QString lang = ProgLanguage.Ident;
    if (lang.isEmpty() || lang == QLatin1String("Ru")) return Key; // the page texts are written in Russian
    try {
        TTranslator* translator = PropLanguage_impl::Translator();
        return translator ? translator->GetTranslation(Key, lang) : Key;
    } catch (...) {
        return Key; // a language database without word tables translates nothing
    }
}

void InstallPropLanguage()
{
    SetPropLangFunc(&PropLanguageText);
}

void ShowSettingsIncompleteError()
{
    const QStringList texts =
        (KVLib ? KVLib->LangStrFunc(QStringLiteral("MainProg"), QStringLiteral("SettingsIncomplete"))
               : QString())
            .split(u'|');
    if (texts.size() == 2)
        ShowErrorDialog(texts[0], texts[1]);
    else
        ShowErrorDialog(QStringLiteral("Error loading settings"), QStringLiteral("Data volume incomplete"));
}

} // namespace KV61RT
