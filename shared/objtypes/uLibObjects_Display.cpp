/*
 * Converts text between Windows-1251 bytes and the relay displays' single-byte codes.
 * EncodeSymbols goes through a 256-entry byte map built on first use, DecodeSymbols through a
 * dictionary from code to text. The shared dictionary object is created during the library's
 * static initialisation, and the two-argument DecodeSymbols reads it through the global pointer.
 * Encoding and then decoding need not restore the same characters: Cyrillic А becomes 0x41 and
 * reads back as Latin A.
 */
#include "uLibObjects.h"

#include "TEncoding.h"

#include <array>

// Constant-initialised, so it is already null when the constructor of lifetime below runs and
// stores the object here.
TKV61G_Lib* KV61G_Lib = nullptr;

namespace {

// Display text of the codes 0xA0..0xFF, in code order.
const char16_t* const DecodeTable[96] = {u"Б",   u"Г",   u"Ё",   u"Ж",   u"З", u"И", u"Й", u"Л",
                                         u"П",   u"У",   u"Ф",   u"Ч",   u"Ш", u"Ъ", u"Ы", u"Э", // A0
                                         u"Ю",   u"Я",   u"б",   u"в",   u"г", u"ё", u"ж", u"з",
                                         u"и",   u"й",   u"к",   u"л",   u"м", u"н", u"п", u"т", // B0
                                         u"ч",   u"ш",   u"ъ",   u"ы",   u"ь", u"э", u"ю", u"я",
                                         u"<<",  u">>",  u"..",  u"'",   u"№", u"?", u"f", u"f", // C0
                                         u".",   u"|",   u"|_|", u"!!",  u"7", u"Х", u"7", u"I",
                                         u"II",  u"^",   u"v",   u"<",   u">", u"?", u"?", u".", // D0
                                         u"Д",   u"Ц",   u"Щ",   u"д",   u"ф", u"ц", u"щ", u"'",
                                         u"'",   u"~",   u"е",   u"?",   u"?", u"¤", u"°", u"O", // E0
                                         u"1/4", u"1/3", u"1/2", u"3/4", u"-", u"?", u"?", u"?",
                                         u"?",   u"?",   u"?",   u"?",   u"?", u"?", u"?", // F0
                                         u"-"};

// One character and its display code; several characters may share a code, as Ь and ь do with
// 0xC4.
struct EncodePair
{
    char16_t ch;
    std::uint8_t code;
};

// Windows-1251 characters whose display code differs from their byte.
constexpr EncodePair EncodePairs[] = {
    {u'{', 0x5B}, {u'|', 0xD1}, {u'}', 0x5D}, {u'~', 0xE9}, {u'Ё', 0xA2}, {u'Є', 0x45}, {u'Ї', 0x69},
    {u'І', 0x49}, {u'і', 0x69}, {u'ё', 0xB5}, {u'№', 0xCC}, {u'є', 0x65}, {u'ї', 0x69}, {u'А', 0x41},
    {u'Б', 0xA0}, {u'В', 0x42}, {u'Г', 0xA1}, {u'Д', 0xE0}, {u'Е', 0x45}, {u'Ж', 0xA3}, {u'З', 0xA4},
    {u'И', 0xA5}, {u'Й', 0xA6}, {u'К', 0x4B}, {u'Л', 0xA7}, {u'М', 0x4D}, {u'Н', 0x48}, {u'О', 0x4F},
    {u'П', 0xA8}, {u'Р', 0x50}, {u'С', 0x43}, {u'Т', 0x54}, {u'У', 0xA9}, {u'Ф', 0xAA}, {u'Х', 0x58},
    {u'Ц', 0xE1}, {u'Ч', 0xAB}, {u'Ш', 0xAC}, {u'Щ', 0xE2}, {u'Ъ', 0xAD}, {u'Ы', 0xAE}, {u'Ь', 0xC4},
    {u'Э', 0xAF}, {u'Ю', 0xB0}, {u'Я', 0xB1}, {u'а', 0x61}, {u'б', 0xB2}, {u'в', 0xB3}, {u'г', 0xB4},
    {u'д', 0xE3}, {u'е', 0x65}, {u'ж', 0xB6}, {u'з', 0xB7}, {u'и', 0xB8}, {u'й', 0xB9}, {u'к', 0xBA},
    {u'л', 0xBB}, {u'м', 0xBC}, {u'н', 0xBD}, {u'о', 0x6F}, {u'п', 0xBE}, {u'р', 0x70}, {u'с', 0x63},
    {u'т', 0xBF}, {u'у', 0x79}, {u'ф', 0xE4}, {u'х', 0x78}, {u'ц', 0xE5}, {u'ч', 0xC0}, {u'ш', 0xC1},
    {u'щ', 0xE6}, {u'ъ', 0xC2}, {u'ы', 0xC3}, {u'ь', 0xC4}, {u'э', 0xC5}, {u'ю', 0xC6}, {u'я', 0xC7}};

const std::array<std::uint8_t, 256>& EncodeTable()
{
    static const std::array<std::uint8_t, 256> table = [] {
        std::array<std::uint8_t, 256> t{};
        for (int b = 0; b < 256; ++b)
            t[b] = std::uint8_t(b);
        // The identity fill has to come first: a byte without a pair keeps its value, while a pair
        // overwrites its entry, so 0xC1 (Б) becomes 0xA0.
        for (const EncodePair& p : EncodePairs)
            t[UnicodeToCp1251(p.ch)] = p.code;
        return t;
    }();
    return table;
}

// Creates the dictionary object with the library and frees it when the library is unloaded.
struct LibraryLifetime
{
    LibraryLifetime() { CreateKV61G_Lib(); }
    ~LibraryLifetime() { DestroyKV61G_Lib(); }
} lifetime;

} // namespace

