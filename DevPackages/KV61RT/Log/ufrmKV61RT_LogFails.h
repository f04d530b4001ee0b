#pragma once

// The grid log frame for the failure log of a KV61RT relay (the records "LOGFL\REC" of the cluster
// "MapLogs"): its paths and storage keys, the two computed columns (the event name with the remark on
// accelerated operation, and the numeric code), and the correction that spreads the data of a failure
// over all records of the same failure.

#include "KV61RT/Log/ufrmKV61RT_Log.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <span>

class TWinControl;

namespace KV61RT {

class TfrmKV61RT_LogFails : public TfrmKV61RT_Log
{
    Q_OBJECT
public:
    explicit TfrmKV61RT_LogFails(QObject* AOwner = nullptr);
    // Stores the column layout.
    ~TfrmKV61RT_LogFails() override;

    void InitLog(TKV61RT_Dev* Dev, const TNotifyEvent& ProgressEvent);

    bool EnableSpecialStrValue(int Index, int Key, QString& Text) override;
    QString LogPageTitleStr(bool FromDevDB) override;
    void LoadColumnVisibility() override;
    void SaveColumnVisibility() override;

    // Walks Count records of the array from the newest (Index) backwards, wrapping from 0 to CountMax - 1
    // (in array order for Index 0xFFFF): a record with bit 7 of its code heads a failure and loses the
    // bit, the records behind it take its bytes 1 .. RecSize - 1, up to the next head. Records outside
    // Records are left alone.
    static void CorrectRecDataAndSaveDateTime(std::span<quint8> Records, int RecSize, int Count, int Index,
                                              int CountMax);

    const QStringList& EventNameList() const { return EventNames; }
    int EventNamesBuilt() const { return fEventNamesBuilt; }

    bool DataCorrected = false;
    int BadItemIndex = -1;
    int AccelValuesOffset = -1;
    int AccelValuesStart = -1;
    int AccelValidCount = 0;

protected:
    void PrepareReading(int Step) override;
    void BuildTreeItems() override;
    void CorrectRecData() override;

private:
    void FillEventNames();
    QString EventText(std::span<const quint8> Record) const;

    int fEventNamesBuilt = 0;
};

// What the device window's CreateFailsLogFrame does: unless the device database's "Logs\Hide" is 1, the
// failure grid client-aligned on Parent (the tab "tsLogFails"), owned by Owner and initialised for Dev.
// nullptr when hidden.
TfrmKV61RT_LogFails* CreateKV61RTFailsLogFrame(QObject* Owner, TWinControl* Parent, TKV61RT_Dev* Dev,
                                               const TNotifyEvent& ProgressEvent);

} // namespace KV61RT
