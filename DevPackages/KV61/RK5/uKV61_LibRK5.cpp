/*
 * Translates between text and the relay's display codes through two hash tables, one for each
 * direction, both built from a single 96-entry array. The constructor fills them once the forms
 * database proves open, and the conversions then only look things up. Encoding first folds
 * look-alike Cyrillic letters into Latin ones, so those letters leave as plain Latin codes.
 */
#include "uKV61_LibRK5.h"

#include <array>

TKV61_LibRK5* KV61_LibRK5 = nullptr;

namespace {

// The RK5 display: the texts of the codes 0xA0..0xFF, in code order.
const std::array<const char16_t*, 96> DisplayTable = {
    u"Б",   u"Г",   u"Ё",   u"Ж",   u"З", u"И", u"Й", u"Л", u"П",  u"У", u"Ф", u"Ч", u"Ш", u"Ъ", u"Ы", u"Э", // A0
    u"Ю",   u"Я",   u"б",   u"в",   u"г", u"ё", u"ж", u"з", u"и",  u"й", u"к", u"л", u"м", u"н", u"п", u"т", // B0
    u"ч",   u"ш",   u"ъ",   u"ы",   u"ь", u"э", u"ю", u"я", u"<<", u">>", u"..", u"'", u"№", u"?", u"f", u"f", // C0
    u".",   u"|",   u"|_|", u"!!",  u"7", u"Х", u"7", u"I", u"II", u"?", u"?", u"?", u"?", u"?", u"?", u".", // D0
    u"Д",   u"Ц",   u"Щ",   u"д",   u"ф", u"ц", u"щ", u"'", u"'",  u"~", u"е", u"?", u"?", u"¤", u"°", u"O", // E0
    u"1/4", u"1/3", u"1/2", u"3/4", u"?", u"?", u"?", u"?", u"?",  u"?", u"?", u"?", u"?", u"?", u"?", u"?"}; // F0

// Texts shown at several codes whose reverse code is not the lowest one.
constexpr std::uint8_t ApostropheCode = 0xE7;
constexpr std::uint8_t QuestionCode = 0xFF;

struct TLookAlike
{
    char16_t From;
    char16_t To;
};

// In this order, each everywhere.
constexpr TLookAlike LookAlikes[] = {
    {u'А', u'A'}, {u'а', u'a'}, {u'В', u'B'}, {u'Е', u'E'}, {u'е', u'e'}, {u'К', u'K'}, {u'Н', u'H'},
    {u'М', u'M'}, {u'Р', u'P'}, {u'р', u'p'}, {u'О', u'O'}, {u'о', u'o'}, {u'С', u'C'}, {u'с', u'c'},
    {u'Т', u'T'}, {u'у', u'y'}, {u'Х', u'X'}, {u'х', u'x'}, {u'Ь', u'ь'}};

constexpr char Blank = 0x20;

} // namespace

TKV61_LibRK5::TKV61_LibRK5()
{
    // Without the forms database the module has no tables; decoding then shows plain Windows-1251.
    if (Connected()) FillDictionary();
}

TKV61_LibRK5::~TKV61_LibRK5() = default;

bool TKV61_LibRK5::DBConnected()
{
    return KV61_LibRK5 && KV61_LibRK5->Connected();
}

QString TKV61_LibRK5::ReadString(const QString& Section, const QString& Key, const QString&) const
{
    return TKV61_Lib::ReadString(Section, Key, QString());
}

void TKV61_LibRK5::FillDictionary()
{
    fRusDict.clear();
    fRusDictRev.clear();
    for (int low = 0; low < 16; ++low)
        for (int high = 0; high < 6; ++high) {
            // Column 1 of row 2 gives index 33, so code 0xC1 gets "ш".
            const int index = high * 16 + low;
            fRusDict.insert(std::uint8_t(0xA0 + index), QString::fromUtf16(DisplayTable[std::size_t(index)]));
        }
    for (int index = 0; index < int(DisplayTable.size()); ++index) {
        const QString text = QString::fromUtf16(DisplayTable[std::size_t(index)]);
        // The lowest code wins for a repeated text: "f" stands at 0xCE and 0xCF and is encoded as
        // 0xCE.
        if (!fRusDictRev.contains(text)) fRusDictRev.insert(text, std::uint8_t(0xA0 + index));
    }
    // Must follow the loop, which has just stored 0xCB for the apostrophe and 0xCD for "?";
    // inserting an existing key into a QHash replaces its value.
    fRusDictRev.insert(QStringLiteral("'"), ApostropheCode);
    fRusDictRev.insert(QStringLiteral("?"), QuestionCode);
    fHasDictionaries = true;
}

QString TKV61_LibRK5::DecodeArray(const TBytes& AData, int Count) const
{
    return DecodeSymbols(AData, Count, fRusDict);
}

QString TKV61_LibRK5::Preprocess_StringFromRusToPseudoRus(const QString& InData)
{
    QString out = InData;
    // "Ь" has no entry in the display table, while "ь" has code 0xC4; hence the last pair.
    for (const TLookAlike& l : LookAlikes)
        out.replace(QChar(l.From), QChar(l.To));
    return out;
}

TBytes TKV61_LibRK5::IncodeArray(const QString& AData, int Count) const
{
    const QString text = Preprocess_StringFromRusToPseudoRus(AData);
    // A negative Count gives an empty array. With Count 4, "Б1" becomes A0 31 20 20.
    TBytes out(qMax(Count, 0), Blank);
    for (int p = 0; p < qMin(int(out.size()), int(text.size())); ++p) {
        // The lookup takes one character at a time, so longer table texts such as "1/4" never
        // match here.
        const auto it = fRusDictRev.constFind(QString(text[p]));
        // Cyrillic "А" has become Latin "A" by now, is not in the table and goes out as 0x41;
        // unfolded, U+0410 would have given 0x10.
        out[p] = it != fRusDictRev.cend() ? char(*it) : char(text[p].unicode() & 0xFF);
    }
    return out;
}

void CreateKV61_LibRK5()
{
    if (!KV61_LibRK5) KV61_LibRK5 = new TKV61_LibRK5();
}

void DestroyKV61_LibRK5()
{
    delete KV61_LibRK5;
    KV61_LibRK5 = nullptr;
}
