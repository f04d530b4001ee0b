#pragma once

// The measured channels of a relay as the measurement views list them: one record per enabled row of
// the model's measurement tables, bound to the register that holds the value and, for channels shown
// in primary units, to the register that holds the transformer ratio.

#include <QByteArray>
#include <QString>
#include <functional>
#include <memory>
#include <vector>

class TDataSet;
class TField;
class TListItem;
class TDevModBusProxyExt;

namespace KV61RT {

class TCluster;
class TKV61RT_Dev_Map;
class TRegWithData;

inline const QString cMeasClusterName = QStringLiteral("MapRamAIRx_vrIOAI_RX");

struct TValueUnitRec
{
    double F = 0;
    QString sValue;
    QString sUnit;
};

struct TMeasViewDataRec
{
    // The row's SortIdx: orders the rows and is what the debug commands reorder.
    int ID = 0;
    // The key (ID column) of the MeasEthLinks row the record was loaded from; writing back reaches the
    // row through it, since SortIdx values can be rewritten.
    int LinkID = 0;
    TRegWithData* RegData = nullptr;
    TRegWithData* KT_Data = nullptr;
    double Coef = 1;
    QString RegName;
    QString ACaption;
    QString Unit1, Unit2;     // primary, secondary (at most 10 characters)
    QString Format1, Format2; // one floating-point argument each (at most 10 characters)
    QString Channel, Phase;   // at most 5 characters
    bool Visible = false;

    void GetValueAndUnit(bool Secondary, TValueUnitRec& Res) const;
    QString GetLineStr(bool Secondary) const;
    void FillColumns(TListItem* Item, bool Secondary) const;
    void UpdateColumns(TListItem* Item, bool Secondary) const;
    bool AllBytesFF() const;
    bool IsAngle() const;
    bool IsAbsValue() const;
};

// Records are held by pointer so that a record's address stays valid until the array is reloaded.
struct TMeasViewDataArrayRec
{
    std::vector<std::unique_ptr<TMeasViewDataRec>> Recs;
    QByteArray VisData; // one bit per record

    void Clear();
    int Count() const { return int(Recs.size()); }
    TMeasViewDataRec* Rec(int Index) const
    {
        return Index >= 0 && Index < Count() ? Recs[size_t(Index)].get() : nullptr;
    }
    TMeasViewDataRec* NewDataRec();
    void FreeLastRec();
    int IndexOf(int ID) const;
    TMeasViewDataRec* FindDataRec(int ID) const;
    void EnumDataRecs(const std::function<void(TMeasViewDataRec*)>& Proc) const;
    void SaveLoadVisible(bool Save);
};

using TRegFunc = std::function<TRegWithData*(const QString& RegName)>;
using TKTClusterFunc = std::function<TCluster*()>;
using TMeasClusterProc = std::function<void(TCluster*)>;

struct TMeasFieldRec
{
    TField *F_ID = nullptr, *F_Link = nullptr, *F_RegName = nullptr, *F_KT = nullptr, *F_Coef = nullptr,
           *F_Caption = nullptr, *F_Unit1 = nullptr, *F_Unit2 = nullptr, *F_Fmt1 = nullptr, *F_Fmt2 = nullptr,
           *F_Visible = nullptr, *F_Channel = nullptr, *F_Phase = nullptr;

    // LangCode: the column suffix of the captions and units ("Ru", "En", "Ua").
    void AssignFields(TDataSet* DataSet, const QString& LangCode);
    // False when no register holds the row's value.
    bool AssignValues(TMeasViewDataRec& Rec, TCluster* Cluster, const TRegFunc& RegFunc,
                      TCluster* KTCluster) const;
};

// Fills Data from the open dataset; the number of rows visited (rows without a register are dropped).
int LoadMeasDataArray(TKV61RT_Dev_Map* Map, TMeasViewDataArrayRec& Data, TDataSet* DataSet,
                      const TRegFunc& RegFunc = {}, const TKTClusterFunc& KTClusterFunc = {},
                      const TMeasClusterProc& ClusterProc = {});

// Reads the whole analog cluster and then calls Proc; Proc runs at once in emulation, and also when
// the cluster cannot be had, so that a caller waiting for it always continues.
void UpdateMeasValuesWithProc(TKV61RT_Dev_Map* Map, TDevModBusProxyExt* DevExt,
                              const std::function<void()>& Proc);

// A caption stored as "@" + form-text string notation ('quoted' runs and #code characters).
QString DecodeMeasCaption(const QString& Text);

} // namespace KV61RT
