#pragma once

#include "Classes.h"
#include "DynArrays.h"
#include "MBRegTypeCollections.h"
#include "ModbusTypes.h"
#include "TLetterOwnerInfo.h"
#include "TMBClient.h"

#include <QPointer>
#include <QString>
#include <cstdint>
#include <functional>

class TModbusFileRecordList;
class TOscilRead;

using TOnOscilInfoItemRead = std::function<void(TOscilRead* Sender, const TMBRegTypeStructureArray& StructurItemAr,
                                                std::uint16_t RecNumber, const TBytes& Data, bool LastItem)>;
using TOnOscilDataItemRead =
    std::function<void(TOscilRead* Sender, const TMBRegTypeStructureArray& StructurItemAr, std::uint16_t RecNumber,
                       std::uint16_t OscilIndex, const TBytes& Data, bool LastItem)>;
using TOnOscilException = std::function<void(TOscilRead* Sender, TServerReply ServerReply)>;

// Reads a relay's oscillograms from its Modbus files: the information file (one record a stored
// oscillogram) and an oscillogram's data file (one record a period: its index, then the period's
// points), handing each decoded item to the owner. Replies count only while their job runs, so late
// replies of the other job are ignored.
class TOscilRead : public TComponent
{
    Q_OBJECT
public:
    explicit TOscilRead(QObject* AOwner = nullptr);
    ~TOscilRead() override;

    // Set once, right after creation: the reader stays on the file-record listeners of this client.
    void SetClient(TMBClient* Value);
    TMBClient* Client() const { return fClient; }
    int FileIDInfo = -1;
    TMBRegTypeStructureArray StructureInfoAr; // not owned: the items of the model's type container
    TMBRegTypeStructureArray StructureDataAr;
    TOnOscilInfoItemRead OnInfo;
    TOnOscilDataItemRead OnData;
    TOnOscilException OnExcept;
    int PointsPerCycle = 3;
    // Points and oscillograms still expected by the running job.
    int PointsInDataFile() const { return fPointsInDataFile; }
    int OscilsExpected() const { return fOscilCount; }

    void GetInfo(std::uint8_t OscilCount);
    void GetData(std::uint16_t OscilFileId, std::uint16_t NeedRecords);

private:
    void InfoReply(TServerReply ServerReply, const TModbusFileRecordList& FileRecList, TLetterOwner LetterOwner);
    void DataReply(TServerReply ServerReply, const TModbusFileRecordList& FileRecList, TLetterOwner LetterOwner);
    void CheckClient() const;

    QPointer<TMBClient> fClient;
    QString fWorkType;
    int fStartCount = -1;

protected:
    // A reply that is not normal: the counters stay, the owner is told.
    virtual void Failed(TServerReply ServerReply);

    int fOscilCount = 0;
    int fPointsInDataFile = 0;
};
