#include "uKV61VS5_ConfigBasic.h"

namespace KV61VS5 {

TfrmConfigBasicVS5::TfrmConfigBasicVS5(QObject* AOwner) : TfrmConfigPageRK5(AOwner)
{
    SetName(QStringLiteral("frmConfigBasicVS5"));
}

const TConfigPageRow& TfrmConfigBasicVS5::Row() const
{
    static const TConfigPageRow row{{QStringLiteral("CONFIG_KTT_vn"), QStringLiteral("CONFIG_KTT_nn"),
                                     QStringLiteral("CONFIG_KTT0"), QStringLiteral("CONFIG_KTN"),
                                     QStringLiteral("Coef_Vuravn_VN"), QStringLiteral("Coef_Vuravn_NN"),
                                     QStringLiteral("TSimDelayOn"), QStringLiteral("Enable_VV_Control"),
                                     QStringLiteral("Gister_Angle"), QStringLiteral("Group_Soedineni"),
                                     QStringLiteral("LCD_Led_Allarm"), QStringLiteral("TimeOn_Led_LCD"),
                                     QStringLiteral("SetGroupNum"), QStringLiteral("TU_Enable")},
                                    TConfigLayout::SingleColumn, 200};
    return row;
}

} // namespace KV61VS5
