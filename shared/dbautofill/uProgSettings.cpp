#include "uProgSettings.h"

TLangInfo ProgLanguage{QStringLiteral("Ru"), QStringLiteral("Русский")};
