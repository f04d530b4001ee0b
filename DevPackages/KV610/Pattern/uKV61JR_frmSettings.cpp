/*
 * Builds the register-name lists of the APV and UROV pages and tells the base page which list
 * positions go into which of its three boxes. A position is the 1-based place of a name in its
 * list, so the order of names and the ranges in the constructors have to change together.
 */
#include "uKV61JR_frmSettings.h"

namespace KV61JR {

QStringList StartRegs(const char* Prefix)
{
    const QString p = QString::fromLatin1(Prefix);
    QStringList out;
    for (int b = 0; b <= 7; ++b) out << p + QStringLiteral("PuskZ_PRs_B1[%1]").arg(b);
    for (int b = 0; b <= 7; ++b) out << p + QStringLiteral("PuskZ_PRs_B2[%1]").arg(b);
    for (int b = 0; b <= 1; ++b) out << p + QStringLiteral("PuskZ_PRs_B3[%1]").arg(b);
    for (int b = 0; b <= 7; ++b) out << p + QStringLiteral("PuskZ_DFs[%1]").arg(b);
    return out;
}

QStringList APVRegs()
{
    QStringList out = StartRegs("UST_GRP!_ToAI_APV%_");
    // These seven follow the 26 starts and so take positions 27 to 33.
    for (const char* tail : {"FL[1]", "Treadi", "TR1K", "FL[0]", "TR2K", "BlocI", "Ibl"})
        out << QStringLiteral("UST_GRP!_ToAI_APV%_") + QLatin1String(tail);
    return out;
}

QStringList UROVRegs()
{
    const QString p = QStringLiteral("UST_GRP!_ToAI_UROV%_");
    // Two names in front shift the starts: protections take 3-20, DFs 21-28, the closing pair 29
    // and 30.
    QStringList out{p + QStringLiteral("PuskI"), p + QStringLiteral("FL[0]")};
    out << StartRegs("UST_GRP!_ToAI_UROV%_") << p + QStringLiteral("Isrb") << p + QStringLiteral("Tsr");
    return out;
}

// Boxes by 1-based mask position: main 27-33, DF 19-26, protections 1-18 four pixels apart.
TfrmAPVSettingsPage::TfrmAPVSettingsPage(QObject* AOwner)
    : TSettingsBoxPage(&APVRegs, {{0, 27, 33, {}, 7}, {1, 19, 26, {}, 7}, {2, 1, 18, {}, 4}}, AOwner)
{}

// Main 1, 2, 29 and 30, DF 21-28, protections 3-20.
TfrmUROVSettingsPage::TfrmUROVSettingsPage(QObject* AOwner)
    : TSettingsBoxPage(&UROVRegs, {{0, 0, -1, {1, 2, 29, 30}, 7}, {1, 21, 28, {}, 7}, {2, 3, 20, {}, 4}}, AOwner)
{}

} // namespace KV61JR
