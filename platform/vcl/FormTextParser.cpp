/*
 * Turns form text into a TFormObject tree, and supplies the makers, comparison and lookup for the
 * values in that tree. ParseFormText builds a TFormTextParser, whose constructor loads the first
 * token, and ParseRoot then descends through objects, properties and values. The parser works one
 * token ahead: Next fills tok and its sym, text, intValue or floatValue, and a parse method
 * returns with the token after its construct loaded. Errors leave as a Convert exception with a
 * line number, so no partial tree is returned.
 */
#include "FormText.h"
#include "SysUtils.h"

#include "Exception.h"

#include <cmath>
#include <limits>

// --- values ---

TFormValue TFormValue::Integer(qint64 v)
{
    // Kind tells which member holds the value, so a maker sets the two together.
    TFormValue r;
    r.Kind = TFormValueKind::Integer;
    r.Int = v;
    return r;
}

TFormValue TFormValue::FloatValue(double v)
{
    TFormValue r;
    r.Kind = TFormValueKind::Float;
    r.Float = v;
    return r;
}

TFormValue TFormValue::String(const QString& s)
{
    TFormValue r;
    r.Kind = TFormValueKind::String;
    r.Text = s;
    return r;
}

// Shares Text with String and differs in Kind alone: the Ident True is written bare, the String
// True in quotes.
TFormValue TFormValue::Ident(const QString& s)
{
    TFormValue r;
    r.Kind = TFormValueKind::Ident;
    r.Text = s;
    return r;
}

TFormValue TFormValue::SetOf(const QStringList& names)
{
    TFormValue r;
    r.Kind = TFormValueKind::Set;
    r.Names = names;
    return r;
}

TFormValue TFormValue::ListOf(std::vector<TFormValue> items)
{
    TFormValue r;
    r.Kind = TFormValueKind::List;
    r.Items = std::move(items);
    return r;
}

TFormValue TFormValue::StringList(const QStringList& items)
{
    std::vector<TFormValue> values;
    values.reserve(size_t(items.size()));
    for (const QString& s : items)
        values.push_back(String(s));
    return ListOf(std::move(values));
}

TFormValue TFormValue::Binary(const QByteArray& bytes)
{
    TFormValue r;
    r.Kind = TFormValueKind::Binary;
    r.Bytes = bytes;
    return r;
}

// Values of different kinds are unequal even when they look alike: Integer 1 does not equal Float
// 1.0. The form writer uses this comparison to decide whether a property still has its default.
bool TFormValue::operator==(const TFormValue& o) const
{
    if (Kind != o.Kind) return false;
    switch (Kind) {
    case TFormValueKind::Integer:
        return Int == o.Int;
    case TFormValueKind::Float:
        return Float == o.Float;
    case TFormValueKind::String:
    case TFormValueKind::Ident:
        return Text == o.Text;
    case TFormValueKind::Set:
        return Names == o.Names;
    case TFormValueKind::List:
        return Items == o.Items;
    case TFormValueKind::Collection:
        return CollectionItems == o.CollectionItems;
    case TFormValueKind::Binary:
        return Bytes == o.Bytes;
    }
    return false;
}

// Ignores case and returns the first match, so a later duplicate is not seen. The pointer leads
// into Properties and is good until that vector changes; an unknown name gives null.
const TFormProperty* TFormObject::FindProperty(const QString& name) const
{
    for (const TFormProperty& p : Properties)
        if (p.Name.compare(name, Qt::CaseInsensitive) == 0) return &p;
    return nullptr;
}

// --- tokenizer ---

