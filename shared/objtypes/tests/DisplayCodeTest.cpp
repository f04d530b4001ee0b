/*
 * Checks the conversion between ANSI text and the codes of a display whose character set reuses
 * Latin letters for Cyrillic ones of the same shape. EncodeSymbols rewrites a byte buffer in
 * place, and DecodeSymbols turns codes into a string. Because several letters share a code,
 * decoding does not always give back the original text. The decode table is compared row by row
 * with a data file and with the dictionary in KV61G_Lib.
 */
#include "TEncoding.h"
#include "uLibObjects.h"

#include <QFile>
#include <QTextStream>
#include <gtest/gtest.h>

namespace {

// Takes int because values above 0x7F in a braced list of char would be a narrowing error where
// char is signed.
QByteArray Bytes(std::initializer_list<int> values)
{
    QByteArray b;
    for (int v : values)
        b.append(char(v));
    return b;
}

} // namespace

TEST(DisplayCode, GreetingEncodesAndDecodesThroughLatinLookAlikes)
{
    QByteArray text = TEncoding::ANSI()->GetBytes(QStringLiteral("ПРИВЕТ"));
    // Checks the input first, so that a wrong ANSI code page is not mistaken for an encoding
    // error.
    ASSERT_EQ(text, Bytes({0xCF, 0xD0, 0xC8, 0xC2, 0xC5, 0xD2}));
    EncodeSymbols(text, text.size());
    EXPECT_EQ(text, Bytes({0xA8, 0x50, 0xA5, 0x42, 0x45, 0x54}));
    // П and И have their own codes; P, B, E, T come back as Latin letters.
    EXPECT_EQ(DecodeSymbols(text, text.size()), QString::fromUtf16(u"\u041FP\u0418BET"));
}

TEST(DisplayCode, SingleCodes)
{
    struct Case
    {
        int code;
        const char16_t* text;
    };
    // One code can decode to several characters, as 0xF2 does to "1/2", so the length of the
    // result may exceed the count.
    for (const Case& c : {Case{0xF2, u"1/2"}, Case{0xD3, u"!!"}, Case{0x41, u"A"}, Case{0x7E, u"~"},
                          Case{0x20, u" "}, Case{0x80, u"\u0402"}})
        EXPECT_EQ(DecodeSymbols(Bytes({c.code}), 1), QString::fromUtf16(c.text)) << c.code;
}

TEST(DisplayCode, CountsLimitTheWork)
{
    QByteArray text = TEncoding::ANSI()->GetBytes(QStringLiteral("Щука{}"));
    const QByteArray original = text;
    EncodeSymbols(text, 0);
    // A zero or negative count leaves the buffer untouched.
    EncodeSymbols(text, -5);
    EXPECT_EQ(text, original);
    EncodeSymbols(text, 1);
    EXPECT_EQ(text, Bytes({0xE2}) + original.mid(1));
    text = original;
    EncodeSymbols(text, 1000); // beyond the buffer: stops at its end
    // The text has six bytes, so six are converted. The у becomes 0x79, the Latin y, which is why
    // decoding two codes below gives "Щy".
    EXPECT_EQ(text, Bytes({0xE2, 0x79, 0xBA, 0x61, 0x5B, 0x5D}));
    EXPECT_EQ(DecodeSymbols(text, 2), QStringLiteral("Щy"));
    EXPECT_EQ(DecodeSymbols(text, 99).size(), 6);
    EXPECT_EQ(DecodeSymbols(text, 0), QString());
}

TEST(DisplayCode, EncodeTableOfTheLetters)
{
    // Each letter of the alphabet with its display code; Ь and ь share one.
    const QString upper = QStringLiteral("АБВГДЕЖЗИЙКЛМНОПРСТУФХЦЧШЩЪЫЬЭЮЯ");
    const QString lower = QStringLiteral("абвгдежзийклмнопрстуфхцчшщъыьэюя");
    const QByteArray upperCodes = Bytes({0x41, 0xA0, 0x42, 0xA1, 0xE0, 0x45, 0xA3, 0xA4, 0xA5, 0xA6, 0x4B,
                                         0xA7, 0x4D, 0x48, 0x4F, 0xA8, 0x50, 0x43, 0x54, 0xA9, 0xAA, 0x58,
                                         0xE1, 0xAB, 0xAC, 0xE2, 0xAD, 0xAE, 0xC4, 0xAF, 0xB0, 0xB1});
    const QByteArray lowerCodes = Bytes({0x61, 0xB2, 0xB3, 0xB4, 0xE3, 0x65, 0xB6, 0xB7, 0xB8, 0xB9, 0xBA,
                                         0xBB, 0xBC, 0xBD, 0x6F, 0xBE, 0x70, 0x63, 0xBF, 0x79, 0xE4, 0x78,
                                         0xE5, 0xC0, 0xC1, 0xE6, 0xC2, 0xC3, 0xC4, 0xC5, 0xC6, 0xC7});
    QByteArray u = TEncoding::ANSI()->GetBytes(upper);
    QByteArray l = TEncoding::ANSI()->GetBytes(lower);
    // Characters outside the run from А to я. Some share codes: є gives 0x65 like е, and і and ї
    // both give 0x69, so decoding cannot tell them apart.
    QByteArray extra = TEncoding::ANSI()->GetBytes(QStringLiteral("ЁЄЇІіё№єї|"));
    EncodeSymbols(u, u.size());
    EncodeSymbols(l, l.size());
    EncodeSymbols(extra, extra.size());
    EXPECT_EQ(u, upperCodes);
    EXPECT_EQ(l, lowerCodes);
    EXPECT_EQ(extra, Bytes({0xA2, 0x45, 0x69, 0x49, 0x69, 0xB5, 0xCC, 0x65, 0x69, 0xD1}));
}

TEST(DisplayCode, WholeDecodeTableMatchesTheFixture)
{
    // The build must define the directory macro as a string literal, since it is joined to the
    // file name at compile time.
    QFile file(QStringLiteral(VORNA_TEST_DATA_DIR "/display_decode.txt"));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly | QIODevice::Text));
    QTextStream in(&file);
    in.setEncoding(QStringConverter::Utf8);
    int rows = 0;
    while (!in.atEnd()) {
        const QString line = in.readLine();
        if (line.startsWith(u'#') || line.isEmpty()) continue;
        // A row is a hexadecimal code, a tab and the decoded text; empty lines and those starting
        // with # are skipped.
        const QStringList parts = line.split(u'\t');
        ASSERT_EQ(parts.size(), 2) << line.toStdString();
        bool ok = false;
        const int code = parts[0].toInt(&ok, 16);
        ASSERT_TRUE(ok);
        EXPECT_EQ(DecodeSymbols(Bytes({code}), 1), parts[1]) << line.toStdString();
        EXPECT_EQ(KV61G_Lib->RusDict.value(std::uint8_t(code)), parts[1]);
        ++rows;
    }
    EXPECT_EQ(rows, 96);
    // With the rows matched above, equal counts also rule out dictionary entries that the file
    // lacks, provided no code is listed twice.
    EXPECT_EQ(KV61G_Lib->RusDict.size(), 96);
}
