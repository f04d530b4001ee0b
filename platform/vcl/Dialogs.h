#pragma once

#include <QString>
#include <functional>

// The platform's text prompts. Both run through one replaceable runner (default: a modal QInputDialog)
// so that code asking the user can be driven without a person.
using TInputQueryRunner = std::function<bool(const QString& Caption, const QString& Prompt, QString& Value)>;
// Installs a runner; an empty one restores the dialog. Returns the previous runner.
TInputQueryRunner SetInputQueryRunner(TInputQueryRunner runner);

// Shows Value for editing; true and the new text on OK, false and Value unchanged on Cancel.
bool InputQuery(const QString& Caption, const QString& Prompt, QString& Value);
// The answer, or Default on Cancel.
QString InputBox(const QString& Caption, const QString& Prompt, const QString& Default);