namespace {


// Symbol is the catch-all for a single character that starts nothing else, so a stray character is
// rejected by the parse method that meets it, not by the tokenizer.
enum class TToken
{
    Eof,
    Symbol,
    Ident,
    String,
    Integer,
    Float,
};

bool IsIdentStart(QChar c)
{
    return (c >= u'A' && c <= u'Z') || (c >= u'a' && c <= u'z') || c == u'_';
}

bool IsIdentChar(QChar c)
{
    return IsIdentStart(c) || (c >= u'0' && c <= u'9');
}

bool IsDigit(QChar c)
{
    return c >= u'0' && c <= u'9';
}

class TFormTextParser
{
public:
    // Keeps a reference, so the text must outlive the parser. Next runs in the body, after the
    // field initialisers, because ParseObject expects its first token to be loaded.
    explicit TFormTextParser(const QString& text) : s(text) { Next(); }

    TFormObject ParseRoot()
    {
        TFormObject root = ParseObject(0);
        // Trailing blanks are fine, but a second object after the root's end is an error.
        if (tok != TToken::Eof) Error(QStringLiteral("End of text expected"));
        return root;
    }

private:
    const QString& s;
    qsizetype pos = 0;
    int line = 1;
    TToken tok = TToken::Eof;
    // Line where the current token starts. ParseBinary moves line on while this stays put, so its
    // errors name the line of the opening brace.
    int tokLine = 1;
    QChar sym;
    QString text; // identifier or decoded string
    qint64 intValue = 0;
    double floatValue = 0;

    [[noreturn]] void Error(const QString& what) const
    {
        throw Exception(QStringLiteral("%1 on line %2").arg(what).arg(tokLine), ExceptionKind::Convert);
    }

    void SkipBlanks()
    {
        while (pos < s.size()) {
            const QChar c = s[pos];
            if (c == u'\n') {
                // The line feed alone is counted, so a CR LF pair is one line; the carriage return
                // is skipped as a blank.
                ++line;
            } else if (c.unicode() > 32) {
                return;
            }
            ++pos;
        }
    }

    void Next()
    {
        SkipBlanks();
        tokLine = line;
        if (pos >= s.size()) {
            tok = TToken::Eof;
            return;
        }
        const QChar c = s[pos];
        if (IsIdentStart(c)) {
            ReadIdent();
        } else if (c == u'\'' || c == u'#') {
            ReadString();
        } else if (IsDigit(c) || c == u'$' ||
                   ((c == u'-' || c == u'+') && pos + 1 < s.size() &&
                    (IsDigit(s[pos + 1]) || s[pos + 1] == u'$'))) {
            // A sign belongs to the number just when a digit or $ follows directly: -5 is one
            // token, while a + between two strings stays a Symbol for ParseValue to join on.
            ReadNumber();
        } else {
            tok = TToken::Symbol;
            sym = c;
            ++pos;
        }
    }

    void ReadIdent()
    {
        const qsizetype start = pos;
        // Dotted names (Font.Style, Form2.Button1) are one token.
        for (;;) {
            while (pos < s.size() && IsIdentChar(s[pos]))
                ++pos;
            if (pos + 1 < s.size() && s[pos] == u'.' && IsIdentStart(s[pos + 1])) {
                ++pos;
                continue;
            }
            break;
        }
        tok = TToken::Ident;
        text = s.mid(start, pos - start);
    }

    // Joins quoted pieces and # codes that touch into one token: 'it''s'#33 gives it's! because a
    // doubled quote stands for one quote and #33 is the exclamation mark. A blank between pieces
    // ends the token.
    void ReadString()
    {
        text.clear();
        for (;;) {
            if (pos < s.size() && s[pos] == u'\'') {
                ++pos;
                for (;;) {
                    // A quoted piece may not cross a line end, so a forgotten quote is reported on
                    // its own line.
                    if (pos >= s.size() || s[pos] == u'\n' || s[pos] == u'\r')
                        Error(QStringLiteral("Unterminated string"));
                    if (s[pos] == u'\'') {
                        if (pos + 1 < s.size() && s[pos + 1] == u'\'') {
                            text += u'\'';
                            pos += 2;
                            continue;
                        }
                        ++pos;
                        break;
                    }
                    text += s[pos++];
                }
            } else if (pos < s.size() && s[pos] == u'#') {
                ++pos;
                text += ReadCharCode();
            } else {
                break;
            }
        }
        tok = TToken::String;
    }

