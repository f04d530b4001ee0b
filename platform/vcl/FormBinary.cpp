/*
 * Turns a form tree into a compact byte stream and back. FormTreeToBinary puts signature and
 * version in front and lets the writer walk the tree depth first; FormTreeFromBinary runs the
 * reader over the same order of fields, so the two classes must change together. The reader keeps
 * one position that moves forward through the data, checks lengths before it uses them, and
 * reports bad input as an Exception of kind Stream.
 */
#include "FormText.h"

#include "Exception.h"

#include <QtEndian>
#include <cstring>
#include <limits>

// Layout (docs/platform-vcl.md): "VFRM", version 1, then the root object.
//   object     = kind:u8 name:str class:str index+1:uvar props:uvar property* children:uvar object*
//   property   = name:str value
//   value      = tag:u8 payload; 1 integer (zigzag svar), 2 float (8 bytes IEEE, little-endian),
//                3 string (str), 4 identifier (str), 5 set (uvar str*), 6 list (uvar value*),
//                7 collection (uvar (uvar property*)*), 8 binary (uvar bytes)
//   str        = length of the UTF-8 bytes:uvar, the bytes;  uvar = LEB128, at most 10 bytes

namespace {

constexpr char Signature[4] = {'V', 'F', 'R', 'M'};
constexpr quint8 Version = 1;

// These numbers are stored in the data. Reordering them or inserting one in the middle would make
// existing streams unreadable; a new kind of value needs a new number at the end and a case in
// both Value methods.
enum : quint8
{
    tagInteger = 1,
    tagFloat,
    tagString,
    tagIdent,
    tagSet,
    tagList,
    tagCollection,
    tagBinary
};

// Appends to one growing buffer and checks nothing: the nesting limit is enforced only by the
// reader.
class TBinaryWriter
{
public:
    QByteArray out;

    void Byte(quint8 b) { out.append(char(b)); }
    void UVar(quint64 v)
    {
        // Seven bits go out at a time, lowest first, with the high bit set while more follow: 300
        // becomes AC 02. The test at the end makes zero take one byte.
        do {
            quint8 b = v & 0x7F;
            v >>= 7;
            if (v) b |= 0x80;
            Byte(b);
        } while (v);
    }
    void Str(const QString& s)
    {
        const QByteArray u = s.toUtf8();
        UVar(quint64(u.size()));
        out.append(u);
    }

    void Object(const TFormObject& o)
    {
        Byte(quint8(o.Kind));
        Str(o.Name);
        Str(o.ClassName);
        // The shift by one lets an object without an index (-1) be stored as 0, since UVar has no
        // sign.
        UVar(quint64(qint64(o.Index) + 1));
        Properties(o.Properties);
        UVar(o.Children.size());
        for (const TFormObject& c : o.Children)
            Object(c);
    }

private:
    void Properties(const std::vector<TFormProperty>& props)
    {
        UVar(props.size());
        for (const TFormProperty& p : props) {
            Str(p.Name);
            Value(p.Value);
        }
    }

