#include "uIECXMLLib.h"

#include "Exception.h"
#include "XMLDocument.h"

#include <utility>
#include <vector>

namespace {

// In the order they are replaced; the upper-case pairs follow the lower-case ones.
const std::vector<std::pair<QString, QString>>& Transliteration()
{
    static const std::vector<std::pair<QString, QString>> table = [] {
        const char16_t* letters = u"абвгдеёжзийклмнопрстуфхцчшщъыьэюя";
        const char* latin[] = {"a", "b", "v", "g", "d", "e", "yo", "zh", "z", "i", "y", "k", "l", "m", "n", "o", "p",
                               "r", "s", "t", "u", "f", "h", "ts", "ch", "sh", "shch", "", "y", "", "e", "yu", "ya"};
        std::vector<std::pair<QString, QString>> lower;
        for (int i = 0; i < 33; ++i)
            lower.emplace_back(QString(QChar(letters[i])), QString::fromLatin1(latin[i]));
        std::vector<std::pair<QString, QString>> all = lower;
        for (const auto& [ru, en] : lower)
            all.emplace_back(ru.toUpper(), en.toUpper());
        return all;
    }();
    return table;
}

} // namespace

void TIECXMLLib::SetElementText(TXMLDocument*, TXMLNode* Element, const QString& Value)
{
    if (!Element) return;
    Element->AppendChild(std::make_unique<TXMLNode>(TXMLNode::nkText, Value));
}

TXMLNode* TIECXMLLib::AddChildElement(TXMLDocument*, TXMLNode* Node, const QString& Name)
{
    return Node ? Node->AddChild(Name) : nullptr;
}

TXMLNode* TIECXMLLib::AddChildElementFirst(TXMLDocument*, TXMLNode* Node, const QString& Name)
{
    if (!Node) return nullptr;
    return Node->InsertBefore(std::make_unique<TXMLNode>(TXMLNode::nkElement, Name), Node->FirstChild());
}

QString TIECXMLLib::RuStrToEn(const QString& Value)
{
    QString text = Value;
    for (const auto& [ru, en] : Transliteration())
        text.replace(ru, en);
    return text;
}

QString TIECXMLLib::DelComentsFromXML(const QString& XMLStr)
{
    QString text = XMLStr;
    qsizetype open = text.indexOf(QLatin1String("<!--"));
    while (open >= 0) {
        const qsizetype close = text.indexOf(QLatin1String("-->"), open + 4);
        if (close < 0) throw Exception(QStringLiteral("No close tag '-->'"));
        text = text.left(open) + text.mid(close + 3);
        open = text.indexOf(QLatin1String("<!--"));
    }
    return text;
}

QString TIECXMLLib::DelMarking(const QString& Value, TIECXMLMarkingOptions Option)
{
    QString text = Value;
    if (Option & ixTab) text.remove(u'\t');
    if (Option & ixEnter) {
        text.remove(u'\r');
        text.remove(u'\n');
    }
    return text;
}

QString TIECXMLLib::ChangeDevIdent(const QString& XMLStr, const QString& DevName, const QString& DevType)
{
    QString text = XMLStr;
    text.replace(QLatin1String("{DevName}"), DevName);
    text.replace(QLatin1String("{DevType}"), DevType);
    return text;
}
