#include "XMLDocument.h"

#include "Exception.h"

#include <QFile>
#include <QFileInfo>
#include <QStringDecoder>
#include <QXmlStreamReader>
#include <QXmlStreamWriter>
#include <algorithm>
#include <cstring>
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

void TXMLNode::CollectDescendants(const std::vector<QString>& Names, std::vector<std::vector<TXMLNode*>>& Result) const
{
    for (const auto& child : fChildren) {
        if (child->fKind != nkElement) continue;
        for (std::size_t i = 0; i < Names.size(); ++i)
            if (child->fName == Names[i]) Result[i].push_back(child.get());
        child->CollectDescendants(Names, Result);
    }
}

std::vector<std::vector<TXMLNode*>> TXMLNode::DescendantsByName(const std::vector<QString>& Names) const
{
    std::vector<std::vector<TXMLNode*>> result(Names.size());
    CollectDescendants(Names, result);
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

// The plain forms of XML, read straight from the text. A substation file of 40 MB holds half a million
// elements and three million attributes; the stream reader takes over a second for them, this a fraction.
// Whatever is not plain — a DTD, CDATA, a processing instruction, a name outside ASCII, a carriage return,
// a reference other than the predefined entities and character references — and whatever is wrong makes
// it give up: Read() returns nullptr and the stream reader reads the text again, so that it alone says
// what is refused and why. What it accepts, it builds exactly as the stream reader's tokens are built
// below (texts of whitespace only dropped, literal tabs and line feeds in values read as spaces).
class TXMLPlainReader
{
public:
    TXMLPlainReader(QStringView Text, TStringPool& Pool)
        : fPos(Text.utf16()), fEnd(Text.utf16() + Text.size()), fPool(Pool)
    {
    }

    std::unique_ptr<TXMLNode> Read()
    {
        if (!Declaration() || !Misc()) return nullptr;
        std::unique_ptr<TXMLNode> root;
        if (!Element(root)) return nullptr;
        if (!Misc() || fPos != fEnd) return nullptr;
        return root;
    }

private:
    using TAttribute = std::pair<QString, QString>;

    static bool Space(char16_t C) { return C == u' ' || C == u'\n' || C == u'\t'; }
    static bool NameStart(char16_t C) { return (C >= u'a' && C <= u'z') || (C >= u'A' && C <= u'Z') || C == u'_'; }
    static bool NameChar(char16_t C)
    {
        return NameStart(C) || (C >= u'0' && C <= u'9') || C == u'.' || C == u'-';
    }

    bool At(const char* Literal) const
    {
        const char16_t* p = fPos;
        for (; *Literal; ++Literal, ++p)
            if (p == fEnd || *p != char16_t(*Literal)) return false;
        return true;
    }

    // Skips whitespace; true when there was some.
    bool SkipSpace()
    {
        const char16_t* from = fPos;
        while (fPos != fEnd && Space(*fPos))
            ++fPos;
        return fPos != from;
    }

    // One character of content; false for what the plain reader leaves to the stream reader.
    bool Char()
    {
        const char16_t c = *fPos;
        if (c >= 0x20 && c < 0xD800) return ++fPos, true;
        if (c == u'\t' || c == u'\n' || (c >= 0xE000 && c <= 0xFFFD)) return ++fPos, true;
        if (c >= 0xD800 && c < 0xDC00 && fEnd - fPos > 1 && fPos[1] >= 0xDC00 && fPos[1] < 0xE000) return fPos += 2, true;
        return false;
    }

    // "<?xml version="1.0" [encoding="…"] [standalone="yes|no"] ?>" at the very start, or nothing.
    bool Declaration()
    {
        if (!At("<?")) return true;
        if (!At("<?xml") || fEnd - fPos < 6 || !Space(fPos[5])) return false;
        fPos += 5;
        // One pseudo-attribute: absent (the text stays where it was), well formed, or not.
        enum class TPseudo { Absent, Valid, Invalid };
        const auto pseudo = [this](const char* Name, auto Valid) {
            const char16_t* from = fPos;
            if (!SkipSpace() || !At(Name)) {
                fPos = from;
                return TPseudo::Absent;
            }
            fPos += std::strlen(Name);
            SkipSpace();
            if (fPos == fEnd || *fPos != u'=') return TPseudo::Invalid;
            ++fPos;
            SkipSpace();
            if (fPos == fEnd || (*fPos != u'"' && *fPos != u'\'')) return TPseudo::Invalid;
            const char16_t quote = *fPos++;
            const char16_t* value = fPos;
            while (fPos != fEnd && *fPos != quote)
                ++fPos;
            if (fPos == fEnd || !Valid(QStringView(value, fPos))) return TPseudo::Invalid;
            ++fPos;
            return TPseudo::Valid;
        };
        if (pseudo("version", [](QStringView V) { return V == u"1.0"; }) != TPseudo::Valid) return false;
        const auto encodingName = [](QStringView V) {
            if (V.isEmpty() || !NameStart(V.front().unicode()) || V.front() == u'_') return false;
            return std::all_of(V.begin(), V.end(), [](QChar C) { return NameChar(C.unicode()); });
        };
        if (pseudo("encoding", encodingName) == TPseudo::Invalid) return false;
        if (pseudo("standalone", [](QStringView V) { return V == u"yes" || V == u"no"; }) == TPseudo::Invalid)
            return false;
        SkipSpace();
        if (!At("?>")) return false;
        fPos += 2;
        return true;
    }

    // Whitespace and comments before or after the document element.
    bool Misc()
    {
        for (;;) {
            SkipSpace();
            if (!At("<!--")) return true;
            if (!Comment()) return false;
        }
    }

    // "<!--" … "-->", no "--" inside.
    bool Comment()
    {
        fPos += 4;
        while (fPos != fEnd) {
            if (*fPos == u'-' && fEnd - fPos > 1 && fPos[1] == u'-') {
                if (fEnd - fPos < 3 || fPos[2] != u'>') return false;
                fPos += 3;
                return true;
            }
            if (!Char()) return false;
        }
        return false;
    }

    // A name of ASCII letters, digits, "_", "." and "-" with at most one colon between two such parts.
    bool Name(QStringView& Result)
    {
        const char16_t* from = fPos;
        for (int part = 0; part < 2; ++part) {
            if (fPos == fEnd || !NameStart(*fPos)) return false;
            while (fPos != fEnd && NameChar(*fPos))
                ++fPos;
            if (fPos == fEnd || *fPos != u':') break;
            if (part == 1) return false;
            ++fPos;
        }
        Result = QStringView(from, fPos);
        return fPos != fEnd;
    }

    // "&…;" appended to Out as the character it stands for.
    bool Reference(QString& Out)
    {
        static const struct
        {
            const char* Name;
            char16_t Char;
        } predefined[] = {{"&amp;", u'&'}, {"&lt;", u'<'}, {"&gt;", u'>'}, {"&quot;", u'"'}, {"&apos;", u'\''}};
        for (const auto& entity : predefined) {
            if (!At(entity.Name)) continue;
            fPos += std::strlen(entity.Name);
            Out += QChar(entity.Char);
            return true;
        }
        if (!At("&#")) return false;
        fPos += 2;
        const bool hex = fPos != fEnd && *fPos == u'x';
        if (hex) ++fPos;
        char32_t code = 0;
        int digits = 0;
        for (; fPos != fEnd && *fPos != u';'; ++fPos, ++digits) {
            const char16_t c = *fPos;
            int digit = -1;
            if (c >= u'0' && c <= u'9') digit = c - u'0';
            else if (hex && c >= u'a' && c <= u'f') digit = c - u'a' + 10;
            else if (hex && c >= u'A' && c <= u'F') digit = c - u'A' + 10;
            if (digit < 0 || digits >= 7) return false;
            code = code * (hex ? 16 : 10) + char32_t(digit);
        }
        if (fPos == fEnd || digits == 0) return false;
        ++fPos;
        const bool valid = code == 0x9 || code == 0xA || code == 0xD || (code >= 0x20 && code < 0xD800)
                           || (code >= 0xE000 && code <= 0xFFFD) || (code >= 0x10000 && code <= 0x10FFFF);
        if (!valid) return false;
        Out += QStringView(QChar::fromUcs4(code));
        return true;
    }

    // Content up to Stop ('<' for texts, the quote for values). Values read literal tabs and line feeds
    // as spaces. Viewed in place while nothing is replaced, copied into Buffer from the first replacement.
    // Referenced says whether a reference stood in it.
    bool Content(char16_t Stop, bool Value, QStringView& Result, QString& Buffer, bool& Referenced)
    {
        const char16_t* from = fPos;
        bool copied = false;
        Referenced = false;
        auto copy = [&] {
            if (copied) return;
            Buffer.clear();
            Buffer += QStringView(from, fPos);
            copied = true;
        };
        while (fPos != fEnd && *fPos != Stop) {
            const char16_t c = *fPos;
            if (c == u'<') return false;
            if (c == u'&') {
                copy();
                if (!Reference(Buffer)) return false;
                Referenced = true;
                continue;
            }
            if (c == u']' && At("]]>")) return false;
            if (Value && (c == u'\t' || c == u'\n')) {
                copy();
                Buffer += QLatin1Char(' ');
                ++fPos;
                continue;
            }
            const char16_t* at = fPos;
            if (!Char()) return false;
            if (copied) Buffer += QStringView(at, fPos);
        }
        Result = copied ? QStringView(Buffer) : QStringView(from, fPos);
        return true;
    }

    QString Pooled(QStringView Value) { return Value.size() <= cPooledValueLength ? fPool.Take(Value) : Value.toString(); }

    // A start tag: the new element and whether it is empty ("/>").
    bool StartTag(std::unique_ptr<TXMLNode>& Node, bool& Empty)
    {
        ++fPos;
        QStringView name;
        if (!Name(name)) return false;
        fAttributes.clear();
        for (;;) {
            const bool spaced = SkipSpace();
            if (fPos == fEnd) return false;
            if (*fPos == u'>' || *fPos == u'/') break;
            QStringView attribute;
            if (!spaced || !Name(attribute)) return false;
            SkipSpace();
            if (fPos == fEnd || *fPos != u'=') return false;
            ++fPos;
            SkipSpace();
            if (fPos == fEnd || (*fPos != u'"' && *fPos != u'\'')) return false;
            const char16_t quote = *fPos++;
            QStringView value;
            bool referenced = false;
            if (!Content(quote, true, value, fBuffer, referenced) || fPos == fEnd) return false;
            ++fPos;
            for (const TAttribute& a : fAttributes)
                if (a.first == attribute) return false;
            fAttributes.emplace_back(fPool.Take(attribute), Pooled(value));
        }
        Empty = *fPos == u'/';
        if (Empty && (fEnd - fPos < 2 || fPos[1] != u'>')) return false;
        fPos += Empty ? 2 : 1;
        Node = std::make_unique<TXMLNode>(TXMLNode::nkElement, fPool.Take(name));
        Node->fAttributes.reserve(fAttributes.size());
        for (TAttribute& a : fAttributes)
            Node->fAttributes.push_back(std::move(a));
        return true;
    }

    // The document element with everything in it, one loop over the text.
    bool Element(std::unique_ptr<TXMLNode>& Root)
    {
        if (fPos == fEnd || *fPos != u'<') return false;
        bool empty = false;
        if (!StartTag(Root, empty)) return false;
        if (empty) return true;
        TXMLNode* current = Root.get();
        int depth = 1;
        while (fPos != fEnd) {
            if (*fPos != u'<') {
                QStringView text;
                bool referenced = false;
                const char16_t* from = fPos;
                if (!Content(u'<', false, text, fBuffer, referenced)) return false;
                const bool blank = std::all_of(from, fPos, Space);
                // A reference that gives only whitespace: how the stream reader takes it is its to say.
                if (referenced && std::all_of(text.begin(), text.end(), [](QChar C) { return Space(C.unicode()); }))
                    return false;
                if (!blank) current->AppendChild(std::make_unique<TXMLNode>(TXMLNode::nkText, text.toString()));
                continue;
            }
            if (At("</")) {
                fPos += 2;
                QStringView name;
                if (!Name(name) || name != QStringView(current->fName)) return false;
                SkipSpace();
                if (fPos == fEnd || *fPos != u'>') return false;
                ++fPos;
                if (--depth == 0) return true;
                current = current->fParent;
                continue;
            }
            if (At("<!--")) {
                if (!Comment()) return false;
                continue;
            }
            if (At("<!") || At("<?")) return false;
            std::unique_ptr<TXMLNode> node;
            if (!StartTag(node, empty)) return false;
            if (depth + 1 > TXMLDocument::MaxDepth) return false;
            TXMLNode* child = current->AppendChild(std::move(node));
            if (!empty) {
                current = child;
                ++depth;
            }
        }
        return false;
    }

    const char16_t* fPos;
    const char16_t* fEnd;
    TStringPool& fPool;
    std::vector<TAttribute> fAttributes;
    QString fBuffer;
};

TXMLDocument::TXMLDocument() = default;

TXMLDocument::~TXMLDocument() = default;

void TXMLDocument::LoadFromXML(const QString& Text, TReader Reader)
{
    if (qint64(Text.size()) > MaxBytes) Refuse(1, cTooLarge);
    if (Reader == TReader::Fastest) {
        TStringPool pool;
        if (auto root = TXMLPlainReader(Text, pool).Read()) {
            fRoot = std::move(root);
            return;
        }
    }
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
            // Read through a const list: a loop over the temporary would copy every attribute.
            const QXmlStreamAttributes attributes = reader.attributes();
            for (const QXmlStreamAttribute& a : attributes) {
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
