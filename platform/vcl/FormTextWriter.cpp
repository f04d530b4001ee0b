/*
 * Turns a TFormObject tree into form text in the syntax that ParseFormText reads, indented two
 * blanks per level. FormTextLines runs a TFormTextWriter over the root: WriteObject writes header,
 * properties, children and end, while AppendValue extends the last line or adds deeper ones.
 * QuotedCodeParts cuts long strings, and FormTextString joins the lines into one text.
 */
#include "FormText.h"

#include "Exception.h"

#include <charconv>
#include <cmath>

namespace {

// A string is cut into runs of at most this many characters of the original text.
constexpr int RunLength = 64;

QString Indent(int level)
{
    return QString(2 * level, u' ');
}

QString FloatText(double v)
{
    // Infinity and NaN have no spelling that the parser reads as a number, so they end the write.
    if (!std::isfinite(v))
        throw Exception(QStringLiteral("Invalid floating point value"), ExceptionKind::Convert);
    char buf[64];
    const auto r = std::to_chars(buf, buf + sizeof buf, v);
    QString t = QString::fromLatin1(buf, int(r.ptr - buf));
    // A float keeps its decimal point, so the text reads back as a float.
    if (!t.contains(u'.')) {
        // 100 becomes 100.0, and 1e+30 becomes 1.0e+30, as the .0 goes in before the exponent.
        const qsizetype e = t.indexOf(u'e');
        t.insert(e < 0 ? t.size() : e, QStringLiteral(".0"));
    }
    return t;
}

class TFormTextWriter
{
public:
    QStringList lines;

    void WriteObject(const TFormObject& o, int level)
    {
        // Indexed by Kind, so the order must follow the values of TFormObjectKind.
        static const QString keywords[] = {QStringLiteral("object"), QStringLiteral("inherited"),
                                           QStringLiteral("inline")};
        QString head = Indent(level) + keywords[int(o.Kind)] + u' ';
        head += o.Name.isEmpty() ? o.ClassName : o.Name + QStringLiteral(": ") + o.ClassName;
        if (o.Index >= 0) head += QStringLiteral(" [%1]").arg(o.Index);
        lines << head;
        for (const TFormProperty& p : o.Properties)
            WriteProperty(p, level + 1);
        for (const TFormObject& c : o.Children)
            WriteObject(c, level + 1);
        lines << Indent(level) + QStringLiteral("end");
    }

private:
    void WriteProperty(const TFormProperty& p, int level)
    {
        lines << Indent(level) + p.Name + QStringLiteral(" = ");
        AppendValue(p.Value, level, true);
    }

    // Appends the value to the last line; what does not fit there goes on lines one level deeper.
    // A long string starts on a line of its own after a property's " =", as the platform writes it.
    void AppendValue(const TFormValue& v, int level, bool afterEquals)
    {
        // Good only until a line is added, since that can move the list's storage. The cases below
        // use it first and call lines.last() again for the closing bracket.
        QString& last = lines.last();
        switch (v.Kind) {
        case TFormValueKind::Integer:
            last += QString::number(v.Int);
            return;
        case TFormValueKind::Float:
            last += FloatText(v.Float);
            return;
        case TFormValueKind::Ident:
            last += v.Text;
            return;
        case TFormValueKind::Set:
            last += u'[' + v.Names.join(QStringLiteral(", ")) + u']';
            return;
        case TFormValueKind::String: {
            const QStringList parts = QuotedCodeParts(v.Text);
            if (parts.size() == 1) {
                last += parts.first();
                return;
            }
            if (afterEquals) {
                last.chop(1); // "Name =" ends the line
                for (const QString& part : parts)
                    lines << Indent(level + 1) + part;
            } else {
                last += parts.first();
                for (qsizetype i = 1; i < parts.size(); ++i)
                    lines << Indent(level + 1) + parts[i];
            }
            return;
        }
        case TFormValueKind::List:
            last += u'(';
            for (const TFormValue& item : v.Items) {
                lines << Indent(level + 1);
                AppendValue(item, level + 1, false);
            }
            // Closes on the last item's line, or right behind the opening bracket when the list is
            // empty.
            lines.last() += u')';
            return;
        case TFormValueKind::Collection:
            last += u'<';
            for (const TFormCollectionItem& item : v.CollectionItems) {
                lines << Indent(level + 1) + QStringLiteral("item");
                for (const TFormProperty& p : item.Properties)
                    WriteProperty(p, level + 2);
                lines << Indent(level + 1) + QStringLiteral("end");
            }
            lines.last() += u'>';
            return;
        case TFormValueKind::Binary: {
            last += u'{';
            const QByteArray hex = v.Bytes.toHex().toUpper();
            // Two hex digits make a byte, so a line holds 32 bytes: 70 bytes give lines of 32, 32
            // and 6.
            for (qsizetype i = 0; i < hex.size(); i += 2 * 32)
                lines << Indent(level + 1) + QString::fromLatin1(hex.mid(i, 2 * 32));
            lines.last() += u'}';
            return;
        }
        }
    }
};

} // namespace

// Spells s as quoted runs and # codes, so it's gives 'it'#39's'. Parts before the last end in +
// for the parser to join: 130 plain letters give parts of 64, 64 and 2. Empty text still gives one
// part, so a caller may take the first without a test.
QStringList QuotedCodeParts(const QString& s)
{
    QStringList parts;
    const qsizetype n = s.size();
    if (n == 0) return {QStringLiteral("''")};
    QString run;
    qsizetype i = 0;
    qsizetype k = 0; // where the current part began
    while (i < n) {
        bool lineBreak = false;
        const char16_t c = s[i].unicode();
        if (c >= 32 && c != u'\'' && c <= 127) {
            const qsizetype j = i;
            do {
                ++i;
            } while (i < n && s[i].unicode() >= 32 && s[i] != u'\'' && s[i].unicode() <= 127 &&
                     i - k < RunLength);
            // Counted from the start of the part, not of this run, so codes and quoted runs share
            // one limit.
            lineBreak = i - k >= RunLength;
            run += u'\'' + s.mid(j, i - j) + u'\'';
        } else {
            // One code per UTF-16 unit, so a character beyond U+FFFF becomes two codes, which the
            // parser puts side by side again.
            run += u'#' + QString::number(c);
            ++i;
            lineBreak = i - k >= RunLength;
        }
        // Nothing may follow a + but another part, so a text of exactly 64 characters stays one
        // part.
        if (lineBreak && i < n) {
            parts << run + QStringLiteral(" +");
            run.clear();
            k = i;
        }
    }
    parts << run;
    return parts;
}

QStringList FormTextLines(const TFormObject& root)
{
    TFormTextWriter w;
    w.WriteObject(root, 0);
    return w.lines;
}

// The last line gets a line break too.
QString FormTextString(const TFormObject& root)
{
    QString text;
    for (const QString& line : FormTextLines(root))
        text += line + QStringLiteral("\r\n");
    return text;
}