    void Value(const TFormValue& v)
    {
        switch (v.Kind) {
        case TFormValueKind::Integer:
            Byte(tagInteger);
            // Zigzag folds the sign into the lowest bit, so small negative numbers stay short: 0,
            // -1, 1, -2 become 0, 1, 2, 3. The shift by 63 spreads the sign over all bits.
            UVar((quint64(v.Int) << 1) ^ quint64(v.Int >> 63));
            return;
        case TFormValueKind::Float: {
            Byte(tagFloat);
            // The bits are copied, not converted, so the value comes back exactly, and the byte
            // order is fixed whatever the machine.
            quint64 bits;
            std::memcpy(&bits, &v.Float, sizeof bits);
            char le[8];
            qToLittleEndian(bits, le);
            out.append(le, 8);
            return;
        }
        case TFormValueKind::String:
            Byte(tagString);
            Str(v.Text);
            return;
        case TFormValueKind::Ident:
            Byte(tagIdent);
            Str(v.Text);
            return;
        case TFormValueKind::Set:
            Byte(tagSet);
            UVar(quint64(v.Names.size()));
            for (const QString& n : v.Names)
                Str(n);
            return;
        case TFormValueKind::List:
            Byte(tagList);
            UVar(v.Items.size());
            for (const TFormValue& item : v.Items)
                Value(item);
            return;
        case TFormValueKind::Collection:
            Byte(tagCollection);
            UVar(v.CollectionItems.size());
            for (const TFormCollectionItem& item : v.CollectionItems)
                Properties(item.Properties);
            return;
        case TFormValueKind::Binary:
            Byte(tagBinary);
            UVar(quint64(v.Bytes.size()));
            out.append(v.Bytes);
            return;
        }
    }
};

// Recursive descent over the layout above. Each method starts at pos and leaves it just behind
// what it has read; a failure throws, so no half-read tree reaches the caller.
class TBinaryReader
{
public:
    explicit TBinaryReader(const QByteArray& data) : d(data) {}

    TFormObject Root()
    {
        if (!IsFormBinary(d)) Fail(QStringLiteral("Invalid stream format"));
        pos = sizeof Signature;
        // IsFormBinary has made sure of at least one byte after the signature, so this access
        // needs no check of its own.
        if (quint8(d[pos++]) != Version) Fail(QStringLiteral("Unsupported form version"));
        TFormObject root = Object(0);
        // The root must use up the data exactly; leftover bytes mean a damaged or wrongly joined
        // stream.
        if (pos != d.size()) Fail(QStringLiteral("Unexpected data after the root object"));
        return root;
    }

private:
    // Only a reference: the array must outlive the reader.
    const QByteArray& d;
    qsizetype pos = 0;

    [[noreturn]] static void Fail(const QString& what)
    {
        throw Exception(QStringLiteral("Binary form: %1").arg(what), ExceptionKind::Stream);
    }

    qsizetype Remaining() const { return d.size() - pos; }

    quint8 Byte()
    {
        if (Remaining() < 1) Fail(QStringLiteral("Unexpected end of data"));
        return quint8(d[pos++]);
    }

    quint64 UVar()
    {
        quint64 v = 0;
        for (int shift = 0; shift < 70; shift += 7) {
            const quint8 b = Byte();
            // Nine bytes have filled 63 bits, so the tenth may add a single bit. Anything above 1
            // would overflow, or announce an eleventh byte.
            if (shift == 63 && b > 1) Fail(QStringLiteral("Number too large"));
            v |= quint64(b & 0x7F) << shift;
            if (!(b & 0x80)) return v;
        }
        Fail(QStringLiteral("Number too large"));
    }

    // A count of things that each take at least one byte cannot exceed what is left.
    qsizetype Count()
    {
        const quint64 n = UVar();
        if (n > quint64(Remaining())) Fail(QStringLiteral("Count beyond the data"));
        return qsizetype(n);
    }

    QByteArray Bytes()
    {
        // Count has already compared the length with what is left, so mid cannot return fewer
        // bytes and pos cannot pass the end.
        const qsizetype n = Count();
        QByteArray b = d.mid(pos, n);
        pos += n;
        return b;
    }

    QString Str() { return QString::fromUtf8(Bytes()); }

