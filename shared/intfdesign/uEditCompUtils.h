#pragma once

// Routines that read and rewrite page form texts.

#include "uBaseTypes.h"

#include <QString>
#include <functional>

class TStrings;

enum TStringTokenType : std::uint8_t
{
    stTemp,
    stSize,
    stValue,
    stDataOffset,
    stDataSize
};

// "Template", "TokenSizeStr", "TokenValueStr", "DataOffset", "DataSize".
const QStringList& StringTokenNames();

// Rewrites the "TokenValueStr" line of every component that has all five token properties: the
// levels named by the page tokens take their values; with FullReplace the line becomes the tokens.
void ReplaceTokenValue(TStrings* List, const QString& TokenNameAndValue, bool FullReplace);
// True for the base language (number 1); with a caption the user is told to pick another one.
bool IsLangBasic(const TStringKeyRec& LngRec, const QString& ACaption);
// Every "$" and eight hex digits gets a new link ID; the same old ID gets the same new one.
QString SetNewLinkIDsInStr(const QString& S);
// Replaces the text from the first "$" up to the next "." (or the end) of every line by LinkIDFunc of it.
void ReplaceLinkIDsInList(TStrings* List, const std::function<QString(const QString&)>& LinkIDFunc);