    // Reads the digits after #, so #65 and #$41 both give A. Codes up to $FFFF become one UTF-16
    // unit as they stand, surrogate halves included: #55357#56832 forms the pair for U+1F600.
    QString ReadCharCode()
    {
        qint64 code = 0;
        int digits = 0;
        if (pos < s.size() && s[pos] == u'$') {
            ++pos;
            // The cap, one past the last Unicode code, keeps a long run of digits from overflowing
            // and still fails the range check below.
            for (int d; pos < s.size() && (d = HexDigit(s[pos])) >= 0; ++pos, ++digits)
                code = std::min<qint64>(code * 16 + d, 0x110000);
        } else {
            for (; pos < s.size() && IsDigit(s[pos]); ++pos, ++digits)
                code = std::min<qint64>(code * 10 + (s[pos].unicode() - '0'), 0x110000);
        }
        if (digits == 0 || code > 0x10FFFF) Error(QStringLiteral("Invalid character code"));
        return code > 0xFFFF ? QString::fromUcs4(reinterpret_cast<const char32_t*>(&code), 1)
                             : QString(QChar(char16_t(code)));
    }

    void ReadNumber()
    {
        const qsizetype start = pos;
        bool negative = false;
        // Next has seen a digit or $ behind the sign, so s[pos] is in range after this step. The
        // flag serves the hexadecimal branch; a decimal number keeps the sign in its text.
        if (s[pos] == u'-' || s[pos] == u'+') negative = s[pos++] == u'-';
        if (s[pos] == u'$') {
            ++pos;
            quint64 v = 0;
            int digits = 0;
            for (int d; pos < s.size() && (d = HexDigit(s[pos])) >= 0; ++pos, ++digits) {
                if (digits == 16) Error(QStringLiteral("Integer too large"));
                v = v * 16 + quint64(d);
            }
            if (digits == 0) Error(QStringLiteral("Invalid number"));
            // "$FFFFFFFF" is a 32-bit pattern in the texts (colours): keep it as written.
            tok = TToken::Integer;
            // $FFFFFFFF gives 4294967295, not -1; it takes all sixteen digits to reach the sign
            // bit.
            intValue = negative ? -qint64(v) : qint64(v);
            return;
        }
        while (pos < s.size() && IsDigit(s[pos]))
            ++pos;
        bool isFloat = false;
        if (pos + 1 < s.size() && s[pos] == u'.' && IsDigit(s[pos + 1])) {
            isFloat = true;
            ++pos;
            while (pos < s.size() && IsDigit(s[pos]))
                ++pos;
        }
        if (pos < s.size() && (s[pos] == u'e' || s[pos] == u'E')) {
            // Looks ahead with a copy, so pos moves only for a complete exponent. 1e5 is the float
            // 100000, while in 2e the e stays and fails the check for trailing letters below.
            qsizetype p = pos + 1;
            if (p < s.size() && (s[p] == u'-' || s[p] == u'+')) ++p;
            if (p < s.size() && IsDigit(s[p])) {
                isFloat = true;
                pos = p;
                while (pos < s.size() && IsDigit(s[pos]))
                    ++pos;
            }
        }
        const QString number = s.mid(start, pos - start);
        // A float may carry its type letter (single, currency, date); the value is the same.
        if (isFloat && pos < s.size() && QStringLiteral("scdSCD").contains(s[pos]) &&
            !(pos + 1 < s.size() && IsIdentChar(s[pos + 1])))
            ++pos;
        if (pos < s.size() && IsIdentChar(s[pos])) Error(QStringLiteral("Invalid number"));
        bool ok = false;
        if (isFloat) {
            tok = TToken::Float;
            floatValue = number.toDouble(&ok);
            if (!ok || !std::isfinite(floatValue)) Error(QStringLiteral("Invalid number"));
        } else {
            tok = TToken::Integer;
            // number still has its sign, so the smallest 64-bit value, -9223372036854775808, can
            // be read.
            intValue = number.toLongLong(&ok);
            if (!ok) Error(QStringLiteral("Integer too large"));
        }
    }

