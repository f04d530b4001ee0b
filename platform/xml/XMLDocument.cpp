#include "XMLDocument.h"

#include "Exception.h"

#include <QFile>
#include <QFileInfo>
#include <QStringDecoder>
#include <QXmlStreamReader>
#include <QXmlStreamWriter>
#include <algorithm>
#include <unordered_map>

// ---- Nodes -----------------------------------------------------------------------------------

TXMLNode::TXMLNode(TNodeKind Kind, const QString& NameOrText) : fKind(Kind)
{
    if (Kind == nkElement) fName = NameOrText;
    else fText = NameOrText;
}

TXMLNode::~TXMLNode() = default;

QString TXMLNode::NodeName() const
{
    return fKind == nkElement ? fName : QStringLiteral("#text");
}

QString TXMLNode::Text() const
{
    if (fKind == nkText) return fText;
    QString result;
    for (const auto& child : fChildren)
        if (child->fKind == nkText) result += child->fText;
    return result;
}

void TXMLNode::SetText(const QString& Value)
{
    if (fKind == nkText) {
        fText = Value;
        return;
    }
    fChildren.erase(std::remove_if(fChildren.begin(), fChildren.end(),
                                   [](const std::unique_ptr<TXMLNode>& c) { return c->fKind == nkText; }),
                    fChildren.end());
    if (!Value.isEmpty()) InsertBefore(std::make_unique<TXMLNode>(nkText, Value), FirstChild());
}

bool TXMLNode::HasAttribute(const QString& Name) const
{
    return std::any_of(fAttributes.begin(), fAttributes.end(), [&](const auto& a) { return a.first == Name; });
}

QString TXMLNode::Attribute(const QString& Name) const
{
    for (const auto& [name, value] : fAttributes)
        if (name == Name) return value;
    return {};
}

void TXMLNode::SetAttribute(const QString& Name, const QString& Value)
{
    for (auto& attribute : fAttributes) {
        if (attribute.first == Name) {
            attribute.second = Value;
            return;
        }
    }
    fAttributes.emplace_back(Name, Value);
}

void TXMLNode::RemoveAttribute(const QString& Name)
{
    fAttributes.erase(std::remove_if(fAttributes.begin(), fAttributes.end(),
                                     [&](const auto& a) { return a.first == Name; }),
                      fAttributes.end());
}

TXMLNode* TXMLNode::Child(int Index) const
{
    return Index >= 0 && Index < ChildCount() ? fChildren[std::size_t(Index)].get() : nullptr;
}

TXMLNode* TXMLNode::AddChild(const QString& Name)
{
    return AppendChild(std::make_unique<TXMLNode>(nkElement, Name));
}

TXMLNode* TXMLNode::AppendChild(std::unique_ptr<TXMLNode> Node)
{
    return InsertBefore(std::move(Node), nullptr);
}

TXMLNode* TXMLNode::InsertBefore(std::unique_ptr<TXMLNode> Node, TXMLNode* Reference)
{
    Node->fParent = this;
    // Appending is what loading does for every node: no search then.
    if (!Reference) return fChildren.emplace_back(std::move(Node)).get();
    const auto at = std::find_if(fChildren.begin(), fChildren.end(), [&](const auto& c) { return c.get() == Reference; });
    return fChildren.insert(at, std::move(Node))->get();
}

void TXMLNode::RemoveChild(TXMLNode* Node)
{
    fChildren.erase(std::remove_if(fChildren.begin(), fChildren.end(), [&](const auto& c) { return c.get() == Node; }),
                    fChildren.end());
}

void TXMLNode::CollectDescendants(const QString& Name, std::vector<TXMLNode*>& Result) const
{
    for (const auto& child : fChildren) {
        if (child->fKind != nkElement) continue;
        if (child->fName == Name) Result.push_back(child.get());
        child->CollectDescendants(Name, Result);
    }
}

std::vector<TXMLNode*> TXMLNode::Descendants(const QString& Name) const
{
    std::vector<TXMLNode*> result;
    CollectDescendants(Name, result);
    return result;
}

TXMLNode* TXMLNode::FindDescendant(const QString& Name, const QString& Attr, const QString& Value) const
{
    for (TXMLNode* node : Descendants(Name))
        if (node->Attribute(Attr) == Value) return node;
    return nullptr;
}

// ---- Document --------------------------------------------------------------------------------

