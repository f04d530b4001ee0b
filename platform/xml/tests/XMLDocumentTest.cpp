/*
 * Checks the XML document by its observable results: a tree is flattened into an outline and
 * compared as text, and a refusal is caught and compared by its message. The tests cover reading,
 * editing and writing, the refusal of malformed or oversized input, and agreement between the two
 * ways of reading. Each test builds its own documents, so nothing is shared between them and their
 * order does not matter.
 */
#include "XMLDocument.h"

#include "Exception.h"

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <functional>

namespace {

// Runs Call and turns a raised Exception into its message. An empty result stands for success, so
// two calls that both succeed compare as equal. An exception of another type is not caught here
// and reaches the test.
QString ErrorOf(const std::function<void()>& Call)
{
    try {
        Call();
    } catch (const Exception& e) {
        return e.Message();
    }
    return {};
}

// Elements, attributes in order and texts, one line per node, for comparing documents.
QString Outline(const TXMLNode& Node, int Indent = 0)
{
    // Indent is the node's depth, one space per level: a grandchild of the starting node gets two
    // spaces. Nodes with equal names at different depths therefore give different outlines.
    QString line = QString(Indent, QLatin1Char(' ')) + Node.NodeName();
    // A text node ends here, having neither attributes nor children to list. Its text is copied
    // unescaped, so a line break inside it also breaks the outline's line.
    if (!Node.IsElement()) return line + QLatin1Char('=') + Node.Text() + QLatin1Char('\n');
    // Attributes are listed in stored order, so two trees that differ only in that order do not
    // compare as equal.
    for (const auto& [name, value] : Node.Attributes())
        line += QStringLiteral(" %1=%2").arg(name, value);
    line += QLatin1Char('\n');
    for (int i = 0; i < Node.ChildCount(); ++i)
        line += Outline(*Node.Child(i), Indent + 1);
    return line;
}

} // namespace

TEST(XMLDocument, ATextReadAndWrittenAgainKeepsItsContent)
{
    const QString text = QStringLiteral(
        "<SCL xmlns=\"urn:a\" xmlns:ext=\"urn:b\" version=\"2007\">\n  <Header id=\"h\"/>\n"
        "  <IED name=\"A\" ext:note=\"x\"><Private type=\"T\">Входы &amp; &lt;1&gt; &#1057;</Private>"
        "<ext:Tag/></IED>\n</SCL>");
    TXMLDocument doc;
    doc.LoadFromXML(text);
    const QString outline = Outline(*doc.DocumentElement());
    // The line breaks between tags in the source leave no #text line here: whitespace between
    // elements must not become nodes. Prefixes stay in the names, xmlns counts as an ordinary
    // attribute, and &#1057; arrives as the Cyrillic letter С.
    EXPECT_EQ(outline, QStringLiteral("SCL xmlns=urn:a xmlns:ext=urn:b version=2007\n Header id=h\n IED name=A ext:note=x\n"
                                      "  Private type=T\n   #text=Входы & <1> С\n  ext:Tag\n"));
    const QString saved = doc.SaveToXML();
    EXPECT_TRUE(saved.startsWith(QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\"?>"))) << saved.toStdString();
    EXPECT_TRUE(saved.contains(QStringLiteral("\n    <Header id=\"h\"/>"))) << saved.toStdString();
    // Reading the saved text back proves two things at once: the indentation added on writing does
    // not return as text nodes, and the & and < inside the text were escaped again.
    TXMLDocument again;
    again.LoadFromXML(saved);
    EXPECT_EQ(Outline(*again.DocumentElement()), outline);

    TXMLNode* ied = doc.DocumentElement()->Descendants(QStringLiteral("IED")).at(0);
    ied->SetAttribute(QStringLiteral("name"), QStringLiteral("B"));
    ied->SetAttribute(QStringLiteral("desc"), QStringLiteral("d"));
    // Setting name again must change it in place, so it is still first, while the new desc goes
    // behind ext:note.
    EXPECT_EQ(ied->Attributes().front(), std::make_pair(QStringLiteral("name"), QStringLiteral("B")));
    EXPECT_EQ(ied->Attributes().back(), std::make_pair(QStringLiteral("desc"), QStringLiteral("d")));
    ied->AppendChild(std::make_unique<TXMLNode>(TXMLNode::nkElement, QStringLiteral("Last")));
    ied->InsertBefore(std::make_unique<TXMLNode>(TXMLNode::nkElement, QStringLiteral("First")), ied->FirstChild());
    EXPECT_EQ(ied->FirstChild()->NodeName(), QStringLiteral("First"));
    EXPECT_EQ(ied->Child(ied->ChildCount() - 1)->NodeName(), QStringLiteral("Last"));
    TXMLNode* header = doc.DocumentElement()->FirstChild();
    // Header has no children, so FirstChild gives nullptr as the reference and the insertion has
    // to fall back to appending.
    header->InsertBefore(std::make_unique<TXMLNode>(TXMLNode::nkElement, QStringLiteral("Only")), header->FirstChild());
    EXPECT_EQ(header->FirstChild()->NodeName(), QStringLiteral("Only"));
    // Private was child 0 until First was inserted before it. The children are now First, Private,
    // ext:Tag and Last, hence index 1.
    EXPECT_EQ(doc.DocumentElement()->FindDescendant(QStringLiteral("Private"), QStringLiteral("type"), QStringLiteral("T")),
              ied->Child(1));
}

