#pragma once
// The platform's translation of form-text properties: the values of "-", "Caption" and "Hint" are
// looked up in the word tables of the program's language database and come out in the program's
// language; other properties, and texts without a translation, stay as they are.

#include <QString>

class QWidget;

namespace KV61RT {

// Installs the property-language hook of KV61RT/Lib/Common.h; the device windows do it when they start.
void InstallPropLanguage();
// What the hook answers.
QString PropLanguageText(const QString& Section, const QString& Key);
// The fixed texts inside a window's pages in the program's language: captions of buttons, check boxes,
// group boxes and labels, tool buttons, actions and their hints, and the column titles of lists. A text
// with no row in the word tables (one already translated, a name the relay gave) stays as it is. Nothing
// is done in Russian, the language the texts are written in.
void TranslateControlTexts(QWidget* Root);

// "Error loading settings" / "Data volume incomplete" in the program's language, shown when a settings
// file lacks the areas a load needs.
void ShowSettingsIncompleteError();

} // namespace KV61RT