namespace {

[[noreturn]] void Refuse(qint64 Line, const QString& Reason)
{
    throw Exception(QStringLiteral("Line %1: %2").arg(Line).arg(Reason), ExceptionKind::File);
}

const QString cTooLarge = QStringLiteral("XML text larger than 256 MiB");

// Element and attribute names, and short attribute values, repeat all through a file (a substation file
// holds the same few dozen names hundreds of thousands of times): one shared copy of each spares an
// allocation and a free per node and per attribute.
class TStringPool
{
public:
    QString Take(QStringView Text)
    {
        const auto it = fStrings.find(Text);
        if (it != fStrings.end()) return it->second;
        QString copy = Text.toString();
        // The key views the stored copy's characters, which no one changes: the nodes share them.
        const QStringView key(copy);
        fStrings.emplace(key, copy);
        return copy;
    }

private:
    struct THash
    {
        std::size_t operator()(QStringView Text) const noexcept { return qHash(Text); }
    };
    std::unordered_map<QStringView, QString, THash> fStrings;
};

// Longer values are mostly distinct (names, descriptions): pooling them would only cost.
constexpr qsizetype cPooledValueLength = 24;

} // namespace

TXMLDocument::TXMLDocument() = default;

TXMLDocument::~TXMLDocument() = default;

void TXMLDocument::LoadFromXML(const QString& Text)
{
    if (qint64(Text.size()) > MaxBytes) Refuse(1, cTooLarge);
    QXmlStreamReader reader(Text);
    reader.setNamespaceProcessing(false);
    TStringPool pool;
    std::unique_ptr<TXMLNode> root;
    TXMLNode* current = nullptr;
    int depth = 0;
    while (!reader.atEnd()) {
        switch (reader.readNext()) {
        case QXmlStreamReader::DTD:
            Refuse(reader.lineNumber(), QStringLiteral("DTD is not allowed"));
        case QXmlStreamReader::EntityReference:
            Refuse(reader.lineNumber(), QStringLiteral("Entity reference '%1' is not allowed").arg(reader.name()));
        case QXmlStreamReader::StartElement: {
            if (++depth > MaxDepth) Refuse(reader.lineNumber(), QStringLiteral("Elements nested deeper than 256"));
            auto node = std::make_unique<TXMLNode>(TXMLNode::nkElement, pool.Take(reader.qualifiedName()));
            for (const QXmlStreamAttribute& a : reader.attributes()) {
                const QStringView value = a.value();
                node->SetAttribute(pool.Take(a.qualifiedName()),
                                   value.size() <= cPooledValueLength ? pool.Take(value) : value.toString());
            }
            if (current) {
                current = current->AppendChild(std::move(node));
            } else {
                root = std::move(node);
                current = root.get();
            }
            break;
        }
        case QXmlStreamReader::EndElement:
            --depth;
            current = current ? current->ParentNode() : nullptr;
            break;
        case QXmlStreamReader::Characters:
            // Indentation between elements is layout, not content.
            if (current && !reader.isWhitespace())
                current->AppendChild(std::make_unique<TXMLNode>(TXMLNode::nkText, reader.text().toString()));
            break;
        default:
            break;
        }
    }
    if (reader.hasError()) Refuse(reader.lineNumber(), reader.errorString());
    if (!root) Refuse(reader.lineNumber(), QStringLiteral("No document element"));
    fRoot = std::move(root);
}

void TXMLDocument::LoadFromFile(const QString& FileName)
{
    QFile file(FileName);
    if (!file.open(QIODevice::ReadOnly))
        throw Exception(QStringLiteral("Cannot open file \"%1\". %2").arg(FileName, file.errorString()), ExceptionKind::File);
    if (file.size() > MaxBytes) Refuse(1, cTooLarge);
    // Read at the file's own size: asking for the whole allowance would reserve it on every load.
    const QByteArray bytes = file.read(file.size());
    // A byte-order mark decides; without one the text is UTF-8, as XML says.
    const auto encoding = QStringConverter::encodingForData(bytes);
    QStringDecoder decoder(encoding.value_or(QStringConverter::Utf8), QStringDecoder::Flag::Stateless);
    LoadFromXML(decoder.decode(bytes));
}

namespace {

void WriteNode(QXmlStreamWriter& Writer, const TXMLNode& Node)
{
    if (!Node.IsElement()) {
        Writer.writeCharacters(Node.Text());
        return;
    }
    Writer.writeStartElement(Node.NodeName());
    for (const auto& [name, value] : Node.Attributes())
        Writer.writeAttribute(name, value);
    for (int i = 0; i < Node.ChildCount(); ++i)
        WriteNode(Writer, *Node.Child(i));
    Writer.writeEndElement();
}

} // namespace

QString TXMLDocument::SaveToXML() const
{
    QByteArray bytes;
    QXmlStreamWriter writer(&bytes);
    writer.setAutoFormatting(true);
    writer.writeStartDocument(QStringLiteral("1.0"));
    if (fRoot) WriteNode(writer, *fRoot);
    writer.writeEndDocument();
    return QString::fromUtf8(bytes);
}
