/*
 * Converts between QString and bytes through process-wide encoding objects. TableEncoding handles
 * the 8-bit code pages by table lookup, QtEncoding hands the Unicode formats to Qt's converters,
 * and AsciiEncoding passes codes below 0x80 and replaces the rest. The static functions of
 * TEncoding give out one shared object per encoding; GetEncoding picks it by code page and
 * GetBufferEncoding by the preamble at the start of a buffer. GetBytes adds no preamble, so a
 * writer has to put GetPreamble in front itself.
 */
#include "TEncoding.h"

#include <QStringDecoder>
#include <QStringEncoder>
#include <array>

namespace {

// Upper halves (bytes 0x80..0xFF) of the two Cyrillic 8-bit code pages.
constexpr std::array<char16_t, 128> kCp1251 = {
    0x0402, 0x0403, 0x201A, 0x0453, 0x201E, 0x2026, 0x2020, 0x2021, 0x20AC, 0x2030, 0x0409, 0x2039, 0x040A,
    0x040C, 0x040B, 0x040F, 0x0452, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014, 0x0098, 0x2122,
    0x0459, 0x203A, 0x045A, 0x045C, 0x045B, 0x045F, 0x00A0, 0x040E, 0x045E, 0x0408, 0x00A4, 0x0490, 0x00A6,
    0x00A7, 0x0401, 0x00A9, 0x0404, 0x00AB, 0x00AC, 0x00AD, 0x00AE, 0x0407, 0x00B0, 0x00B1, 0x0406, 0x0456,
    0x0491, 0x00B5, 0x00B6, 0x00B7, 0x0451, 0x2116, 0x0454, 0x00BB, 0x0458, 0x0405, 0x0455, 0x0457, 0x0410,
    0x0411, 0x0412, 0x0413, 0x0414, 0x0415, 0x0416, 0x0417, 0x0418, 0x0419, 0x041A, 0x041B, 0x041C, 0x041D,
    0x041E, 0x041F, 0x0420, 0x0421, 0x0422, 0x0423, 0x0424, 0x0425, 0x0426, 0x0427, 0x0428, 0x0429, 0x042A,
    0x042B, 0x042C, 0x042D, 0x042E, 0x042F, 0x0430, 0x0431, 0x0432, 0x0433, 0x0434, 0x0435, 0x0436, 0x0437,
    0x0438, 0x0439, 0x043A, 0x043B, 0x043C, 0x043D, 0x043E, 0x043F, 0x0440, 0x0441, 0x0442, 0x0443, 0x0444,
    0x0445, 0x0446, 0x0447, 0x0448, 0x0449, 0x044A, 0x044B, 0x044C, 0x044D, 0x044E, 0x044F};

constexpr std::array<char16_t, 128> kCp866 = {
    0x0410, 0x0411, 0x0412, 0x0413, 0x0414, 0x0415, 0x0416, 0x0417, 0x0418, 0x0419, 0x041A, 0x041B, 0x041C,
    0x041D, 0x041E, 0x041F, 0x0420, 0x0421, 0x0422, 0x0423, 0x0424, 0x0425, 0x0426, 0x0427, 0x0428, 0x0429,
    0x042A, 0x042B, 0x042C, 0x042D, 0x042E, 0x042F, 0x0430, 0x0431, 0x0432, 0x0433, 0x0434, 0x0435, 0x0436,
    0x0437, 0x0438, 0x0439, 0x043A, 0x043B, 0x043C, 0x043D, 0x043E, 0x043F, 0x2591, 0x2592, 0x2593, 0x2502,
    0x2524, 0x2561, 0x2562, 0x2556, 0x2555, 0x2563, 0x2551, 0x2557, 0x255D, 0x255C, 0x255B, 0x2510, 0x2514,
    0x2534, 0x252C, 0x251C, 0x2500, 0x253C, 0x255E, 0x255F, 0x255A, 0x2554, 0x2569, 0x2566, 0x2560, 0x2550,
    0x256C, 0x2567, 0x2568, 0x2564, 0x2565, 0x2559, 0x2558, 0x2552, 0x2553, 0x256B, 0x256A, 0x2518, 0x250C,
    0x2588, 0x2584, 0x258C, 0x2590, 0x2580, 0x0440, 0x0441, 0x0442, 0x0443, 0x0444, 0x0445, 0x0446, 0x0447,
    0x0448, 0x0449, 0x044A, 0x044B, 0x044C, 0x044D, 0x044E, 0x044F, 0x0401, 0x0451, 0x0404, 0x0454, 0x0407,
    0x0457, 0x040E, 0x045E, 0x00B0, 0x2219, 0x00B7, 0x221A, 0x2116, 0x00A4, 0x25A0, 0x00A0};

// Searches the decoding table backwards, so one table serves both directions: a match at index 5
// gives byte 0x85. The position of an entry is its byte minus 0x80, so entries must not be
// reordered. A character outside the table gives '?', and one stored as a surrogate pair gives
// two, since each unit is looked up alone.
unsigned char ToTable(const std::array<char16_t, 128>& table, char16_t ch)
{
    if (ch < 0x80)
        return static_cast<unsigned char>(ch);
    for (std::size_t i = 0; i < table.size(); ++i)
        if (table[i] == ch)
            return static_cast<unsigned char>(0x80 + i);
    return '?';
}

class TableEncoding final : public TEncoding
{
public:
    // The table is kept by reference and must outlive the object; the tables passed in this file
    // are namespace constants.
    TableEncoding(const std::array<char16_t, 128>& table, int codePage) : fTable(table), fCodePage(codePage) {}

