/*
 * Loads the rows of an open dataset into records bound to registers, turns the registers' values
 * into text for list views, and queues the read that renews the cluster behind them.
 * LoadMeasDataArray empties the array, looks up the dataset's columns once in a TMeasFieldRec and
 * then lets it fill one record per row. Records keep bare register pointers and no value, so the
 * text and column methods go through GetValueAndUnit, which asks the register anew on each call.
 * The registers must therefore outlive the records that point to them.
 */
#include "KV61RT/uMeasViewData.h"

#include "Exception.h"
#include "Format.h"
#include "KV61RT/Dev/DB.h"
#include "KV61RT/Dev/Map.h"
#include "KV61RT/Lib/Cnst.h"
#include "KV61RT/Lib/DB.h"
#include "KV61RT/Lib/RegInfo/Cluster.h"
#include "KV61RT/Lib/RegInfo/RegWithData.h"
#include "KV61RT/Lib/RegInfo/Structur.h"
#include "ListView.h"
#include "SysUtils.h"
#include "TDataSet.h"
#include "TField.h"
#include "uDevModBusProxyExt.h"

#include <QPointer>
#include <cstring>
#include <memory>

namespace KV61RT {

namespace uMeasViewData_impl {

QString FieldText(const TField* F, int MaxLen = -1)
{
    if (!F) return {};
    const QString s = F->AsString();
    return MaxLen < 0 ? s : s.left(MaxLen);
}

// A unit format comes from the model database: one that does not fit its value must not stop the
// refresh, so the value is then shown plainly.
QString FormatMeasValue(const QString& Fmt, double Value)
{
    try {
        return Format(Fmt, {Value});
    } catch (const std::exception&) {
        return FloatToStr(Value);
    }
}

} // namespace uMeasViewData_impl

// --- one record ---

void TMeasViewDataRec::GetValueAndUnit(bool Secondary, TValueUnitRec& Res) const
{
    using namespace uMeasViewData_impl;
    Res = {};
    if (!RegData) return;
    const double v = RegData->Value().toDouble();
    // F holds the register's value before any scaling, in primary mode too; only sValue is
    // converted.
    Res.F = v;
    if (Secondary) {
        Res.sValue = FormatMeasValue(Format2, v);
        Res.sUnit = Unit2;
    } else {
        // Without a ratio register the factor is 1. A value of 5 with a ratio of 2000 and a Coef
        // of 1000 is shown as 5 * 2000 / 1000 = 10; a Coef of 0 counts as 1 so that the division
        // stays defined.
        const double k = KT_Data ? KT_Data->Value().toDouble() : 1.0;
        // A ratio of 0 means the settings are not known: nothing can be said in primary units.
        if (k > 1e-6) {
            Res.sValue = FormatMeasValue(Format1, v * k / (Coef != 0 ? Coef : 1.0));
            Res.sUnit = Unit1;
        }
    }
    // Comes last so that the dash replaces whatever was formatted above; the unit stays as it was
    // set.
    if (AllBytesFF()) Res.sValue = QStringLiteral("-");
}

QString TMeasViewDataRec::GetLineStr(bool Secondary) const
{
    TValueUnitRec r;
    GetValueAndUnit(Secondary, r);
    return ACaption + u'|' + r.sValue + u'|' + r.sUnit;
}

void TMeasViewDataRec::FillColumns(TListItem* Item, bool Secondary) const
{
    if (!Item) return;
    TValueUnitRec r;
    GetValueAndUnit(Secondary, r);
    Item->SetCaption(ACaption);
    Item->SubItems()->Clear();
    Item->SubItems()->Add(r.sValue);
    Item->SubItems()->Add(r.sUnit);
}

void TMeasViewDataRec::UpdateColumns(TListItem* Item, bool Secondary) const
{
    if (!Item) return;
    TValueUnitRec r;
    GetValueAndUnit(Secondary, r);
    TStrings* sub = Item->SubItems();
    // Put needs an existing index, so a row with fewer than two columns is padded first. Unlike
    // FillColumns, this leaves the caption alone.
    while (sub->Count() < 2)
        sub->Add(QString());
    sub->Put(0, r.sValue);
    sub->Put(1, r.sUnit);
}

bool TMeasViewDataRec::AllBytesFF() const
{
    if (!RegData) return false;
    const TBytes d = RegData->Data();
    // The loop below would let an empty block pass as all 0xFF, so it is ruled out here.
    if (d.isEmpty()) return false;
    for (char c : d)
        if (quint8(c) != 0xFF) return false;
    return true;
}

bool TMeasViewDataRec::IsAngle() const
{
    return RegName.endsWith(QLatin1String("_ang")) || RegName.endsWith(QLatin1String("_a"));
}

bool TMeasViewDataRec::IsAbsValue() const
{
    return RegName.endsWith(QLatin1String("_mag")) || RegName.endsWith(QLatin1String("_v"));
}

// --- the array ---

void TMeasViewDataArrayRec::Clear()
{
    Recs.clear();
    VisData.clear();
}

TMeasViewDataRec* TMeasViewDataArrayRec::NewDataRec()
{
    Recs.push_back(std::make_unique<TMeasViewDataRec>());
    return Recs.back().get();
}

void TMeasViewDataArrayRec::FreeLastRec()
{
    if (!Recs.empty()) Recs.pop_back();
}

int TMeasViewDataArrayRec::IndexOf(int ID) const
{
    for (int i = 0; i < Count(); ++i)
        if (Recs[size_t(i)]->ID == ID) return i;
    return -1;
}

// IndexOf gives -1 for an unknown ID and Rec answers that with null. With duplicate IDs the first
// record wins.
TMeasViewDataRec* TMeasViewDataArrayRec::FindDataRec(int ID) const
{
    return Rec(IndexOf(ID));
}

void TMeasViewDataArrayRec::EnumDataRecs(const std::function<void(TMeasViewDataRec*)>& Proc) const
{
    if (!Proc) return;
    for (const auto& r : Recs)
        Proc(r.get());
}

// Packs the Visible flags into VisData, or sets them from it when Save is false. A bit belongs to
// a position and not to an ID, so saving and loading need the same order of records. With 11
// records the array takes (11 + 7) / 8 = 2 bytes, and the record at index 10 uses bit 2 of byte 1.
void TMeasViewDataArrayRec::SaveLoadVisible(bool Save)
{
    VisData.resize((Count() + 7) / 8);
    // The loop only sets bits, so old ones are cleared first or a hidden record would stay marked.
    if (Save) VisData.fill('\0');
    for (int i = 0; i < Count(); ++i) {
        const char bit = char(1 << (i % 8));
        if (Save) {
            if (Recs[size_t(i)]->Visible) VisData[i / 8] = char(VisData[i / 8] | bit);
        } else {
            Recs[size_t(i)]->Visible = (VisData[i / 8] & bit) != 0;
        }
    }
}

// --- dataset fields ---

void TMeasFieldRec::AssignFields(TDataSet* DataSet, const QString& LangCode)
{
    *this = {};
    if (!DataSet) return;
    // The names cross over here: the record's ID comes from the column SortIdx, its LinkID from
    // the column ID.
    F_ID = DataSet->FindField(QStringLiteral("SortIdx"));
    F_Link = DataSet->FindField(QStringLiteral("ID"));
    F_RegName = DataSet->FindField(QStringLiteral("RegName"));
    F_KT = DataSet->FindField(QStringLiteral("KTRegName"));
    F_Coef = DataSet->FindField(QStringLiteral("Coef"));
    F_Caption = DataSet->FindField(QStringLiteral("RegCap_") + LangCode);
    F_Unit1 = DataSet->FindField(QStringLiteral("UnitPrim_") + LangCode);
    F_Unit2 = DataSet->FindField(QStringLiteral("UnitSec_") + LangCode);
    F_Fmt1 = DataSet->FindField(QStringLiteral("UnitPrim_Fmt"));
    F_Fmt2 = DataSet->FindField(QStringLiteral("UnitSec_Fmt"));
    F_Visible = DataSet->FindField(QStringLiteral("Visible"));
    F_Channel = DataSet->FindField(QStringLiteral("Channel"));
    F_Phase = DataSet->FindField(QStringLiteral("Phase"));
}

bool TMeasFieldRec::AssignValues(TMeasViewDataRec& Rec, TCluster* Cluster, const TRegFunc& RegFunc,
                                 TCluster* KTCluster) const
{
    using namespace uMeasViewData_impl;
    Rec.RegName = FieldText(F_RegName);
    // RegFunc has the first say; the cluster is asked only when RegFunc is unset or gives null.
    Rec.RegData = RegFunc ? RegFunc(Rec.RegName) : nullptr;
    if (!Rec.RegData && Cluster) Rec.RegData = Cluster->GetRegWithData(Rec.RegName);
    // Leaves Rec with little more than its name, so the caller has to discard it.
    if (!Rec.RegData) return false;
    const QString kt = FieldText(F_KT);
    Rec.KT_Data = !kt.isEmpty() && KTCluster
                      ? KTCluster->GetRegWithData(QStringLiteral("ToAI_StDataAI_KT_") + kt)
                      : nullptr;
    Rec.ID = F_ID ? F_ID->AsInteger() : 0;
    Rec.LinkID = F_Link ? F_Link->AsInteger() : 0;
    // A missing or null coefficient counts as 1. A stored 0 passes through and is dealt with in
    // GetValueAndUnit.
    Rec.Coef = F_Coef && !F_Coef->IsNull() ? F_Coef->AsFloat() : 1.0;
    Rec.ACaption = DecodeMeasCaption(FieldText(F_Caption));
    Rec.Unit1 = FieldText(F_Unit1, 10);
    Rec.Unit2 = FieldText(F_Unit2, 10);
    Rec.Format1 = FieldText(F_Fmt1, 10);
    Rec.Format2 = FieldText(F_Fmt2, 10);
    Rec.Channel = FieldText(F_Channel, 5);
    Rec.Phase = FieldText(F_Phase, 5);
    Rec.Visible = F_Visible && F_Visible->AsInteger() != 0;
    return true;
}

// Copies quoted runs and turns each # number into its character: @'U'#1072 gives U followed by the
// character with code 1072, and 'a''b' inside such a text gives a'b. A text without the leading @
// or without any # is returned unchanged.
QString DecodeMeasCaption(const QString& Text)
{
    if (!Text.startsWith(u'@') || !Text.contains(u'#')) return Text;
    const QString s = Text.mid(1);
    QString out;
    qsizetype i = 0;
    while (i < s.size()) {
        if (s[i] == u'\'') {
            // A quoted run; two quotes stand for one.
            ++i;
            while (i < s.size()) {
                if (s[i] == u'\'') {
                    if (i + 1 < s.size() && s[i + 1] == u'\'') {
                        out += u'\'';
                        i += 2;
                        continue;
                    }
                    ++i;
                    break;
                }
                out += s[i++];
            }
        } else if (s[i] == u'#') {
            qsizetype j = i + 1;
            while (j < s.size() && s[j].isDigit())
                ++j;
            bool ok = false;
            const uint code = s.mid(i + 1, j - i - 1).toUInt(&ok);
            // A code above 0x10FFFF, the end of Unicode, or a # without digits adds nothing, and
            // reading goes on behind it.
            if (ok && code <= 0x10FFFF) out += QString::fromUcs4(reinterpret_cast<const char32_t*>(&code), 1);
            i = j;
        } else {
            out += s[i++];
        }
    }
    return out;
}

int LoadMeasDataArray(TKV61RT_Dev_Map* Map, TMeasViewDataArrayRec& Data, TDataSet* DataSet,
                      const TRegFunc& RegFunc, const TKTClusterFunc& KTClusterFunc,
                      const TMeasClusterProc& ClusterProc)
{
    Data.Clear();
    if (!Map || !DataSet || !DataSet->Active()) return 0;
    TCluster* cluster = Map->FindCluster(cMeasClusterName);
    if (!cluster) return 0;
    // Runs before the rows look up their registers, so what it does to the cluster is already in
    // place for them.
    if (ClusterProc) ClusterProc(cluster);
    TCluster* ktCluster = KTClusterFunc ? KTClusterFunc() : nullptr;
    // The model database already resolved the program's language to a column it has.
    const QString lang = (Map->GetDevDB() ? Map->GetDevDB()->LangIdent() : QStringLiteral("Ru")).left(3);
    TMeasFieldRec fields;
    fields.AssignFields(DataSet, lang);
    int visited = 0;
    for (DataSet->First(); !DataSet->Eof(); DataSet->Next()) {
        ++visited;
        // The record is created first and taken back when no register matches, so the result can
        // exceed Data.Count(): 5 rows with 2 unmatched return 5 and leave 3 records.
        TMeasViewDataRec* rec = Data.NewDataRec();
        if (!fields.AssignValues(*rec, cluster, RegFunc, ktCluster)) Data.FreeLastRec();
    }
    return visited;
}

void UpdateMeasValuesWithProc(TKV61RT_Dev_Map* Map, TDevModBusProxyExt* DevExt,
                              const std::function<void()>& Proc)
{
    // Proc is copied into the closure because the reply can arrive after this function has
    // returned.
    auto done = [Proc] {
        if (Proc) Proc();
    };
    if (!Map || Map->Emul()) return done();
    TCluster* cluster = nullptr;
    try {
        cluster = Map->FindOrAddCluster(cMeasClusterName, true, Map->GetDevDB());
    } catch (const std::exception&) {
        // A model without the analog cluster: nothing to read, but the caller goes on.
    }
    if (!DevExt) DevExt = Map->DevExt();
    if (!cluster || !cluster->Data() || cluster->Data()->GetCount() <= 0 || !DevExt) return done();
    DevExt->ClearModBusQueue();
    // The reply lands in bytes of its own and is copied into the cluster only if it still exists.
    auto image = std::make_shared<TBytes>(cluster->Data()->GetCount(), '\0');
    QPointer<TCluster> guard = cluster;
    if (!DevExt->AddQueueModBusInfo(
            0x44, 0, int(image->size()), MaxBufSize(), image, 0, 0, 5, 5, cluster->Adres, {}, {},
            [guard, image, done](TObject*) {
                // The size is compared again because the cluster's data may have changed while the
                // read was under way, and memcpy must not run past either block.
                if (guard && guard->Data() && guard->Data()->GetCount() == image->size())
                    std::memcpy(guard->Data()->Bytes().data(), image->constData(), size_t(image->size()));
                done();
            }))
        return done();
    DevExt->RunModBusQueue();
}

} // namespace KV61RT