    bool IsSymbol(QChar c) const { return tok == TToken::Symbol && sym == c; }
    // Keywords are plain Ident tokens, matched without regard to case, and count by position: in
    // Caption = end, the end is a value and closes nothing.
    bool IsKeyword(const char* word) const
    {
        return tok == TToken::Ident && text.compare(QLatin1String(word), Qt::CaseInsensitive) == 0;
    }

    void Expect(QChar c)
    {
        if (!IsSymbol(c)) Error(QStringLiteral("'%1' expected").arg(c));
        Next();
    }

    // The name is copied first because Next may overwrite text with the following token.
    QString ExpectIdent(const QString& what)
    {
        if (tok != TToken::Ident) Error(QStringLiteral("%1 expected").arg(what));
        QString r = text;
        Next();
        return r;
    }

    // Nesting in the text becomes recursion here, so the limit bounds the stack a deep text can
    // use. A list item lies one level below its list, a value in a collection item two below the
    // collection.
    void CheckDepth(int depth) const
    {
        if (depth > MaxFormNesting) Error(QStringLiteral("Form text nested too deeply"));
    }

    bool AtObjectStart() const
    {
        return IsKeyword("object") || IsKeyword("inherited") || IsKeyword("inline");
    }

    // Reads one object from its keyword through its end. In object Button1: TButton [2] the first
    // name is Name and the second ClassName; with no colon, the one name is the class.
    TFormObject ParseObject(int depth)
    {
        CheckDepth(depth);
        TFormObject o;
        o.Line = tokLine;
        if (IsKeyword("object"))
            o.Kind = TFormObjectKind::Object;
        else if (IsKeyword("inherited"))
            o.Kind = TFormObjectKind::Inherited;
        else if (IsKeyword("inline"))
            o.Kind = TFormObjectKind::Inline;
        else
            Error(QStringLiteral("'object' expected"));
        Next();
        const QString first = ExpectIdent(QStringLiteral("Identifier"));
        if (IsSymbol(u':')) {
            Next();
            o.Name = first;
            o.ClassName = ExpectIdent(QStringLiteral("Class name"));
        } else {
            o.ClassName = first;
        }
        if (IsSymbol(u'[')) {
            Next();
            if (tok != TToken::Integer) Error(QStringLiteral("Integer expected"));
            // Clamped before the cast, so a huge index can't wrap. Negative numbers become -1,
            // which the text writer treats as no index.
            o.Index = int(std::clamp<qint64>(intValue, -1, std::numeric_limits<int>::max()));
            Next();
            Expect(u']');
        }
        while (!IsKeyword("end")) {
            if (tok == TToken::Eof) Error(QStringLiteral("'end' expected"));
            // Tested before properties because these keywords are Idents too. Properties and
            // children may be mixed in the text; they land in separate lists, each in text order.
            if (AtObjectStart())
                o.Children.push_back(ParseObject(depth + 1));
            else
                o.Properties.push_back(ParseProperty(depth));
        }
        Next();
        return o;
    }

    TFormProperty ParseProperty(int depth)
    {
        TFormProperty p;
        p.Line = tokLine;
        p.Name = ExpectIdent(QStringLiteral("Property name"));
        Expect(u'=');
        p.Value = ParseValue(depth + 1);
        return p;
    }

