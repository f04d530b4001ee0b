/*
 * Fills the RK5 vector diagram with this model's channels from one table, cChannels. Init empties
 * the tree, runs the family's set-up, lists the registers to read, then adds the groups and after
 * them their channels. A channel is tied to its group by caption text, so both sides take that
 * text from GroupCaption. Captions come from the model's language object, reached through the
 * package-wide register map, and fall back to the key.
 */
#include "uKV61VS5_frmChart.h"

#include "Buttons.h"
#include "TStrings.h"
#include "uDBAutoFill.h"
#include "uDM.h"
#include "uKV61RK5_Info.h"
#include "uKV61RK5_frmRoundChart.h"
#include "uLanguage.h"

namespace KV61VS5 {

namespace uKV61VS5_frmChart_impl {

// Null as long as the package's register map does not exist; callers test for it.
TLang* ModelLang()
{
    return KV61VS5_ModBusMap ? KV61VS5_ModBusMap->Lang : nullptr;
}

// A channel or group caption: the model's text of that key, or the key itself.
QString ChannelCaption(const char* Key)
{
    const QString key = QString::fromLatin1(Key);
    TLang* lang = ModelLang();
    const QString text = lang ? lang->LangReadStr(QStringLiteral("Sys_msg"), QStringLiteral("sysmsg"), key) : QString();
    // The text "Error" counts as a failed lookup, like an empty one.
    return text.isEmpty() || text == QStringLiteral("Error") ? key : text;
}

// $BBGGRR as the relay's colour tables give them.
constexpr TColor cYellow = TColor(0x00CCCC), cGreen = TColor(0x408000), cRed = TColor(0x0000FF),
                 cOrange = TColor(0x0080FF);

// One channel of the tree. Parent is a group key that must also be in Init's group list, and the
// registers in Value and Angle must be in Init's name list.
struct TChannelRow
{
    const char* Key; // language key of the caption; a plain caption where Text is set
    bool Text;
    const char* Parent;
    const char* Value;
    const char* Angle;
    TColor Color;
    KV61::TChanelType Type;
};

// In the order the tree shows them; the groups are made first.
const TChannelRow cChannels[] = {
    {"mIavn", false, "mIvn", "Meas_Ia_vn", "", cYellow, KV61::ctI},
    {"mIbvn", false, "mIvn", "Meas_Ib_vn", "", cGreen, KV61::ctI},
    {"mIcvn", false, "mIvn", "Meas_Ic_vn", "", cRed, KV61::ctI},
    {"mIann", false, "mInn", "Meas_Ia_nn", "", cYellow, KV61::ctI},
    {"mIbnn", false, "mInn", "Meas_Ib_nn", "", cGreen, KV61::ctI},
    {"mIcnn", false, "mInn", "Meas_Ic_nn", "", cRed, KV61::ctI},
    {"mIda", false, "mId", "Meas_I_da", "", cYellow, KV61::ctI},
    {"mIdb", false, "mId", "Meas_I_db", "", cGreen, KV61::ctI},
    {"mIdc", false, "mId", "Meas_I_dc", "", cRed, KV61::ctI},
    {"mfrmChart3Iom", false, "I", "Meas_3I0_meas", "Meas_I0mU0", cOrange, KV61::ctI},
    {"mfrmChart3Ioc", false, "I", "Meas_3I0_calc", "Meas_I0cU0", cOrange, KV61::ctI},
    {"3Uo", true, "U", "Meas_3U0", "Meas_I0mU0", cOrange, KV61::ctU},
    {"mI2vn", false, "mI2", "Meas_I2_vn", "", cOrange, KV61::ctI},
    {"mI2nn", false, "mI2", "Meas_I2_nn", "", cOrange, KV61::ctI},
};

QString GroupCaption(const char* Key)
{
    // "I" and "U" stand as they are; the others are the model's texts.
    return qstrcmp(Key, "I") == 0 || qstrcmp(Key, "U") == 0 ? QString::fromLatin1(Key) : ChannelCaption(Key);
}

} // namespace uKV61VS5_frmChart_impl

using namespace uKV61VS5_frmChart_impl;

// Without a queue of its own the window joins the package's VS5_Queue.
TKV61VS5_frmChart::TKV61VS5_frmChart(QObject* AOwner, TStatusQueue* Queue)
    : TKV61RK5_frmChart(AOwner, Queue ? Queue : VS5_Queue)
{
    SetHint(QStringLiteral("Векторная диаграмма измереных значений"));
    SetCaption(QStringLiteral("Диаграмма"));
    if (TLang* lang = ModelLang()) lang->LangLoadFormClassCaptions(this);
}

// Captions are loaded again here because the constructor may have run before the language object
// was available.
void TKV61VS5_frmChart::SetInfo(TKV61RK5_Info* Value)
{
    fDevInfo = Value;
    if (Value && ModelLang()) ModelLang()->LangLoadFormClassCaptions(this);
}

void TKV61VS5_frmChart::Init(TMBClient* MBClient, TMBTypeInfo* MBTypeInfo, TFDConnection* DBCon)
{
    // Emptied first, so that a repeated Init does not add the channels twice.
    ClearAllChanelInfo();
    // The qualified call goes straight to the family's form and passes over any Init of the RK5
    // class in between.
    KV61::TKV61_frmChart::Init(MBClient, MBTypeInfo, DBCon);
    frmRoundChart->btnResetU->SetVisible(false);
    TStringList* names = DM->DBAutoFill->RegNameList();
    for (const char* name : {"Meas_Ia_vn", "Meas_Ib_vn", "Meas_Ic_vn", "Meas_Ia_nn", "Meas_Ib_nn", "Meas_Ic_nn",
                             "Meas_3I0_meas", "Meas_3I0_calc", "Meas_I2_vn", "Meas_I2_nn", "Meas_I_da", "Meas_I_db",
                             "Meas_I_dc", "Meas_3U0", "Meas_I0mU0", "Meas_I0cU0"})
        names->Add(QString::fromLatin1(name));
    // Runs after the names are listed, since it works from that list.
    DM->DBAutoFill->FillRegs();
    for (const char* group : {"mIvn", "mInn", "m3Io", "mI2", "mId", "I", "U"})
        AddParentChanel(GroupCaption(group), qstrcmp(group, "U") == 0 ? KV61::ctU : KV61::ctI);
    // The parent's caption is rebuilt with the same function as in the loop above; a different
    // text would not match the group.
    for (const TChannelRow& row : cChannels)
        AddChildeChanel(row.Text ? QString::fromLatin1(row.Key) : ChannelCaption(row.Key), GroupCaption(row.Parent),
                        QString::fromLatin1(row.Value), QString::fromLatin1(row.Angle), row.Color, row.Type);
    ExpandAll();
}

} // namespace KV61VS5