    TFormObject Object(int depth)
    {
        // The limit keeps nested input from exhausting the stack. Objects and values count on the
        // same depth: a property's value lies one level below its object, a list item one below
        // its list.
        if (depth > MaxFormNesting) Fail(QStringLiteral("Nested too deeply"));
        TFormObject o;
        const quint8 kind = Byte();
        if (kind > quint8(TFormObjectKind::Inline)) Fail(QStringLiteral("Invalid object kind"));
        o.Kind = TFormObjectKind(kind);
        o.Name = Str();
        o.ClassName = Str();
        const quint64 index = UVar();
        // Checked before the cast, because a larger number would not fit the int. A stored 0
        // becomes -1 again.
        if (index > quint64(std::numeric_limits<int>::max())) Fail(QStringLiteral("Invalid object index"));
        o.Index = int(qint64(index) - 1);
        o.Properties = Properties(depth);
        const qsizetype children = Count();
        // Count bounds the number by the bytes left, so a forged count cannot ask for an
        // arbitrarily large reservation.
        o.Children.reserve(size_t(children));
        for (qsizetype i = 0; i < children; ++i)
            o.Children.push_back(Object(depth + 1));
        return o;
    }

    std::vector<TFormProperty> Properties(int depth)
    {
        const qsizetype n = Count();
        std::vector<TFormProperty> props;
        props.reserve(size_t(n));
        for (qsizetype i = 0; i < n; ++i) {
            TFormProperty p;
            p.Name = Str();
            p.Value = Value(depth + 1);
            props.push_back(std::move(p));
        }
        return props;
    }

    TFormValue Value(int depth)
    {
        if (depth > MaxFormNesting) Fail(QStringLiteral("Nested too deeply"));
        switch (Byte()) {
        case tagInteger: {
            const quint64 z = UVar();
            // Undoes the zigzag: 3 gives 1 ^ -1 = -2, and 4 gives 2 ^ 0 = 2.
            return TFormValue::Integer(qint64(z >> 1) ^ -qint64(z & 1));
        }
        case tagFloat: {
            if (Remaining() < 8) Fail(QStringLiteral("Unexpected end of data"));
            // pos can be any offset; qFromLittleEndian reads from unaligned memory, which a cast
            // to a double pointer would not allow.
            const quint64 bits = qFromLittleEndian<quint64>(d.constData() + pos);
            pos += 8;
            double v;
            std::memcpy(&v, &bits, sizeof v);
            return TFormValue::FloatValue(v);
        }
        case tagString:
            return TFormValue::String(Str());
        case tagIdent:
            return TFormValue::Ident(Str());
        case tagSet: {
            const qsizetype n = Count();
            QStringList names;
            for (qsizetype i = 0; i < n; ++i)
                names << Str();
            return TFormValue::SetOf(names);
        }
        case tagList: {
            const qsizetype n = Count();
            std::vector<TFormValue> items;
            items.reserve(size_t(n));
            for (qsizetype i = 0; i < n; ++i)
                items.push_back(Value(depth + 1));
            return TFormValue::ListOf(std::move(items));
        }
        case tagCollection: {
            TFormValue v;
            v.Kind = TFormValueKind::Collection;
            const qsizetype n = Count();
            for (qsizetype i = 0; i < n; ++i) {
                TFormCollectionItem item;
                // The properties' values are read at depth + 2, one level for the item and one for
                // the value, so collections within collections reach the limit as well.
                item.Properties = Properties(depth + 1);
                v.CollectionItems.push_back(std::move(item));
            }
            return v;
        }
        case tagBinary:
            return TFormValue::Binary(Bytes());
        default:
            Fail(QStringLiteral("Invalid value type"));
        }
    }
};

} // namespace

bool IsFormBinary(const QByteArray& data)
{
    // Strictly greater, so that the version byte behind the signature exists too. Shorter data, or
    // empty data, is simply not a binary form.
    return data.size() > qsizetype(sizeof Signature) &&
           std::memcmp(data.constData(), Signature, sizeof Signature) == 0;
}

QByteArray FormTreeToBinary(const TFormObject& root)
{
    TBinaryWriter w;
    w.out.append(Signature, sizeof Signature);
    w.Byte(Version);
    w.Object(root);
    return w.out;
}

TFormObject FormTreeFromBinary(const QByteArray& data)
{
    return TBinaryReader(data).Root();
}