    QByteArray GetBytes(const QString& text) const override
    {
        // One byte per UTF-16 unit, so the size is known beforehand. The buffer starts
        // uninitialized and the loop has to fill each position.
        QByteArray out(text.size(), Qt::Uninitialized);
        for (qsizetype i = 0; i < text.size(); ++i)
            out[i] = static_cast<char>(ToTable(fTable, text[i].unicode()));
        return out;
    }
    QString GetString(const QByteArray& bytes) const override
    {
        QString out(bytes.size(), Qt::Uninitialized);
        for (qsizetype i = 0; i < bytes.size(); ++i) {
            // char may be signed. Without the cast, byte 0xC0 could become -64, pass the test for
            // ASCII and never reach the table; with it, the index stays within 0..127.
            const auto b = static_cast<unsigned char>(bytes[i]);
            out[i] = QChar(b < 0x80 ? char16_t(b) : fTable[b - 0x80]);
        }
        return out;
    }
    int CodePage() const override { return fCodePage; }

private:
    const std::array<char16_t, 128>& fTable;
    int fCodePage;
};

class QtEncoding final : public TEncoding
{
public:
    QtEncoding(QStringConverter::Encoding enc, QByteArray preamble, int codePage)
        : fEncoding(enc), fPreamble(std::move(preamble)), fCodePage(codePage)
    {
    }
    QByteArray GetBytes(const QString& text) const override
    {
        // A new stateless converter per call carries nothing over from earlier text. The flags do
        // not ask for a byte-order mark, so the preamble stays separate.
        QStringEncoder encoder(fEncoding, QStringConverter::Flag::Stateless);
        // encode returns a proxy that refers to the encoder. It turns into the QByteArray in this
        // return statement, while the encoder still exists; returning the proxy itself would leave
        // it dangling.
        return encoder.encode(text);
    }
    QString GetString(const QByteArray& bytes) const override
    {
        // Each buffer is decoded by itself: a multi-byte character split between two calls is not
        // joined, so callers should pass whole texts.
        QStringDecoder decoder(fEncoding, QStringConverter::Flag::Stateless);
        return decoder.decode(bytes);
    }
    QByteArray GetPreamble() const override { return fPreamble; }
    int CodePage() const override { return fCodePage; }

private:
    QStringConverter::Encoding fEncoding;
    QByteArray fPreamble;
    int fCodePage;
};

class AsciiEncoding final : public TEncoding
{
public:
    QByteArray GetBytes(const QString& text) const override
    {
        // Lossy in both directions: a character or byte from 0x80 up becomes '?', and the length
        // in units is kept.
        QByteArray out(text.size(), Qt::Uninitialized);
        for (qsizetype i = 0; i < text.size(); ++i)
            out[i] = text[i].unicode() < 0x80 ? static_cast<char>(text[i].unicode()) : '?';
        return out;
    }
    QString GetString(const QByteArray& bytes) const override
    {
        QString out(bytes.size(), Qt::Uninitialized);
        for (qsizetype i = 0; i < bytes.size(); ++i) {
            const auto b = static_cast<unsigned char>(bytes[i]);
            out[i] = QChar(b < 0x80 ? char16_t(b) : char16_t('?'));
        }
        return out;
    }
    int CodePage() const override { return 20127; }
};

} // namespace

