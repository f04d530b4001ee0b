#pragma once

// The load log: up to 24 hourly records of measured load values. The relay keeps no counter for them: the
// valid records are the chain of time marks one hour apart from record 0 on.

#include "KV61RT/Forms/Pages/Log.h"

namespace KV61RT {

class TKV61RT_LogLoadsPage : public TKV61RT_LogPage
{
    Q_OBJECT
public:
    static constexpr int MaxLoadRecords = 24;

    explicit TKV61RT_LogLoadsPage(QObject* AOwner = nullptr);
    TKV61RT_LogLoadsPage(QObject* AOwner, const TKV61RT_LogVariant& Variant);

    using TKV61RT_LogPage::Init;
    QString GetDefaultFileName(const QString& Ext) const override;
    void Init(TKV61RT_Dev_Map* Map, const QString& ClusterName) override;

    bool StructureUpdated() const { return fStructureUpdated; }
    int TotalSize() const { return fTotalSize; }
    // How many records from Records on (Available of them, RecSize bytes each) form the hourly chain.
    static int CountTimeMarks(const quint8* Records, int Available, int RecSize);

protected:
    bool PrepareXLSExport(TfrmExcelExportBase* Form) override;
    void GetIndexAndCountOfRecords(const quint8* Header, quint16& Index, quint16& Count,
                                   quint16& Skip) override;
    int GetCountSizeOffset(quint16& Count, quint16& Size) override;
    TfrmPage_Grid* CreateGridFrameInstance() override;
    int GetCodeByHeaderPtr(const quint8*) const override { return -1; }
    void CreateLogPageFrame() override;
    QString ListItemStr(int Row) override;
    bool CompareHeaderSize(int Size) const override { return Size == 2; }
    const quint8* GetDateTimeRecPtr(const quint8* Rec, int N) const override
    {
        return Rec ? Rec + qsizetype(N) * fRecSize : nullptr;
    }
    bool GetConfigStrings(TConfigStringRec& Rec, const QString& Name, int Option) override;
    void ReadLogItemsData(int) override { TKV61RT_LogPage::ReadLogItemsData(-1); }
    void BuildTreeItems() override;
    void RefreshTreeItems() override;
    void HandleDataHeader(const quint8* Header) override;
    void AssignRecSize() override;
    void AddStructureToClusterByIndex(int Number) override;

    void ReadLoadTimeMarks();

private:
    bool fStructureUpdated = false;
    int fTotalSize = 0;
};

} // namespace KV61RT