TKV61G_Lib::TKV61G_Lib()
{
    RusDict.reserve(96);
    FillDictionary();
}

TKV61G_Lib::~TKV61G_Lib() = default;

void TKV61G_Lib::FillDictionary()
{
    // The table index is the code less 0xA0, so i = 44 stores № under 0xCC.
    for (int i = 0; i < 96; ++i)
        RusDict.insert(std::uint8_t(0xA0 + i), QString::fromUtf16(DecodeTable[i]));
}

void CreateKV61G_Lib()
{
    if (!KV61G_Lib) KV61G_Lib = new TKV61G_Lib();
}

void DestroyKV61G_Lib()
{
    delete KV61G_Lib;
    // Cleared so that a later decode falls back to the empty dictionary and a later create builds
    // a new object.
    KV61G_Lib = nullptr;
}

// Works in place, once per buffer: в (0xE2) becomes 0xB3, which a second pass would take for
// Windows-1251 і and turn into 0x69.
void EncodeSymbols(QByteArray& data, int count)
{
    const auto& table = EncodeTable();
    const qsizetype n = qMin<qsizetype>(count, data.size());
    for (qsizetype i = 0; i < n; ++i)
        data[i] = char(table[std::uint8_t(data[i])]);
}

// The text can be longer than count, since one code may give several characters: with RusDict,
// 0xF0 gives 1/4.
QString DecodeSymbols(const QByteArray& data, int count, const TByteStrDictionary& dict)
{
    const qsizetype n = qMin<qsizetype>(count, data.size());
    QString result;
    for (qsizetype i = 0; i < n; ++i) {
        const std::uint8_t code = std::uint8_t(data[i]);
        const auto it = dict.constFind(code);
        if (it != dict.cend())
            result += *it;
        else
            result += QChar(Cp1251ToUnicode(code));
    }
    return result;
}

QString DecodeSymbols(const QByteArray& data, int count)
{
    // Stands in while the dictionary object does not exist; each byte then gives its Windows-1251
    // character.
    static const TByteStrDictionary none;
    return DecodeSymbols(data, count, KV61G_Lib ? KV61G_Lib->RusDict : none);
}
