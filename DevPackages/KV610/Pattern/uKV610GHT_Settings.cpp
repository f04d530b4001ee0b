/*
 * Supplies the mask lists and page layouts for the settings window. The APV page addresses its
 * masks by position, so APVRegs and the page's boxes must change together. The
 * distance/overcurrent page picks a column from the mode and one bit, and its layout table tells
 * which editors that column shows.
 */
#include "uKV610GHT_Settings.h"

namespace KV610GHT {

QStringList GHTMasks(const char* Prefix, std::initializer_list<const char*> Endings)
{
    QStringList out;
    for (const char* e : Endings)
        out << QString::fromLatin1(Prefix) + QString::fromLatin1(e);
    return out;
}

// Both ends are included; From above To gives an empty list.
QStringList GHTBits(const char* Mask, int From, int To)
{
    QStringList out;
    for (int b = From; b <= To; ++b) out << QStringLiteral("%1[%2]").arg(QLatin1String(Mask)).arg(b);
    return out;
}

// The order is fixed by the page's boxes. Counting from 1, Modes[0] is 1, the PRs bits are 2 to
// 11, the DFs bits 12 to 19 and the tail 20 to 30.
QStringList APVRegs()
{
    const QString p = QStringLiteral("UST_GRP!_ToAI_APV_");
    QStringList out{p + QStringLiteral("Modes[0]")};
    for (int b = 0; b <= 9; ++b) out << p + QStringLiteral("PuskZ_PRs[%1]").arg(b);
    for (int b = 0; b <= 7; ++b) out << p + QStringLiteral("PuskZ_DFs[%1]").arg(b);
    for (const char* tail : {"Modes[1]", "Modes[2]", "Tgot", "Trab1K", "Modes[3]", "Trab2K", "BlokPoI", "Iblok",
                             "Modes[4]", "Modes[5]", "Modes[6]"})
        out << p + QLatin1String(tail);
    return out;
}

// Boxes by 1-based mask position: main 1 and 20-30, DF 12-19, protections 2-11 four pixels apart.
TfrmAPVSettingsPage::TfrmAPVSettingsPage(QObject* AOwner)
    : TSettingsBoxPage(&APVRegs,
                       {{0, 0, -1, {1, 20, 21, 22, 23, 24, 25, 26, 27, 28, 29, 30}, 7}, {1, 12, 19, {}, 7},
                        {2, 2, 11, {}, 4}},
                       AOwner)
{}

namespace {

// Mode 0 and 1 their own columns; from mode 2 the FL[3] bit chooses between two; −1 (no item, or no bit
// selector) changes nothing; a third bit item cannot be laid out.
int DZMTZColumn(int M, int C)
{
    // Mode 5 with the bit clear gives column 2, and with the bit set column 3; modes 0 and 1
    // ignore the bit.
    if (M < 0) return -1;
    if (M < 2) return M;
    if (C < 0) return -1;
    return C <= 1 ? 2 + C : -2;
}

} // namespace

// Each string has one mark per column, so Ry, "---+", appears just from mode 2 with FL[3] set.
// FL[3] itself is in both of the columns it chooses between, so the choice can be changed back.
const KV610Pattern::TModeLayout& DZMTZLayout()
{
    //                                    M=0  1  2/FL3=0  2/FL3=1
    static const KV610Pattern::TModeLayout layout{
        "UST_GRP!_ToAI_DZMTZ%_",
        {{"IsrbDZ", "--++"}, {"IsrbMTZ", "-+++"}, {"Fmc", "-++-"},    {"Fsz", "-++-"},    {"T_SrDZ", "--++"},
         {"T_SrMTZ", "-+++"}, {"Zy", "--++"},     {"Ry", "---+"},     {"XyH", "---+"},    {"XyK", "---+"},
         {"FL[3]", "--++"},  {"FL[0]", "-+++"},   {"T_VvAU", "-+++"}, {"T_SrAU", "-+++"}, {"T_SrOU", "-+++"},
         {"FL[5]", "--++"},  {"FL[6]", "-+++"},   {"Usrb", "-+++"},   {"FL[1]", "-+++"},  {"FL[2]", "-+++"},
         {"FL[4]", "-++-"},  {"FL[9]", "-+++"},   {"FL[10]", "-+++"}, {"Kg", "-+++"},     {"FL[7]", "-+++"},
         {"FL[8]", "-+++"},  {"FL[11]", "-+++"}},
        true,
        DZMTZColumn,
        nullptr,
        "FL[3]"};
    return layout;
}

TfrmDZ_MTZSettingsPage::TfrmDZ_MTZSettingsPage(QObject* AOwner) : TSettingsModePage(DZMTZLayout(), AOwner) {}

} // namespace KV610GHT
