#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <vector>

// Form text as a tree: what the text reader produces, the component writer builds, and the
// binary form stores. A tree carries no component; FormStreaming.h turns it into components and back.
//
//   object Form1: TForm1             (also "inherited", "inline", and "object TClass" unnamed)
//     Caption = 'It'#39's'          strings in the quoted-code notation, joined by " +"
//     Font.Style = [fsBold, fsItalic]
//     Items.Strings = (
//       'a'
//       'b')
//     Panels = <
//       item
//         Width = 50
//       end>
//     Picture.Data = {0A0B}
//     OnClick = btnOKClick
//     object Panel1: TPanel
//       ...
//     end
//   end

enum class TFormValueKind
{
    Integer,
    Float,
    String,
    Ident, // identifiers: enumeration values, True/False, component and method names
    Set,
    List,
    Collection,
    Binary
};

struct TFormProperty;

// Objects, lists and collections nest; a form deeper than this is taken as hostile, in text and in the
// binary form alike.
inline constexpr int MaxFormNesting = 200;

struct TFormCollectionItem
{
    std::vector<TFormProperty> Properties;
    int Line = 0;
};

struct TFormValue
{
    TFormValueKind Kind = TFormValueKind::Ident;
    qint64 Int = 0;
    double Float = 0;
    QString Text;      // String and Ident
    QStringList Names; // Set members
    std::vector<TFormValue> Items;
    std::vector<TFormCollectionItem> CollectionItems;
    QByteArray Bytes;

    static TFormValue Integer(qint64 v);
    static TFormValue FloatValue(double v);
    static TFormValue String(const QString& s);
    static TFormValue Ident(const QString& s);
    static TFormValue SetOf(const QStringList& names);
    static TFormValue ListOf(std::vector<TFormValue> items);
    static TFormValue StringList(const QStringList& items);
    static TFormValue Binary(const QByteArray& bytes);

    bool operator==(const TFormValue& other) const;
};

struct TFormProperty
{
    QString Name; // may be a dotted path: Font.Style, Items.Strings
    TFormValue Value;
    int Line = 0; // 1-based line of the text it came from, 0 when not from text

    bool operator==(const TFormProperty& other) const { return Name == other.Name && Value == other.Value; }
};

inline bool operator==(const TFormCollectionItem& a, const TFormCollectionItem& b)
{
    return a.Properties == b.Properties;
}

enum class TFormObjectKind
{
    Object,
    Inherited,
    Inline
};

struct TFormObject
{
    TFormObjectKind Kind = TFormObjectKind::Object;
    QString Name; // empty for an unnamed object
    QString ClassName;
    int Index = -1; // the "[n]" position some texts give after the class, -1 without
    int Line = 0;
    std::vector<TFormProperty> Properties;
    std::vector<TFormObject> Children;

    const TFormProperty* FindProperty(const QString& name) const;
};

// Reads a whole form text (one root object). Raises the rtl exception "<what> on line <n>" for text
// that does not follow the grammar; nesting is limited so hostile text cannot exhaust the stack.
TFormObject ParseFormText(const QString& text);

// The writer's layout: two blanks per level, "end" at its object's indentation, strings in the
// quoted-code notation split into runs of at most 64 characters, sets with ", ", lists and
// collections closed on their last line.
QStringList FormTextLines(const TFormObject& root);
QString FormTextString(const TFormObject& root); // the lines, each followed by CR LF

// The quoted-code notation of one string, split where a run reaches 64 characters; every part but
// the last ends with " +". One part for texts of up to 64 characters; "''" for the empty text.
QStringList QuotedCodeParts(const QString& s);

// The binary form: "VFRM", a version byte, then the tree (docs/platform-vcl.md). Reading checks
// every length and count against the data and raises the rtl exception on anything malformed.
QByteArray FormTreeToBinary(const TFormObject& root);
TFormObject FormTreeFromBinary(const QByteArray& data);
bool IsFormBinary(const QByteArray& data);
