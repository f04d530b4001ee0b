#pragma once

// Routines that read and rewrite page form texts.

#include "uBaseTypes.h"

#include <QString>
#include <functional>

class QObject;
class TQueryList;
class TStrings;
struct TTemplateRec;
namespace IntfDesign {
struct TLangParams;
}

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
// Gives every "LinkID" of a form text a new link ID and points the "ClientLink" values (and with
// ReplaceDataSender the "DataSenderID" values) that named old IDs to the new ones; references to IDs
// outside the text become "$00000000". QDest (when given) receives the lines of the equation text
// QSource with every reference mapped; a reference to an ID outside the text raises.
void ReplaceLinkNamesEx(TStrings* List, const TStrings* QSource, TStrings* QDest, bool ReplaceDataSender);
// The query list the template leads to from QList: one level per "\" element; an element ending with
// "%" whose token has an index goes one level deeper, into the child named by the index + 1 in three
// digits. With DoCreate missing levels are created; without, nil when one is missing.
TQueryList* FindListByTemplateRec(TQueryList* QList, const TTemplateRec& TemplateRec, bool DoCreate);
// The component's "TokenValueStr" (OnlyValue), or its page tokens built from its token properties;
// empty on any error.
QString GetTokenNameAndValue(QObject* Comp, bool OnlyValue);

// Translates the texts of List in place, piece by piece as Pattern splits them, into the language of
// Params (or the host's current language when Params is nil; with CheckBasic the base language is
// refused with a message under LangCaption, "TranslateList" when empty). Proc, when given, hears of
// each item with option 3 before and option 7 after its translation. True when List is not empty.
using TTranslateItemProc = std::function<void(QString& Text, int Index, int Option)>;
bool TranslateList(TStrings* List, const QString& Pattern, const QString& LangCaption,
                   const TTranslateItemProc& Proc, bool CheckBasic, const IntfDesign::TLangParams* Params);
