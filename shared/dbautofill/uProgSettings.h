#pragma once

#include <QString>

// The current language: its ident names the text column every language table is read in.
struct TLangInfo
{
  QString Ident;
  QString Caption;
};

extern TLangInfo ProgLanguage;
