#pragma once

#include <QString>

// The main program's own texts and settings live under this program name.
inline const QString MainProgName = QStringLiteral("MainProg");

// A text of the main program's windows from the language tables, or Default while they are not loaded.
QString MainLangText(const QString& Form, const QString& Element, const QString& Name, const QString& Default);
// A message text by key, for the dialog routines that take a language function.
QString MainLangFunc(const QString& Key);
