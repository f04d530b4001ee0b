#pragma once

// The platform's XML document: an ordered tree of elements, attributes and texts, read from and written
// to text. Files come from outside, so reading never opens another resource and refuses what could make
// it do so or grow without bound: any DTD, entity references other than the predefined ones (character
// references are read), nesting deeper than MaxDepth elements and texts above MaxBytes. Qualified names
// stay as written; no namespace processing.

#include <QString>
#include <memory>
#include <utility>
#include <vector>

class TXMLNode
{
public:
    enum TNodeKind
    {
        nkElement,
        nkText
    };

    explicit TXMLNode(TNodeKind Kind, const QString& NameOrText = {});
    ~TXMLNode();
    TXMLNode(const TXMLNode&) = delete;
    TXMLNode& operator=(const TXMLNode&) = delete;

    TNodeKind Kind() const { return fKind; }
    bool IsElement() const { return fKind == nkElement; }
    // The element's name as written; "#text" for a text node.
    QString NodeName() const;
    // A text node's text; an element's texts of its own text children, joined.
    QString Text() const;
    void SetText(const QString& Value);
    TXMLNode* ParentNode() const { return fParent; }

    // Attributes in the order read or set.
    const std::vector<std::pair<QString, QString>>& Attributes() const { return fAttributes; }
    bool HasAttribute(const QString& Name) const;
    // The attribute's value, "" when absent.
    QString Attribute(const QString& Name) const;
    // An existing attribute keeps its place; a new one goes last.
    void SetAttribute(const QString& Name, const QString& Value);
    void RemoveAttribute(const QString& Name);

    int ChildCount() const { return int(fChildren.size()); }
    TXMLNode* Child(int Index) const; // nullptr out of range
    TXMLNode* FirstChild() const { return Child(0); }
    // Appends a new element named Name and returns it.
    TXMLNode* AddChild(const QString& Name);
    TXMLNode* AppendChild(std::unique_ptr<TXMLNode> Node);
    // Before Reference (a child of this node); at the end when Reference is nullptr or no child.
    TXMLNode* InsertBefore(std::unique_ptr<TXMLNode> Node, TXMLNode* Reference);
    // Takes the child out and frees it.
    void RemoveChild(TXMLNode* Node);
    // Every element below this one named Name, in document order.
    std::vector<TXMLNode*> Descendants(const QString& Name) const;
    // Every element below this one named one of Names, one list per name in document order: one walk
    // where a reader needs several kinds of element.
    std::vector<std::vector<TXMLNode*>> DescendantsByName(const std::vector<QString>& Names) const;
    // The first descendant named Name whose attribute Attr equals Value, or nullptr.
    TXMLNode* FindDescendant(const QString& Name, const QString& Attr, const QString& Value) const;

private:
    friend class TXMLPlainReader;
    void CollectDescendants(const QString& Name, std::vector<TXMLNode*>& Result) const;
    void CollectDescendants(const std::vector<QString>& Names, std::vector<std::vector<TXMLNode*>>& Result) const;

    TNodeKind fKind;
    QString fName;
    QString fText;
    TXMLNode* fParent = nullptr;
    std::vector<std::pair<QString, QString>> fAttributes;
    std::vector<std::unique_ptr<TXMLNode>> fChildren;
};

class TXMLDocument
{
public:
    static constexpr int MaxDepth = 256;
    static constexpr qint64 MaxBytes = qint64(256) * 1024 * 1024;

    TXMLDocument();
    ~TXMLDocument();

    // How a text is read. Fastest: a plain reader takes the forms files nearly always have (elements,
    // attributes, texts with the predefined entities and character references, comments, the XML
    // declaration) and hands anything else, every error among it, to the stream reader; both build the
    // same tree. StreamReader: the stream reader alone, to check that they do.
    enum class TReader
    {
        Fastest,
        StreamReader
    };

    // Replaces the document by the text's; raises Exception "Line <n>: <reason>" and keeps nothing
    // when the text is refused.
    void LoadFromXML(const QString& Text, TReader Reader = TReader::Fastest);
    // Reads a UTF-8 file (or one with a byte-order mark); a file above MaxBytes is refused unread.
    void LoadFromFile(const QString& FileName);
    // The declaration, then the elements with their children indented.
    QString SaveToXML() const;

    bool Active() const { return fRoot != nullptr; }
    void Clear() { fRoot.reset(); }
    TXMLNode* DocumentElement() const { return fRoot.get(); }
    void SetDocumentElement(std::unique_ptr<TXMLNode> Root) { fRoot = std::move(Root); }

private:
    std::unique_ptr<TXMLNode> fRoot;
};
