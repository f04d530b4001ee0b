#pragma once

// A settings cluster for the KV61RT benchmarks: groups of two-byte settings "Set_GRPnn_Rr" captioned
// "Группа %d" / "Уставка r", all of one number type, in one cluster "MapSetingsB_UST".

#include "KV61RT/Lib/RegInfo.h"

#include <memory>

namespace KV61RT {

struct TSettingsBenchLayout
{
    TRegTypeNumber number{QStringLiteral("tnSet")};
    std::unique_ptr<TClusterLib> lib = std::make_unique<TClusterLib>();
    std::unique_ptr<TStructur> structur = std::make_unique<TStructur>();
    TCluster* cluster = nullptr;

    TSettingsBenchLayout(int Groups, int RowsPerGroup)
    {
        number.Init(0, 1000, 1, 1, 0.5, 1, 0, QString());
        for (int g = 1; g <= Groups; ++g) {
            const QString dir = QStringLiteral("Set_GRP%1").arg(g, 2, 10, QLatin1Char('0'));
            TDataCaption caption;
            caption.Init(QStringLiteral("Группа %d"), QString(), QString(), g);
            structur->AddDirCaption(dir, caption);
            for (int r = 1; r <= RowsPerGroup; ++r) {
                auto* info = new TRegInfo(dir + QStringLiteral("_R%1").arg(r),
                                          quint32(((g - 1) * RowsPerGroup + r - 1) * 2), 2, -1);
                info->fRegType = &number;
                info->fCaption.Init(QStringLiteral("Уставка %1").arg(r), QString());
                structur->AddRegInfo(info);
            }
        }
        cluster = new TCluster;
        cluster->SetName(QStringLiteral("MapSetingsB_UST"));
        cluster->SetStructur(structur.get());
        cluster->CreateData(Groups * RowsPerGroup * 2);
        cluster->CreateRegWithDataByStructur();
        lib->AddItem(cluster);
    }
    // The clusters go before the structure and the type they point to.
    ~TSettingsBenchLayout() { lib.reset(); }
};

} // namespace KV61RT
