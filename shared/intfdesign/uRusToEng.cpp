#include "uRusToEng.h"

#include <array>

namespace IntfDesign {

namespace uRusToEng_impl {

// Alphabetical, so a capital letter's row is found by its distance from the first one (Ё aside).
const std::array<TTransRec, 33>& TransTable()
{
    static const std::array<TTransRec, 33> table = {{
        {QChar(0x0410), QStringLiteral("A")},    {QChar(0x0411), QStringLiteral("B")},
        {QChar(0x0412), QStringLiteral("V")},    {QChar(0x0413), QStringLiteral("G")},
        {QChar(0x0414), QStringLiteral("D")},    {QChar(0x0415), QStringLiteral("E")},
        {QChar(0x0401), QStringLiteral("YO")},   {QChar(0x0416), QStringLiteral("ZH")},
        {QChar(0x0417), QStringLiteral("Z")},    {QChar(0x0418), QStringLiteral("I")},
        {QChar(0x0419), QStringLiteral("Y")},    {QChar(0x041A), QStringLiteral("K")},
        {QChar(0x041B), QStringLiteral("L")},    {QChar(0x041C), QStringLiteral("M")},
        {QChar(0x041D), QStringLiteral("N")},    {QChar(0x041E), QStringLiteral("O")},
        {QChar(0x041F), QStringLiteral("P")},    {QChar(0x0420), QStringLiteral("R")},
        {QChar(0x0421), QStringLiteral("S")},    {QChar(0x0422), QStringLiteral("T")},
        {QChar(0x0423), QStringLiteral("U")},    {QChar(0x0424), QStringLiteral("F")},
        {QChar(0x0425), QStringLiteral("KH")},   {QChar(0x0426), QStringLiteral("TS")},
        {QChar(0x0427), QStringLiteral("CH")},   {QChar(0x0428), QStringLiteral("SH")},
        {QChar(0x0429), QStringLiteral("SHCH")}, {QChar(0x042A), QString(QChar(0x00A0))},
        {QChar(0x042B), QStringLiteral("Y")},    {QChar(0x042C), QString(QChar(0x2018))},
        {QChar(0x042D), QStringLiteral("E")},    {QChar(0x042E), QStringLiteral("YU")},
        {QChar(0x042F), QStringLiteral("YA")},
    }};
    return table;
}

} // namespace uRusToEng_impl

const TTransRec* GetTransRec(QChar C)
{
    const QChar up = C.toUpper();
    for (const TTransRec& r : uRusToEng_impl::TransTable())
        if (r.Letter == up) return &r;
    return nullptr;
}

QString RusToEng(const QString& S)
{
    QString res;
    res.reserve(S.size() * 2);
    for (QChar c : S) {
        const TTransRec* r = GetTransRec(c);
        if (!r)
            res += c;
        else if (c.isUpper())
            res += r->Text;
        else
            res += r->Text.toLower(); // only Latin letters change; the two marks stay as they are
    }
    return res;
}

} // namespace IntfDesign
