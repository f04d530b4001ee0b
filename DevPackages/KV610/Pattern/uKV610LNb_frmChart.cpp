/*
 * Fills a round chart with measured channels, from a list set beforehand or the default one here.
 * InitChannels binds the device, collects the value and angle register names, has the data module
 * create those registers, then adds the groups and finally the leaves. The angle names are held in
 * a list parallel to the channels, which the leaves and the arrows both look up by index.
 */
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

// The low byte is red, then green, then blue: 33023 is 128 * 256 + 255, so red 255, green 128,
// blue 0.
constexpr unsigned cYellow = 52428, cGreen = 4227072, cRed = 255, cOrange = 33023;

// Used when SetChannels gave no list. The entry with a null caption takes its name from the family
// texts in InitChannels.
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
    // Without a connection every name counts as absent.
    return Con && Con->ExecSQLScalar(QStringLiteral("SELECT count(*) FROM AddressMap WHERE Name = ?"), {Name}).toInt() > 0;
}

} // namespace

namespace KV610Pattern {

TfrmChart::TfrmChart(QObject* AOwner) : TKV610_frmChart(AOwner)
{
    SetName(QStringLiteral("frmChart"));
}

// Has to be called before InitChannels, which reads both values once and does not run again for a
// bound chart.
void TfrmChart::SetChannels(const std::vector<TKV610ChartChannel>& Channels, bool VoltagesOnly)
{
    fChannels = Channels;
    fVoltagesOnly = VoltagesOnly;
}

void TfrmChart::InitChannels(TKV610_RootInfo* Info)
{
    // A second call would add every channel twice, so only the first one with a device takes
    // effect.
    if (fDevInfo || !Info) return;
    const std::vector<TKV610ChartChannel>& channels = fChannels.empty() ? LNbChannels() : fChannels;
    fDevInfo = Info;
    InitKV610(Info);
    if (fVoltagesOnly) frmRoundChart->btnResetI->SetVisible(false);
    else frmRoundChart->btnResetU->SetVisible(false);
    TFDConnection* con = Info->GetDevDBCon();
    QStringList angles;
    TStrings* names = DM->DBAutoFill->RegNameList();
    for (const TKV610ChartChannel& c : channels) {
        const QString value = QString::fromLatin1(c.Value);
        const QString angle = c.Angle ? QString::fromLatin1(c.Angle) : value + QStringLiteral("_Angle");
        // One entry per channel, empty if the model has no such angle register, so that indexes
        // stay in step with the channels. A channel without an angle name is tried as its value
        // name plus "_Angle".
        angles << (InModel(con, angle) ? angle : QString());
        names->Add(value);
        if (!angles.last().isEmpty()) names->Add(angle);
    }
    // Runs after all the names are in, since it works from that list.
    DM->DBAutoFill->FillRegs();
    const bool texts = DB_KV610_Connected();
    // A text id without the family database shows as its number.
    const auto text = [texts](const KV610Pattern::TKV610Caption& C) {
        if (C.Id > 0) return texts ? DB_KV610Forms->getLangValue(C.Id) : QString::number(C.Id);
        return QString::fromUtf8(C.Literal);
    };
    // Decided by the group's displayed text: "U" gives voltage, "Z" gives resistance, anything
    // else current. A voltage-only chart skips the test.
    const auto type = [this](const QString& Parent) {
        if (fVoltagesOnly) return ctU;
        return Parent == u"U" ? ctU : (Parent == u"Z" ? ctR : ctI);
    };
    // Groups come first, one per distinct text, because the leaves added later refer to their
    // group by that text.
    QStringList parents;
    for (const TKV610ChartChannel& c : channels) {
        // A leaf without a group stands at the top.
        if (!c.Parent.IsSet()) continue;
        const QString parent = text(c.Parent);
        if (parents.contains(parent)) continue;
        parents << parent;
        AddParentChanel(parent, type(parent));
    }
    const QString uni = texts ? DB_KV610Forms->getLangValue(110) : QStringLiteral("-");
    int k = 0;
    for (const TKV610ChartChannel& c : channels) {
        const QString parent = c.Parent.IsSet() ? text(c.Parent) : QString();
        TChanelInfo* info = CreateClearChanelInfo();
        // A leaf without a caption takes family text 110, or "Uni" when that text is "-" or the
        // texts are not available.
        info->Name = c.Caption.IsSet() ? text(c.Caption) : (uni == u"-" ? QStringLiteral("Uni") : uni);
        info->ValueRegName = QString::fromLatin1(c.Value);
        // The counter advances once per channel, which relies on this loop running in the same
        // order as the one that filled the angles.
        info->AngleRegName = angles.value(k++);
        info->ChanelColor = RGB(c.Colour & 0xFF, (c.Colour >> 8) & 0xFF, (c.Colour >> 16) & 0xFF);
        info->ChanelType = type(parent);
        info->ValueOnly = true;
        // A line value between two phasors: their registers as the leaves that carry them name them.
        if (c.ArrowFrom && c.ArrowTo) {
            // Finds the leaf with this value register and returns its angle name. The result is
            // empty if no leaf carries the value or its angle is not in the model. The QByteArray
            // makes the comparison one of text, not of pointers.
            const auto angleOf = [&](const char* Value) {
                for (std::size_t i = 0; i < channels.size(); ++i)
                    if (QByteArray(channels[i].Value) == Value) return angles.value(int(i));
                return QString();
            };
            info->ArrowNameFromValue = QString::fromLatin1(c.ArrowFrom);
            info->ArrowNameFromAngle = angleOf(c.ArrowFrom);
            info->ArrowNameToValue = QString::fromLatin1(c.ArrowTo);
            info->ArrowNameToAngle = angleOf(c.ArrowTo);
        }
        AddChanel(info, parent, false);
    }
}

} // namespace KV610Pattern
