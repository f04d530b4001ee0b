#include "uKV610LNb_frmChart.h"

#include "Buttons.h"
#include "KV61/KV61Forms/uKV61_frmRoundChart.h"
#include "KV610/KV610Forms/Units/uKV610_DB_KV610Forms.h"
#include "KV610/KV610Forms/Units/uKV610_RootInfo.h"
#include "TFDConnection.h"
#include "TStrings.h"
#include "uDM.h"
#include "uDBAutoFill.h"
#include "uKV610Pattern_Model.h"

using namespace KV61;

namespace {

constexpr unsigned cYellow = 52428, cGreen = 4227072, cRed = 255, cOrange = 33023;

const std::vector<TKV610ChartChannel>& LNbChannels()
{
    static const std::vector<TKV610ChartChannel> channels{
        {"I", "Ia", "MEAS_Ia", "MEAS_Ia_Angle", cYellow},
        {"I", "Ib", "MEAS_Ib", "MEAS_Ib_Angle", cGreen},
        {"I", "Ic", "MEAS_Ic", "MEAS_Ic_Angle", cRed},
        {"I", "3Io", "MEAS_3I0_i", "MEAS_3I0_i_Angle", cOrange},
        {"U", "Ua", "MEAS_Ua", "MEAS_Ua_Angle", cYellow},
        {"U", "Ub", "MEAS_Ub", "MEAS_Ub_Angle", cGreen},
        {"U", "Uc", "MEAS_Uc", "MEAS_Uc_Angle", cRed},
        {"U", "3Uo", "MEAS_3U0_i", "MEAS_3U0_i_Angle", cOrange},
        {"U", nullptr, "MEAS_Uni", "MEAS_Uni_Angle", cOrange},
        {"U", "Ucx", "MEAS_Ucx", "MEAS_Ucx_Angle", cOrange},
        {"Z", "Zao", "MEAS_Za0", "MEAS_Za0_Angle", cYellow},
        {"Z", "Zbo", "MEAS_Zb0", "MEAS_Zb0_Angle", cGreen},
        {"Z", "Zco", "MEAS_Zc0", "MEAS_Zc0_Angle", cRed},
        {"Z", "Zp 0p", "MEAS_Zp_0p", "MEAS_Zp_0p_Angle", cOrange},
    };
    return channels;
}

bool InModel(TFDConnection* Con, const QString& Name)
{
    return Con && Con->ExecSQLScalar(QStringLiteral("SELECT count(*) FROM AddressMap WHERE Name = ?"), {Name}).toInt() > 0;
}

} // namespace

namespace KV610Pattern {

TfrmChart::TfrmChart(QObject* AOwner) : TKV610_frmChart(AOwner)
{
    SetName(QStringLiteral("frmChart"));
}

void TfrmChart::SetChannels(const std::vector<TKV610ChartChannel>& Channels)
{
    fChannels = Channels;
}

void TfrmChart::InitLNb(TKV610_RootInfo* Info)
{
    if (fDevInfo || !Info) return;
    const std::vector<TKV610ChartChannel>& channels = fChannels.empty() ? LNbChannels() : fChannels;
    fDevInfo = Info;
    InitKV610(Info);
    frmRoundChart->btnResetU->SetVisible(false);
    TFDConnection* con = Info->GetDevDBCon();
    QStringList angles;
    TStrings* names = DM->DBAutoFill->RegNameList();
    for (const TKV610ChartChannel& c : channels) {
        const QString angle = QString::fromLatin1(c.Angle);
        angles << (InModel(con, angle) ? angle : QString());
        names->Add(QString::fromLatin1(c.Value));
        if (!angles.last().isEmpty()) names->Add(angle);
    }
    DM->DBAutoFill->FillRegs();
    AddParentChanel(QStringLiteral("I"), ctI);
    AddParentChanel(QStringLiteral("U"), ctU);
    AddParentChanel(QStringLiteral("Z"), ctR);
    const QString uni = DB_KV610_Connected() ? DB_KV610Forms->getLangValue(110) : QStringLiteral("-");
    int k = 0;
    for (const TKV610ChartChannel& c : channels) {
        const QString parent = QString::fromLatin1(c.Parent);
        const TChanelType type = parent == u"I" ? ctI : (parent == u"U" ? ctU : ctR);
        const QString caption = c.Caption ? QString::fromUtf8(c.Caption) : (uni == u"-" ? QStringLiteral("Uni") : uni);
        TChanelInfo* info = CreateClearChanelInfo();
        info->Name = caption;
        info->ValueRegName = QString::fromLatin1(c.Value);
        info->AngleRegName = angles.value(k++);
        info->ChanelColor = RGB(c.Colour & 0xFF, (c.Colour >> 8) & 0xFF, (c.Colour >> 16) & 0xFF);
        info->ChanelType = type;
        info->ValueOnly = true;
        AddChanel(info, parent, false);
    }
}

void TfrmChart::InitPhasors(TKV610_RootInfo* Info, const std::vector<TKV610Phasor>& Phasors)
{
    if (fDevInfo || !Info) return;
    fDevInfo = Info;
    InitKV610(Info);
    frmRoundChart->btnResetU->SetVisible(false);
    TStrings* names = DM->DBAutoFill->RegNameList();
    for (const TKV610Phasor& p : Phasors) {
        names->Add(QString::fromLatin1(p.Value));
        names->Add(QString::fromLatin1(p.Value) + QStringLiteral("_Angle"));
    }
    DM->DBAutoFill->FillRegs();
    const bool texts = DB_KV610_Connected();
    const auto text = [texts](int Id, const char* Literal) {
        if (Id > 0 && texts) return DB_KV610Forms->getLangValue(Id);
        return Id > 0 ? QString::number(Id) : QString::fromUtf8(Literal);
    };
    QStringList parents;
    for (const TKV610Phasor& p : Phasors) {
        const QString parent = text(p.ParentId, p.Parent);
        if (parents.contains(parent)) continue;
        parents << parent;
        AddParentChanel(parent, ctI);
    }
    for (const TKV610Phasor& p : Phasors) {
        const QString value = QString::fromLatin1(p.Value);
        AddChildeChanel(text(p.CaptionId, p.Caption), text(p.ParentId, p.Parent), value, value + QStringLiteral("_Angle"),
                        TColor(p.Color), ctI);
    }
}

} // namespace KV610Pattern
