/*
 * Supplies the register list and box layout for the two kinds of differential page; the inherited
 * five-box code does the building. The constructor picks the list from the code, and StageFamily
 * later picks the layout matching it. Layout numbers are positions in the list, so list and layout
 * must change together.
 */
#include "uKV61VS5_SettingsDiff.h"

#include "ExtCtrls.h"

namespace KV61VS5 {

namespace {

const QStringList DoItems{"Work",      "DI_Block", "I_Work",  "T_Work",  "Block2H", "UstBlocI2", "Block5H",
                          "UstBlocI5", "APV_Run",  "KL_UROV", "KL_LZSH", "KL_Work", "VD"};
const QStringList DtItems{"Work",      "DI_Block",  "StartI_Work", "It_tormoz",           "T_Work",
                          "Coef_Tormiz", "Coef_Tormiz_Razpred", "Block2H", "UstBlocI2", "Block5H",
                          "UstBlocI5", "APV_Run", "KL_UROV", "KL_LZSH", "KL_Work", "VD"};

// The boxes of a page whose relay registers start at Out (DO 9, DT 12).
TStageFamily DiffFamily(const QList<TStageReg>& Base, int Out)
{
    return {{{"Ru", 0, 1.4}, {"Ua", 0, 1.4}, {"En", 0, 1.1}},
            {
                {1, false, "TfrmConfigDIVS5", "grpBaseTag8", Base, 150},
                {2, false, "TfrmSettingsMTZ1_1", "grpBaseTag1", {{1, "[%]|2|15"}}, 170},
                {3, true, "TfrmSettings1Ust", "UROVCapt", {{Out, "[%]|3|3"}, {Out, "[%]|6|6"}}, 170},
                {4, true, "TfrmSettings1Ust", "LeshCapt", {{Out + 1, "[%]|2|2"}, {Out + 1, "[%]|5|5"}}, 170},
                {5, true, "TfrmSettings1Ust", "WorkCaption",
                 {{Out + 2, "[%]|0|0"}, {Out + 2, "[%]|2|3"}, {Out + 2, "[%]|5|6"}, {Out + 2, "[%]|8|15"}}, 170},
            }};
}

} // namespace

// Any code other than "DT" gets the DO list and layout. fDT is set only once the base constructor
// has returned, so StageFamily gives no valid answer before then.
TfrmSettingsDiffVS5::TfrmSettingsDiffVS5(const QString& Code, int Group, QObject* AOwner)
    : TfrmSettingsFiveBoxVS5(Code, 1, Group, Code == QLatin1String("DT") ? DtItems : DoItems, AOwner),
      fDT(Code == QLatin1String("DT"))
{
    // The left column keeps its own measure: no halving when the panel is sized.
    pnlAll->SetOnResize(TNotifyEvent());
}

const TStageFamily& TfrmSettingsDiffVS5::StageFamily() const
{
    // KL_UROV stands at position 9 of the DO list; the braking values move it to 12 on DT, with
    // KL_LZSH and KL_Work following.
    static const TStageFamily cutOff = DiffFamily({{0}, {2}, {3}, {4}, {5}, {6}, {7}, {8}, {12}}, 9);
    static const TStageFamily biased =
        DiffFamily({{0}, {2}, {3}, {4}, {5}, {6}, {7}, {8}, {9}, {10}, {11}, {15}}, 12);
    return fDT ? biased : cutOff;
}

} // namespace KV61VS5