// A text from outside may not make the reader open anything or grow without bound; a refused text
// leaves the document as it was.
TEST(XMLDocument, DangerousTextsAreRefusedWithLineAndReason)
{
    // One level more than MaxDepth, with every element closed, so depth is the only ground for
    // refusing this text.
    const QString deep = QString(QStringLiteral("<a>")).repeated(257) + QString(QStringLiteral("</a>")).repeated(257);
    const struct
    {
        const char* Name;
        QString Text;
        // When empty, only the "Line " prefix of the message is checked and the reason may be
        // worded in any way. Otherwise the whole message must match, line number included: the DTD
        // of the first case stands on the second line.
        QString Error;
    } cases[] = {
        {"external entity",
         QStringLiteral("<?xml version=\"1.0\"?>\n<!DOCTYPE SCL [<!ENTITY x SYSTEM \"file:///etc/hostname\">]>\n<SCL>&x;</SCL>"),
         QStringLiteral("Line 2: DTD is not allowed")},
        {"nested entities",
         QStringLiteral("<!DOCTYPE a [<!ENTITY a \"aa\"><!ENTITY b \"&a;&a;\">]><a>&b;</a>"),
         QStringLiteral("Line 1: DTD is not allowed")},
        {"undeclared entity", QStringLiteral("<a>\n&x;</a>"), {}},
        {"nesting of 257", deep, QStringLiteral("Line 1: Elements nested deeper than 256")},
        {"unclosed", QStringLiteral("<a>\n<b>\n</a>"), {}},
        {"empty", QString(), {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        TXMLDocument doc;
        // The document gets content first, so that a failed load which cleared or replaced it
        // would show below.
        doc.LoadFromXML(QStringLiteral("<kept/>"));
        const QString error = ErrorOf([&] { doc.LoadFromXML(c.Text); });
        if (c.Error.isEmpty()) EXPECT_TRUE(error.startsWith(QStringLiteral("Line "))) << error.toStdString();
        else EXPECT_EQ(error, c.Error);
        // ASSERT rather than EXPECT, because the next line dereferences the root. A failure here
        // ends the whole test, leaving the later cases untried.
        ASSERT_NE(doc.DocumentElement(), nullptr);
        EXPECT_EQ(doc.DocumentElement()->NodeName(), QStringLiteral("kept"));
    }
    TXMLDocument doc;
    // The other side of the limit: exactly 256 nested elements must still load.
    doc.LoadFromXML(QString(QStringLiteral("<a>")).repeated(256) + QString(QStringLiteral("</a>")).repeated(256));
    EXPECT_TRUE(doc.Active());
}

TEST(XMLDocument, AFileAboveTheLimitIsRefusedUnread)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("big.scd"));
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("<a>");
    // Sparse: the size is there, the disk space is not used.
    ASSERT_TRUE(f.resize(qint64(300) * 1024 * 1024));
    f.close();
    TXMLDocument doc;
    // The content is malformed as well, an unclosed element followed by filler, yet the message
    // must name the size. 300 MiB is above the limit of 256 MiB.
    EXPECT_EQ(ErrorOf([&] { doc.LoadFromFile(path); }), QStringLiteral("Line 1: XML text larger than 256 MiB"));
    EXPECT_FALSE(doc.Active());
}

