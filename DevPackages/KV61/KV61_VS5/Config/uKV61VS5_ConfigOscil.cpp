#include "uKV61VS5_ConfigOscil.h"

namespace KV61VS5 {

TfrmConfigOscil::TfrmConfigOscil(QObject* AOwner) : ::TfrmConfigOscil(AOwner)
{
    SetName(QStringLiteral("frmConfigOscil"));
}

const TConfigPageRow& TfrmConfigOscil::Row() const
{
    static const TConfigPageRow row = [] {
        const QString povtor = QStringLiteral("Src_Oscil_Run_Stypenei_Povtor");
        const QString run = QStringLiteral("Src_Oscil_Run_Stypenei");
        const QString work = QStringLiteral("Src_Oscil_Work_Stypenei");
        const QString di = QStringLiteral("Src_Oscil_Start_DI_Stypenei");
        const QString di2 = QStringLiteral("Src_Oscil_Start_DI_Stypenei2");
        const QString times[] = {QStringLiteral("Osc_Time_Write"), QStringLiteral("Osc_Time_Start")};
        TConfigPageRow r;
        r.RegNameList = {times[0], times[1], povtor, run, work, di, di2};
        r.Layout = TConfigLayout::GroupBoxes;
        r.OwnSave = true;
        r.BoxPrefix = QStringLiteral("grpBaseOscilSet");
        r.BoxForm = QStringLiteral("TfrmConfigOscil");
        // Left boxes take the first box's width, right boxes the fourth's, each beside its left row.
        r.Boxes = {
            {1, 0, QStringLiteral("grpBaseOscilTime"), {{times[0], QString()}, {times[1], QString()}}, 150, 0, 40},
            {2, 0, QStringLiteral("grpStart"), {{run, QStringLiteral("[%]|0|9")}}, 150, 0, 0, 1},
            {3, 0, QStringLiteral("grpBaseOscilDIStupeni"), {{di, QStringLiteral("[%]|2|9")}}, 150, 0, 0, 1},
            {4, 2, QStringLiteral("grpBaseObshie"), {{povtor, QString()}}, 150, 1, 20},
            {5, 2, QStringLiteral("grpPusk"), {{work, QStringLiteral("[%]|0|9")}}, 150, 2, 0, 4},
            {6, 2, QStringLiteral("grpBaseOscilDIStupeni2"),
             {{di, QStringLiteral("[%]|10|15")}, {di2, QStringLiteral("[%]|0|1")}}, 150, 3, 0, 4}};
        return r;
    }();
    return row;
}

} // namespace KV61VS5
