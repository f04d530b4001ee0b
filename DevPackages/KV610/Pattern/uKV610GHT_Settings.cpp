#include "uKV610GHT_Settings.h"

namespace KV610GHT {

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

} // namespace KV610GHT