TEncoding* TEncoding::UTF8()
{
    // A function-local static is built on the first call, once even when threads race for it, and
    // is ready for callers that run during static initialization. The same pointer comes back each
    // time, so encodings can be compared by address. The length is given because the preamble is
    // raw bytes, not text.
    static QtEncoding enc(QStringConverter::Utf8, QByteArray("\xEF\xBB\xBF", 3), 65001);
    return &enc;
}

TEncoding* TEncoding::Unicode()
{
    static QtEncoding enc(QStringConverter::Utf16LE, QByteArray("\xFF\xFE", 2), 1200);
    return &enc;
}

TEncoding* TEncoding::BigEndianUnicode()
{
    static QtEncoding enc(QStringConverter::Utf16BE, QByteArray("\xFE\xFF", 2), 1201);
    return &enc;
}

TEncoding* TEncoding::ANSI()
{
    static TableEncoding enc(kCp1251, 1251);
    return &enc;
}

TEncoding* TEncoding::Default()
{
    // The same object as ANSI(), so the two compare equal by pointer.
    return ANSI();
}

TEncoding* TEncoding::ASCII()
{
    static AsciiEncoding enc;
    return &enc;
}

TEncoding* TEncoding::OEM866()
{
    static TableEncoding enc(kCp866, 866);
    return &enc;
}

TEncoding* TEncoding::GetEncoding(int codePage)
{
    switch (codePage) {
    case 1251: return ANSI();
    case 866: return OEM866();
    case 65001: return UTF8();
    case 1200: return Unicode();
    case 1201: return BigEndianUnicode();
    case 20127: return ASCII();
    // Callers have to check for nullptr; there is no fallback to Default().
    default: return nullptr;
    }
}

int TEncoding::GetBufferEncoding(const QByteArray& buffer, TEncoding*& encoding)
{
    if (!encoding) {
        // Each candidate must have a preamble, because an empty one would match any buffer. A
        // buffer starting EF BB BF selects UTF8() and returns 3, the number of bytes to skip
        // before decoding.
        for (TEncoding* candidate : {UTF8(), Unicode(), BigEndianUnicode()}) {
            if (buffer.startsWith(candidate->GetPreamble())) {
                encoding = candidate;
                return int(candidate->GetPreamble().size());
            }
        }
        // Without a mark, which includes an empty buffer, the caller still gets a usable encoding
        // and nothing to skip.
        encoding = Default();
        return 0;
    }
    // With an encoding given, only its own preamble counts: UTF8() with a buffer starting FF FE
    // returns 0 and stays UTF8().
    const QByteArray preamble = encoding->GetPreamble();
    return !preamble.isEmpty() && buffer.startsWith(preamble) ? int(preamble.size()) : 0;
}

char16_t Cp1251ToUnicode(unsigned char byte)
{
    return byte < 0x80 ? char16_t(byte) : kCp1251[byte - 0x80];
}

unsigned char UnicodeToCp1251(char16_t ch)
{
    // A result of '?' is ambiguous: it stands for a real question mark or for a character without
    // a place in the table.
    return ToTable(kCp1251, ch);
}

char16_t Cp866ToUnicode(unsigned char byte)
{
    return byte < 0x80 ? char16_t(byte) : kCp866[byte - 0x80];
}

unsigned char UnicodeToCp866(char16_t ch)
{
    return ToTable(kCp866, ch);
}