    TFormValue ParseValue(int depth)
    {
        CheckDepth(depth);
        switch (tok) {
        case TToken::Integer: {
            TFormValue v = TFormValue::Integer(intValue);
            Next();
            return v;
        }
        case TToken::Float: {
            TFormValue v = TFormValue::FloatValue(floatValue);
            Next();
            return v;
        }
        // Strings linked by + become one value, which is how long text spans several lines.
        // Without a +, the next string in a list is a separate item.
        case TToken::String: {
            QString joined = text;
            Next();
            while (IsSymbol(u'+')) {
                Next();
                if (tok != TToken::String) Error(QStringLiteral("String expected"));
                joined += text;
                Next();
            }
            return TFormValue::String(joined);
        }
        case TToken::Ident: {
            TFormValue v = TFormValue::Ident(text);
            Next();
            return v;
        }
        // Leaves the switch for the tests below, where the opening bracket picks the method.
        case TToken::Symbol:
            break;
        case TToken::Eof:
            Error(QStringLiteral("Property value expected"));
        }
        if (IsSymbol(u'[')) return ParseSet();
        if (IsSymbol(u'(')) return ParseList(depth);
        if (IsSymbol(u'<')) return ParseCollection(depth);
        if (IsSymbol(u'{')) return ParseBinary();
        Error(QStringLiteral("Invalid property value"));
    }

    // [] gives an empty set; after a comma another name is required.
    TFormValue ParseSet()
    {
        Next();
        QStringList names;
        if (!IsSymbol(u']')) {
            for (;;) {
                names << ExpectIdent(QStringLiteral("Set element"));
                if (!IsSymbol(u',')) break;
                Next();
            }
        }
        Expect(u']');
        return TFormValue::SetOf(names);
    }

    // Items follow one another without commas and may be of mixed kinds, further lists included.
    TFormValue ParseList(int depth)
    {
        Next();
        std::vector<TFormValue> items;
        while (!IsSymbol(u')')) {
            if (tok == TToken::Eof) Error(QStringLiteral("')' expected"));
            items.push_back(ParseValue(depth + 1));
        }
        Next();
        return TFormValue::ListOf(std::move(items));
    }

    TFormValue ParseCollection(int depth)
    {
        Next();
        TFormValue v;
        v.Kind = TFormValueKind::Collection;
        while (!IsSymbol(u'>')) {
            TFormCollectionItem item;
            item.Line = tokLine;
            if (!IsKeyword("item")) Error(QStringLiteral("'item' expected"));
            Next();
            while (!IsKeyword("end")) {
                if (tok == TToken::Eof) Error(QStringLiteral("'end' expected"));
                item.Properties.push_back(ParseProperty(depth + 1));
            }
            Next();
            v.CollectionItems.push_back(std::move(item));
        }
        Next();
        return v;
    }

    // Entered with { as the current token and pos just behind it. The characters are read directly
    // because Next would split the digits into numbers and names; it is called again once } has
    // been passed.
    TFormValue ParseBinary()
    {
        // Hex digits up to "}", blanks and line breaks anywhere between them.
        QByteArray bytes;
        // First digit of a byte waiting for its second, or -1. In 4 1 the 4 waits across the
        // blank, then byte 0x41 is added.
        int high = -1;
        for (;;) {
            if (pos >= s.size()) Error(QStringLiteral("'}' expected"));
            const QChar c = s[pos++];
            if (c == u'}') break;
            if (c == u'\n') {
                ++line;
                continue;
            }
            if (c.unicode() <= 32) continue;
            const int d = HexDigit(c);
            if (d < 0) Error(QStringLiteral("Invalid binary value"));
            if (high < 0) {
                high = d;
            } else {
                bytes.append(char(high * 16 + d));
                high = -1;
            }
        }
        // A digit left waiting means an odd count, which makes no whole bytes.
        if (high >= 0) Error(QStringLiteral("Invalid binary value"));
        Next();
        return TFormValue::Binary(bytes);
    }
};

} // namespace

TFormObject ParseFormText(const QString& text)
{
    return TFormTextParser(text).ParseRoot();
}
