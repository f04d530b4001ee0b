#pragma once

// Operations on SCL text and DOM elements shared by the ICD and IID generation: element helpers,
// transliteration of Russian texts, comment and tab removal, the device placeholders.

#include <QString>

class TXMLDocument;
class TXMLNode;

enum TIECXMLMarking
{
    ixTab = 1,
    ixEnter = 2
};
using TIECXMLMarkingOptions = int; // a set of TIECXMLMarking

class TIECXMLLib
{
public:
    static void SetElementText(TXMLDocument* XMLDoc, TXMLNode* Element, const QString& Value);
    static TXMLNode* AddChildElement(TXMLDocument* XMLDoc, TXMLNode* Node, const QString& Name);
    // Before the first child; appended when Node has none.
    static TXMLNode* AddChildElementFirst(TXMLDocument* XMLDoc, TXMLNode* Node, const QString& Name);
    // Russian letters in Latin; every other character stays.
    static QString RuStrToEn(const QString& Value);
    // Raises "No close tag '-->'" for a comment never closed.
    static QString DelComentsFromXML(const QString& XMLStr);
    static QString DelMarking(const QString& Value, TIECXMLMarkingOptions Option);
    // "{DevName}", then "{DevType}".
    static QString ChangeDevIdent(const QString& XMLStr, const QString& DevName, const QString& DevType);
};
