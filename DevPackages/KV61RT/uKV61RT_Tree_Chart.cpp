#include "KV61RT/uKV61RT_Tree_Chart.h"

#include "AdvTreeView.h"
#include "Exception.h"
#include "KV61RT/Dev/DB.h"
#include "KV61RT/Dev/Map.h"
#include "KV61RT/Lib/RegInfo/RegWithData.h"
#include "TFDQuery.h"
#include "TStrings.h"

#include <QCloseEvent>
#include <QShowEvent>
#include <algorithm>
#include <utility>
#include <vector>

namespace KV61RT {

namespace Tree_Chart_impl {

TColor PhaseColor(const QString& Phase, bool& Skip)
{
    Skip = false;
    if (Phase == QLatin1String("A")) return 52428;
    if (Phase == QLatin1String("B")) return 4227072;
    if (Phase == QLatin1String("C")) return 255;
    if (Phase.size() == 1) Skip = true;
    return 33023;
}

TChanelType TypeOf(const QString& Channel)
{
    if (Channel == QLatin1String("U")) return ctU;
    if (Channel == QLatin1String("I")) return ctI;
    if (Channel == QLatin1String("Z")) return ctZ;
    return ctNone;
}

} // namespace Tree_Chart_impl

TKV61RT_Tree_Chart::TKV61RT_Tree_Chart(QObject* AOwner)
    : TKV61RT_frmChart(AOwner), ChannelColors(std::make_unique<TStringList>()),
      ChannelChecks(std::make_unique<TStringList>())
{
    SetName(QStringLiteral("KV61RT_Tree_Chart"));
    SetCaption(QStringLiteral("KV61RT_Tree_Chart"));
    tbl = new TFDQuery(this);
    tbl->SetName(QStringLiteral("tbl"));
    tbl->SQL().SetText(
        QStringLiteral("SELECT MeasEthLinks.*,\nMeasEthParams.*\nFROM MeasEthLinks\nLEFT JOIN\n"
                       "MeasEthParams ON MeasEthParams.Link = MeasEthLinks.RegLink\n"
                       "WHERE (MeasEthLinks.Enabled <> 0) AND\n( (RegName LIKE '%_mag') OR\n"
                       "(RegName LIKE '%_ang') OR\n(RegName LIKE '%_a') OR\n(RegName LIKE '%_v') )\n"
                       "ORDER BY MeasEthLinks.SortIdx;"));
}

TKV61RT_Tree_Chart::~TKV61RT_Tree_Chart() = default;

QString TKV61RT_Tree_Chart::BaseName(const QString& RegName)
{
    const qsizetype i = RegName.lastIndexOf(u'_');
    return i > 0 ? RegName.left(i) : QString();
}

bool TKV61RT_Tree_Chart::Init(TKV61RT_Dev_Map* Map)
{
    fMap = Map;
    if (!fMap || !fMap->GetDevDB()) return false;
    if (fMap->GetStorageIntValue(QStringLiteral("Meas\\LoadData")) == 0) return false;
    tbl->SetConnection(fMap->GetDevDB()->Connection());
    tbl->Open();
    return !tbl->IsEmpty();
}

bool TKV61RT_Tree_Chart::LoadChannels(TDevModBusProxyExt* DevExt, const TGetSetBoolValue& AutoUpdateFunc)
{
    fDevExt = DevExt;
    fAutoUpdateFunc = AutoUpdateFunc;
    LoadMeasDataArray(fMap, MVRec, tbl);
    fItemCount = MVRec.Count();
    if (fItemCount == 0) return false;
    ChannelColors->SetText(fMap->GetStorageStrValue(QStringLiteral("Meas\\ChannelColors")));
    ChannelChecks->SetText(fMap->GetStorageStrValue(QStringLiteral("Meas\\ChannelChecks")));
    LoadTreeChannels();
    return true;
}

bool TKV61RT_Tree_Chart::StoredCheck(const QString& Name) const
{
    const int i = ChannelChecks->IndexOfName(Name);
    if (i < 0) return true;
    const QString v = ChannelChecks->ValueFromIndex(i).trimmed();
    if (v == QLatin1String("0") || v.compare(QLatin1String("False"), Qt::CaseInsensitive) == 0) return false;
    bool ok = false;
    v.toLongLong(&ok);
    if (ok || v.compare(QLatin1String("True"), Qt::CaseInsensitive) == 0) return true;
    throw Exception::ConvertError(QStringLiteral("'%1' is not a valid boolean value").arg(v));
}

void TKV61RT_Tree_Chart::LoadTreeChannels()
{
    using namespace Tree_Chart_impl;
    Channels.clear();
    for (const auto& r : MVRec.Recs)
        if (r->Channel.size() == 1 && TypeOf(r->Channel) != ctNone && !Channels.contains(r->Channel))
            Channels << r->Channel;
    std::sort(Channels.begin(), Channels.end());
    for (const QString& c : Channels)
        AddParentChanel(c, TypeOf(c), StoredCheck(c));

    // Pair magnitudes with angles by base name; a pair is listed when it first becomes complete.
    ChnDic.clear();
    std::vector<std::pair<int, QString>> work;
    for (const auto& r : MVRec.Recs) {
        const QString base = BaseName(r->RegName);
        if (base.isEmpty()) continue;
        TChannelPair& pair = ChnDic[base];
        const bool wasComplete = pair.mag && pair.ang;
        if (r->IsAngle())
            pair.ang = r.get();
        else if (r->IsAbsValue())
            pair.mag = r.get();
        if (!wasComplete && pair.mag && pair.ang) work.emplace_back(pair.mag->ID, base);
    }
    std::stable_sort(work.begin(), work.end(),
                     [](const auto& a, const auto& b) { return a.first < b.first; });
    for (const auto& [id, base] : work) {
        const TChannelPair& pair = ChnDic[base];
        const TChanelType type = TypeOf(pair.mag->Channel);
        if (type == ctNone) continue;
        TColor color = 0;
        bool haveColor = false;
        const int ci = ChannelColors->IndexOfName(base);
        if (ci >= 0) haveColor = TryStringToColor(ChannelColors->ValueFromIndex(ci).trimmed(), color);
        if (!haveColor) {
            bool skip = false;
            color = PhaseColor(pair.mag->Phase, skip);
            if (skip) continue;
        }
        TChanelInfo* info = nullptr;
        AddChildChanel(info, pair.mag->ACaption, pair.mag->Channel, pair.mag->RegName, pair.ang->RegName,
                       color, type, StoredCheck(base));
        info->mag = pair.mag->RegData;
        info->ang = pair.ang->RegData;
    }
}

bool TKV61RT_Tree_Chart::LoadValues()
{
    if (isVisible()) TreeNodeInfo();
    return false;
}

void TKV61RT_Tree_Chart::DoLoadValues()
{
    if (!fMap || fMap->Emul()) {
        LoadValues();
        return;
    }
    fNeedUpdate = fAutoUpdateFunc ? !fAutoUpdateFunc(nullptr) : false;
    if (fNeedUpdate) UpdateMeasValuesWithProc(fMap, fDevExt, [this] { LoadValues(); });
}

void TKV61RT_Tree_Chart::SaveChoices()
{
    if (!fMap || !fMap->GetDevDB()) return;
    ChannelColors->Clear();
    ChannelChecks->Clear();
    EnumDataObjects([this](TChanelInfo* Info) {
        if (!Info) return;
        const QString key = Info->IsParent ? Info->Name : BaseName(Info->ValueRegName);
        if (key.isEmpty()) return;
        if (!Info->IsParent) {
            QString ident = ColorToIdent(Info->ChanelColor);
            if (ident.isEmpty())
                ident = QStringLiteral("$%1")
                            .arg(uint(Info->ChanelColor) & 0xFFFFFF, 6, 16, QLatin1Char('0'))
                            .toUpper();
            ChannelColors->Add(key + u'=' + ident);
        }
        ChannelChecks->Add(key + u'=' + (Info->Active ? QStringLiteral("-1") : QStringLiteral("0")));
    });
    fMap->GetDevDB()->SetStorageStrValue(QStringLiteral("Meas\\ChannelColors"), ChannelColors->Text());
    fMap->GetDevDB()->SetStorageStrValue(QStringLiteral("Meas\\ChannelChecks"), ChannelChecks->Text());
}

void TKV61RT_Tree_Chart::EnumViewDataRecs(const std::function<void(int, TMeasViewDataRec*)>& Proc) const
{
    if (!Proc) return;
    for (int i = 0; i < MVRec.Count(); ++i)
        Proc(i, MVRec.Rec(i));
}

void TKV61RT_Tree_Chart::showEvent(QShowEvent* Event)
{
    TKV61RT_frmChart::showEvent(Event);
    DoLoadValues();
}

void TKV61RT_Tree_Chart::closeEvent(QCloseEvent* Event)
{
    SaveChoices();
    TKV61RT_frmChart::closeEvent(Event);
}

} // namespace KV61RT