// The fast reader takes the plain forms and leaves the rest to the stream reader: either way a text
// gives the same tree or the same refusal.
TEST(XMLDocument, EveryTextReadsAsTheStreamReaderReadsIt)
{
    const QString deep = QString(QStringLiteral("<a>")).repeated(257) + QString(QStringLiteral("</a>")).repeated(257);
    // No expected result stands beside a text: the stream reader's answer is the reference, so a
    // new form needs only one more entry. Several entries sit on a boundary. Character 1114112 is
    // 0x110000, one past the last Unicode code point; 0xD800 alone is half a surrogate pair, while
    // 0xDBFF with 0xDFFF is a complete pair for U+10FFFF.
    const QString texts[] = {
        // declarations
        QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<a/>"),
        QStringLiteral("<?xml version='1.0' encoding='windows-1251' standalone='yes' ?><a/>"),
        QStringLiteral("<?xml  version = \"1.0\"?><a/>"),
        QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-16\"?><a/>"),
        QStringLiteral("<?xml version=\"1.1\"?><a/>"),
        QStringLiteral("<?xml version=\"1.0\" standalone=\"maybe\"?><a/>"),
        QStringLiteral("<?xml version=\"1.0\" encoding=\"1x\"?><a/>"),
        QStringLiteral(" <?xml version=\"1.0\"?><a/>"),
        QStringLiteral("<?xml-stylesheet href=\"s\"?><a/>"),
        // references
        QStringLiteral("<a b=\"&lt;&amp;&gt;&quot;&apos;\">x &amp; y &#65;&#x42;&#x10000;z</a>"),
        QStringLiteral("<a>&#0;</a>"), QStringLiteral("<a>&#xD800;</a>"), QStringLiteral("<a>&#1114112;</a>"),
        QStringLiteral("<a>&#99999999;</a>"), QStringLiteral("<a>&#;</a>"), QStringLiteral("<a>&foo;</a>"),
        QStringLiteral("<a>& b</a>"), QStringLiteral("<a b=\"&x;\"/>"),
        // whitespace
        QStringLiteral("<a>\n\t<b/>  </a>"), QStringLiteral("<a>  ab  \n  </a>"), QStringLiteral("<a>&#32;</a>"),
        QStringLiteral("<a> &#32; <b/></a>"), QStringLiteral("<a b=\"1\n2\t3 &#10;&#9;\" c=''/>"),
        QStringLiteral("<a>\r\nx\ry</a>"), QStringLiteral("<a b=\"x\r\ny\"/>"),
        // comments, CDATA, instructions, DTD
        QStringLiteral("<!--x--><a>ab<!-- c -->cd</a><!--y-->\n"), QStringLiteral("<a><!-- a -- b --></a>"),
        QStringLiteral("<a><!--- x ---></a>"), QStringLiteral("<a><!--x-></a>"),
        QStringLiteral("<a><![CDATA[<x>]]>y</a>"), QStringLiteral("<a><?pi x?></a>"),
        QStringLiteral("<!DOCTYPE a><a/>"),
        // names and tags
        QStringLiteral("<ns:a ns:b=\"1\" _c.d-e=\"2\"><ns:a/></ns:a>"), QStringLiteral("<a:b:c/>"),
        QStringLiteral("<1a/>"), QStringLiteral("<Вход имя=\"1\"/>"), QStringLiteral("<a b=\"1\"c=\"2\"/>"),
        QStringLiteral("<a b='1' b='2'/>"), QStringLiteral("<a b='<'/>"), QStringLiteral("<a b=1/>"),
        QStringLiteral("<a b='1]]>'/>"), QStringLiteral("<a></a >"), QStringLiteral("<a />"), QStringLiteral("<a/ >"),
        QStringLiteral("<a></b>"), QStringLiteral("<a><b></a></b>"), QStringLiteral("<a>\n<b>\n</a>"),
        // content and document
        QStringLiteral("<a>x]]>y</a>"), QStringLiteral("<a>x>y</a>"), QStringLiteral("<a>\x01</a>"),
        QStringLiteral("<a>") + QChar(0xFFFE) + QStringLiteral("</a>"),
        QStringLiteral("<a b=\"") + QChar(0x7F) + QChar(0x85) + QStringLiteral("\">") + QChar(0x9F) + QStringLiteral("</a>"),
        QStringLiteral("<a>") + QChar(0xD800) + QStringLiteral("</a>"),
        QStringLiteral("<a>") + QChar(0xDBFF) + QChar(0xDFFF) + QStringLiteral("</a>"),
        QStringLiteral("<a/><b/>"), QStringLiteral("<a/>text"), QStringLiteral("text<a/>"), QStringLiteral("  "),
        QString(), QStringLiteral("<a>"), QStringLiteral("<a b=\"1"), QString(QChar(0xFEFF)) + QStringLiteral("<a/>"),
        deep, QString(QStringLiteral("<a>")).repeated(256) + QString(QStringLiteral("</a>")).repeated(256),
    };
    for (const QString& text : texts) {
        // Names the failing text in the report. It is cut to 80 characters because the nested ones
        // run to well over a thousand.
        SCOPED_TRACE(text.left(80).toStdString());
        TXMLDocument fast, stream;
        const QString fastError = ErrorOf([&] { fast.LoadFromXML(text); });
        const QString streamError = ErrorOf([&] { stream.LoadFromXML(text, TXMLDocument::TReader::StreamReader); });
        // Both are empty when both readers accept the text; otherwise the line number and the
        // reason must agree too.
        EXPECT_EQ(fastError, streamError);
        // Once both are known to be in the same state, testing fast alone is enough to dereference
        // both roots below.
        ASSERT_EQ(fast.Active(), stream.Active());
        if (fast.Active()) EXPECT_EQ(Outline(*fast.DocumentElement()), Outline(*stream.DocumentElement()));
    }
}
