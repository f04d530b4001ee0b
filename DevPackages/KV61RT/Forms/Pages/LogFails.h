#pragma once

// The failure (trip) log: records grouped by the relay, a marked record carrying the data of the older
// unmarked ones that follow it; the page completes them, lists number, time, failure name, setting group
// and the acceleration mark, and shows the selected record as a tree of measurement grids.

#include "KV61RT/Forms/Pages/Log.h"

#include <QByteArray>
#include <QList>

namespace KV61RT {

class TKV61RT_LogFailsPage : public TKV61RT_LogPage
{
    Q_OBJECT
public:
    static constexpr quint32 LogSignature = 0x8CED5471;

    explicit TKV61RT_LogFailsPage(QObject* AOwner = nullptr);
    TKV61RT_LogFailsPage(QObject* AOwner, const TKV61RT_LogVariant& Variant);

    using TKV61RT_LogPage::Init;
    TBytes ReadLogDataFromMemory() override;
    QString GetDefaultFileName(const QString& Ext) const override;
    void Init(TKV61RT_Dev_Map* Map, const QString& ClusterName) override;

    // The records as the relay delivered them, before completion.
    const QByteArray& OriginData() const { return fOriginData; }
    bool DataCorrected() const { return fDataCorrected; }
    const QList<int>& AccelValidCodes() const { return fAccelValidCodes; }
    int AccelValuesOffset() const { return fAccelValuesOffset; }
    // Record numbers from Newest towards older ones, Count of them, wrapping at Capacity.
    static QList<int> WalkOrder(int Newest, int Capacity, int Count);
    QString GetExtraDataStr(const quint8* Rec) const;
    // The record's time stamp, or nullptr when it lies outside the record.
    const quint8* GetCurrentDatePtr(const quint8* Rec) const;

    static inline const QStringList TreeKeys = {"FLCommon", "LogStates", "DateTime",
                                                "FLMeas",   "FLWork",    "FLMode"};

protected:
    bool PrepareXLSExport(TfrmExcelExportBase* Form) override;
    bool CheckLogData(const TBytes& Bytes, int& DataOffset, int& DataLength, quint32& QuantityIndex) override;
    void ReadWriteQuantityAndIndex(quint8* Header, quint32& QuantityIndex, bool Write) override;
    void GetIndexAndCountOfRecords(const quint8* Header, quint16& Index, quint16& Count,
                                   quint16& Skip) override;
    int GetCountSizeOffset(quint16& Count, quint16& Size) override;
    TfrmPage_Grid* CreateGridFrameInstance() override;
    void CreateLogPageFrame() override;
    void InitEventNames() override;
    QString ListItemStr(int Row) override;
    bool CompareHeaderSize(int Size) const override { return Size == 16; }
    const quint8* GetDateTimeRecPtr(const quint8* Rec, int N) const override
    {
        return Rec ? Rec + qsizetype(N) * fRecSize + 12 : nullptr;
    }
    bool GetConfigStrings(TConfigStringRec& Rec, const QString& Name, int Option) override;
    void ReadLogItemsData(int) override { TKV61RT_LogPage::ReadLogItemsData(-1); }
    void ReadLogListHeader() override;
    int GetRecordCount() const override;
    int GetRecIndex() const override;
    void CorrectRecData() override;
    void BuildTreeItems() override;
    void RefreshTreeItems() override;
    void HandleDataHeader(const quint8* Header) override;
    void AssignRecSize() override;
    void AddStructureToClusterByIndex(int Number) override;

    void InitAccelValidCodes();
    bool AccelBitSet(const quint8* Rec, int Code) const;

private:
    TKV61RT_LogInfoRec HeaderRec() const;

    bool fDataCorrected = false;
    QByteArray fOriginData;
    QList<int> fAccelValidCodes;
    int fAccelValuesOffset = 0;
};

} // namespace KV61RT
