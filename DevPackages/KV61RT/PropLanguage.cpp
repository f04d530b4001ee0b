/*
 * Translates texts through the word tables of the service object KVLib, keyed by the text itself
 * rather than by an identifier. InstallPropLanguage hands PropLanguageText to the property hook,
 * and a lookup there goes through one translator that is built on first use. TranslateControlTexts
 * walks the children of a window and replaces their texts in place. When the language is empty or
 * "Ru", both routes leave the texts alone.
 */
#include "KV61RT/PropLanguage.h"

#include "KV61RT/Lib/Common.h"
#include "KV61RT/Lib/VclProcs.h"
#include "StdCtrls.h"
#include "TDataSet.h"
#include "TStrings.h"
#include "uKVLib.h"
#include "uProgSettings.h"
#include "uTranslator.h"

#include <QAbstractButton>
#include <QAction>
#include <QPointer>
#include <QStringList>
#include <QTableWidget>
#include <QToolButton>
#include <QWidget>
#include <memory>

namespace KV61RT {

namespace PropLanguage_impl {

// One translator for the process, built again when the service object's word table changes (a new
// service object, a test's fresh start).
struct TPropTranslator
{
    // Declared before Translator, which is given a plain pointer to this list: members are
    // destroyed in reverse order, so the list outlives its user.
    std::unique_ptr<TStringList> Langs = TTranslator::CreateStdLangList();
    std::unique_ptr<TTranslator> Translator;
    QPointer<TDataSet> Words;
};

// Returns null while the service object or either of its two word tables is absent;
// PropLanguageText then gives the text back untranslated.
TTranslator* Translator()
{
    static TPropTranslator state;
    if (!KVLib) return nullptr;
    TDataSet* words = KVLib->GetLangDataSet(lngWords);
    TDataSet* unics = KVLib->GetLangDataSet(lngUnics);
    if (!words || !unics) return nullptr;
    // Words turns null when its table is destroyed, so a new table is noticed even if it is
    // created at the old address.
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
    // Key is the text to translate, and Section is the property name that decides whether it may
    // be translated at all.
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

void TranslateControlTexts(QWidget* Root)
{
    const QString lang = ProgLanguage.Ident;
    if (!Root || lang.isEmpty() || lang == QLatin1String("Ru")) return;
    const auto text = [](const QString& Value) { return Value.isEmpty() ? Value : CommonLangValue(Value); };
    for (QWidget* w : Root->findChildren<QWidget*>()) {
        // These four classes go through SetPropLangValues; the branch below is left for other
        // buttons, whose text is set directly.
        if (qobject_cast<TButton*>(w) || qobject_cast<TCheckBox*>(w) || qobject_cast<TGroupBox*>(w) ||
            qobject_cast<TLabel*>(w))
            SetPropLangValues(w, {QStringLiteral("Caption")});
        else if (auto* b = qobject_cast<QAbstractButton*>(w)) {
            // A tool button of an action shows the action's text, translated with the action.
            auto* tool = qobject_cast<QToolButton*>(b);
            if (!(tool && tool->defaultAction())) b->setText(text(b->text()));
        }
        if (auto* list = qobject_cast<QTableWidget*>(w))
            for (int c = 0; c < list->columnCount(); ++c)
                if (QTableWidgetItem* h = list->horizontalHeaderItem(c)) h->setText(text(h->text()));
    }
    for (QAction* a : Root->findChildren<QAction*>()) {
        a->setText(text(a->text()));
        // An action without a tool tip of its own returns its text here, so the line above has
        // already changed what is looked up.
        a->setToolTip(text(a->toolTip()));
    }
}

void InstallPropLanguage()
{
    SetPropLangFunc(&PropLanguageText);
}

void ShowSettingsIncompleteError()
{
    // The stored string must hold exactly two parts, "title|message". An empty one splits into a
    // single empty part, so the count is 1 and the English texts below are used.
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
