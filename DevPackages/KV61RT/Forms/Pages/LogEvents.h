#pragma once

// The event log: each record is an event code with its time and the old and new states of a group of
// signals; the list shows number, time and event name, the selected record's states appear in the states
// view on the right instead of a register tree.

#include "KV61RT/Forms/Pages/Log.h"

#include <QPointer>

namespace KV61RT {

class TfrmNewOldStates;

class TKV61RT_LogEventsPage : public TKV61RT_LogPage
{
    Q_OBJECT
public:
    static constexpr quint32 LogSignature = 0x73ED582C;

    explicit TKV61RT_LogEventsPage(QObject* AOwner = nullptr);
    TKV61RT_LogEventsPage(QObject* AOwner, const TKV61RT_LogVariant& Variant);

    using TKV61RT_LogPage::Init;
    TBytes ReadLogDataFromMemory() override;
    QString GetDefaultFileName(const QString& Ext) const override;
    void Init(TKV61RT_Dev_Map* Map, const QString& ClusterName) override;
    void ClearFrameList(bool DoClearTree) override;

    TfrmNewOldStates* States() const { return frmStates; }
    bool StructureUpdated() const { return fStructureUpdated; }
    TPanel* pnlExtra = nullptr;
    TSplitter* Splitter2 = nullptr;

protected:
    bool PrepareXLSExport(TfrmExcelExportBase* Form) override;
    bool CheckLogData(const TBytes& Bytes, int& DataOffset, int& DataLength, quint32& QuantityIndex) override;
    void ReadWriteQuantityAndIndex(quint8* Header, quint32& QuantityIndex, bool Write) override;
    void GetIndexAndCountOfRecords(const quint8* Header, quint16& Index, quint16& Count,
                                   quint16& Skip) override;
    int GetCountSizeOffset(quint16& Count, quint16& Size) override;
    void CreateLogPageFrame() override;
    void InitEventNames() override;
    QString ListItemStr(int Row) override;
    bool CompareHeaderSize(int Size) const override { return Size == 16; }
    const quint8* GetDateTimeRecPtr(const quint8* Rec, int N) const override
    {
        return Rec ? Rec + qsizetype(N) * fRecSize + 1 : nullptr;
    }
    bool GetConfigStrings(TConfigStringRec& Rec, const QString& Name, int Option) override;
    void ReadLogItemsData(int) override { TKV61RT_LogPage::ReadLogItemsData(-1); }
    void ReadLogListHeader() override;
    int GetRecordCount() const override;
    int GetRecIndex() const override;
    void BuildTreeItems() override;
    void RefreshTreeItems() override;
    void HandleDataHeader(const quint8* Header) override;
    void AssignRecSize() override;
    void AddStructureToClusterByIndex(int Number) override;

    void MakeStatesView();
    void ShowAddDataForm();

private:
    TKV61RT_LogInfoRec HeaderRec() const;

    QPointer<TfrmNewOldStates> frmStates;
    bool fStructureUpdated = false;
};

} // namespace KV61RT
